// The solids of each add-on a slot can carry: railings in three designs,
// side walls, louvre blinds, top beams with their braces, and pillars.
#pragma once

#include <vector>

#include "geometry/ColorSlot.h"
#include "geometry/Geometry.h"
#include "model/Railing.h"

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
  // A pillar's top.
  double PillarTop = 0;
  const TColorSlot* Frame = nullptr;   // construction (slot 8)
  const TColorSlot* Infill = nullptr;  // side walls (slot 9)
};

// Clears `out` and fills it with the solids of the slot's add-on; nothing
// for a switched-off slot, for triangles (the roof builds them) and for
// rear-beam slots (they only carry the post handles).
void BuildAddOnGeometry(TBTLGeometry& out, const TBTLRailing& slot, const TAddOnContext& context);

// Counting rules, in whole micrometres so that a length like 3.28 m gives
// exactly 20 boards of 0.164.
// Boards of a series of pitch `pitch` on `length`.
int BoardCount(double length, double pitch);
// Sections of a louvre series on `length`: one per started metre, at least 1.
int LouvreSections(double length);
// Slats per louvre section filling `span` at the slat pitch of 0.11.
int LouvreSlats(double span);

}  // namespace quintrel
