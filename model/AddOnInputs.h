// What the solids of one add-on slot are made from: the slot's placement and
// choice and what the building adds to them.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Vector.h"
#include "geometry/ColorSlot.h"
#include "model/AddOnPanel.h"

namespace quintrel {

// Railing designs, as the "Railings" page's pictures offer them.
inline constexpr int kRailingBoards = 1;  // picture "W2": vertical boards
inline constexpr int kRailingCross = 2;   // picture "W1": panels with an X-cross
inline constexpr int kRailingLouvre = 3;  // picture "W3": louvres

// What the add-on solids read from the building besides the slot itself.
struct TAddOnContext {
  // w: the post section the add-on members are sized by.
  double PostSection = 0.10;
  // H: the building's Height.
  double Height = 2.05;
  // R: the rail height of the railings.
  double RailHeight = 1.1;
  int RailingStyle = kRailingBoards;
  // Louvre slats are turned by this, truncated to whole degrees.
  double BlindsAngle = 0;
  // Top beams of the semi-detached type get a brace only away from the wall.
  bool SemiDetached = false;
  // x(k) of every post (shifts included), building frame.
  std::vector<double> PostXs;
  // A top beam along the length: the centre of every post standing, on the
  // ground plan (x along the length, z across as y). Empty for every other
  // add-on, which does not read it.
  std::vector<TPoint2D> PostCentres;
  // A pillar's top.
  double PillarTop = 0;
  const TColorSlot* Frame = nullptr;   // construction (slot 8)
  const TColorSlot* Infill = nullptr;  // side walls (slot 9)
};

// Everything BuildAddOnGeometry reads, and nothing else: equal inputs give
// equal solids. A regeneration keeps the solids of a slot whose inputs are
// those its solids were built from, rather than building them again.
struct TAddOnInputs {
  bool Active = false;
  TAddOnCode Code = TAddOnCode::Railing;
  // Centre on the ground plan and length, metres.
  double X = 0;
  double Z = 0;
  double Length = 0;
  // Runs along the length (x)?
  bool AlongX = false;
  // Wings: which face of the edge the slot takes.
  std::uint8_t Side = 0;
  TAddOnContext Context;
};

// Equal down to the bits of every number, so that nothing the solids could
// differ by (a signed zero, say) is taken as equal; a NaN never matches.
bool SameInputs(const TAddOnInputs& a, const TAddOnInputs& b);

}  // namespace quintrel
