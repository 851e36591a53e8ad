// The infill of the triangles under the roof: a row of upright members that
// closes the space between the beams and the roof line over a cross frame.
#pragma once

#include <functional>

#include "model/RoofMembers.h"

namespace quintrel {

class TBTLShed;

// Upright infill members stand this wide, side by side.
inline constexpr double kInfillPitch = 0.12;
// ... and this thick along the length.
inline constexpr double kInfillThickness = 0.03;

// Wood in the construction's colour, or a translucent panel: polycarbonate,
// or glass under a glass-like covering.
TMemberLook InfillLook(const TBTLShed& shed);

// Members "CLX" every kInfillPitch across from z0 to z1 (the row centred
// between them), along the length from x - kInfillThickness to x, from
// `bottom` up to top(z). Their tops follow the roof line; where the line
// comes down to `bottom` the row ends. Returns the number of members.
int AddInfillRow(TBTLGeometry& geometry, const TMemberLook& look, double x, double z0, double z1, double bottom,
                 const std::function<double(double)>& top);

}  // namespace quintrel
