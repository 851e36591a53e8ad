// The roof tints that follow the covering.
#include "document/RoofTints.h"

namespace quintrel {

void AlignRoofTints(TBTLColorCatalog& catalog, TBTLObject& colors, std::int32_t covering) {
  struct TTint {
    const char* Name;
    bool Clear;    // covering 0, 1 and 4
    bool Smoked;   // covering 1 and 4
    bool Amber;    // covering 0 only
  };
  static constexpr TTint kTints[] = {
      {"Opal-bia\xB3y", true, false, false},  // Opal-biały
      {"Brak/bezbarwny", true, false, false},
      {"Dymny br\xB9z", false, true, false},  // Dymny brąz
      {"Bursztynowy", false, false, true},
      {"Dymiony", false, false, true},
  };
  // A tint missing from the catalogue is skipped. Each entry sets one flag, so for covering 4 the
  // clear and smoked tints are on and the amber ones off.
  for (const TTint& tint : kTints) {
    TBTLColor* color = catalog.FindColor(tint.Name);
    if (!color) continue;
    bool enabled = false;
    if (tint.Clear) enabled = covering == 0 || covering == 1 || covering == 4;
    if (tint.Smoked) enabled = covering == 1 || covering == 4;
    if (tint.Amber) enabled = covering == 0;
    color->Enabled = enabled ? 1 : 0;
  }
  // A missing roof colour, or one just disabled, falls back to "Brak/bezbarwny", enabled even for
  // coverings 2 and 3, where its own flag turned it off.
  const TBTLColor* roof = colors.GetSlot("RoofTop");
  if (roof && roof->Enabled) return;
  if (TBTLColor* clear = catalog.FindColor("Brak/bezbarwny")) {
    colors.SetSlot("RoofTop", clear);
    clear->Enabled = 1;
  }
}

}  // namespace quintrel
