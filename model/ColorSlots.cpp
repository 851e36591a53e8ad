// The colour slots of the carport.
#include "model/ColorSlots.h"

namespace quintrel {
namespace {

// Pairs a slot number with the name SetDefaults looks up for it.
struct TInitialColor {
  int Slot;
  const char* Name;
};

// One entry per menu slot; FindColor also matches codes and Polish names, so these names still
// resolve after the display names were translated.
constexpr TInitialColor kInitialColors[] = {
    {kRoofTopSlot, "Brak/bezbarwny"},
    {kFlashingSlot, "Czarny"},
    {kBeamsSlot, "TM 1835"},
    {kSidesSlot, "TM 1806"},
    {kGutteringSlot, "Br\xB9z"},  // Brąz
};

// The constructor copies these into fixed_ to back slots 1 to 6, which no menu writes.
constexpr TRgba kFixedColors[6] = {
    {255, 255, 255, 85}, {140, 140, 225, 55}, {255, 140, 255, 100},
    {0, 255, 0, 100},    {255, 0, 0, 128},    {120, 120, 140, 255},
};

}  // namespace

const TColorMenu* FindColorMenu(std::string_view key) {
  for (const TColorMenu& menu : kColorMenus)
    if (key == menu.Key) return &menu;
  return nullptr;
}

TBTLObject::TBTLObject(const TBTLColorCatalog& catalog) {
  for (int i = 0; i < 6; ++i) {
    fixed_[i].Rgba = kFixedColors[i];
    // Entry i backs slot i + 1: entry 0 is slot 1 and entry 5 is slot 6. Slots 0 and 7 to 10 stay
    // null until SetDefaults.
    slots_[i + 1].Current = &fixed_[i];
  }
  SetDefaults(catalog);
}

void TBTLObject::SetDefaults(const TBTLColorCatalog& catalog) {
  // A name the catalogue lacks sets that slot to null, replacing whatever colour it held.
  for (const TInitialColor& c : kInitialColors) slots_[c.Slot].Current = catalog.FindColor(c.Name);
}

TBTLColorSlot* TBTLObject::Slot(int number) {
  return number >= 0 && number < kSlotCount ? &slots_[number] : nullptr;
}

const TBTLColorSlot* TBTLObject::Slot(int number) const {
  return number >= 0 && number < kSlotCount ? &slots_[number] : nullptr;
}

int TBTLObject::SlotOfKey(std::string_view key) {
  const TColorMenu* menu = FindColorMenu(key);
  // "DownPipes" has a menu but Slot -1, so it gets -1 just like an unknown key.
  return menu ? menu->Slot : -1;
}

TBTLColor* TBTLObject::GetSlot(std::string_view key) const {
  int slot = SlotOfKey(key);
  return slot < 0 ? nullptr : slots_[slot].Current;
}

bool TBTLObject::SetSlot(std::string_view key, TBTLColor* color) {
  int slot = SlotOfKey(key);
  if (slot < 0) return false;
  slots_[slot].Current = color;
  return true;
}

}  // namespace quintrel
