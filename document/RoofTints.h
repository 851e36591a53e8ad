// The roof tints a covering allows, and the roof colour that follows them.
#pragma once

#include <cstdint>

#include "model/ColorSlots.h"
#include "model/Colors.h"

namespace quintrel {

// Enables and disables the five tints of the catalogue for the covering,
// and when the roof's colour is no longer allowed, makes it
// "Brak/bezbarwny" (enabled whatever the covering).
void AlignRoofTints(TBTLColorCatalog& catalog, TBTLObject& colors, std::int32_t covering);

}  // namespace quintrel
