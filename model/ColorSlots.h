// The carport's colour slots: eleven variables through which the generated
// solids reach their colour, so that recolouring a group of parts only needs
// the display lists recompiled, never a regeneration.
#pragma once

#include <array>
#include <string_view>

#include "geometry/ColorSlot.h"
#include "model/Colors.h"

namespace quintrel {

// Slot numbers: what a solid's colour reference points at. Slots 1 to 6
// hold fixed colours that no menu changes.
inline constexpr int kRoofTopSlot = 0;    // roof covering panes
inline constexpr int kFlashingSlot = 7;   // wall flashing of the semi-detached type
inline constexpr int kBeamsSlot = 8;      // timber construction
inline constexpr int kSidesSlot = 9;      // side walls
inline constexpr int kGutteringSlot = 10; // gutters and downpipes

// One slot: a reference to a catalogue colour (or to a fixed colour of the
// slot record); solids read it each time they are drawn.
class TBTLColorSlot final : public TColorSlot {
 public:
  bool HasColor() const override { return Current != nullptr; }
  TRgba Color() const override { return Current ? Current->Rgba : TRgba{255, 255, 255, 255}; }

  // Public as a plain reference so that the project file can restore it in
  // place; null means no colour (the solid draws white).
  TBTLColor* Current = nullptr;
};

// The colour menus: which group each offers and which slot a pick writes.
struct TColorMenu {
  const char* Key;
  const char* Caption;
  const char* Group;
  int Slot;  // -1: the menu writes no slot
};

inline constexpr TColorMenu kColorMenus[] = {
    {"RoofTop", "Kolor pokr. dachu", kTopSideGroup, kRoofTopSlot},
    {"Beams", "Kolor konstrukcji", kPostFrameGroup, kBeamsSlot},
    {"Sides", "Kolor zabudowy", kPostFrameGroup, kSidesSlot},
    {"Flashing", "Kolor blachy", kFlashingGroup, kFlashingSlot},
    {"Guttering", "Kolor orynnowania", kGutteringGroup, kGutteringSlot},
    // The downpipes follow the guttering slot; the page exists all the same.
    {"DownPipes", "Kolor rur", kGutteringGroup, -1},
};

// The menu with that key, or null.
const TColorMenu* FindColorMenu(std::string_view key);

// The slot record of the carport. Solids keep pointers to its slots, so it
// neither copies nor moves.
class TBTLObject {
 public:
  static constexpr int kSlotCount = 11;

  // Sets the initial colours, looked up in `catalog` by name (a colour the
  // catalogue lacks leaves its slot empty).
  explicit TBTLObject(const TBTLColorCatalog& catalog);
  TBTLObject(const TBTLObject&) = delete;
  TBTLObject& operator=(const TBTLObject&) = delete;

  // Puts the initial colours back into the five menu slots.
  void SetDefaults(const TBTLColorCatalog& catalog);

  // The slot with that number, or null outside 0 .. kSlotCount - 1.
  TBTLColorSlot* Slot(int number);
  const TBTLColorSlot* Slot(int number) const;

  // The colour of the slot of a colour menu ("RoofTop", "Guttering",
  // "Flashing", "Beams", "Sides"); null for any other key.
  TBTLColor* GetSlot(std::string_view key) const;
  // Sets that slot; false (and nothing changed) for any other key.
  bool SetSlot(std::string_view key, TBTLColor* color);

  // The slot number of a key that has a slot, else -1.
  static int SlotOfKey(std::string_view key);

 private:
  std::array<TBTLColor, 6> fixed_;  // slots 1 to 6
  std::array<TBTLColorSlot, kSlotCount> slots_;
};

}  // namespace quintrel
