// The infill of the triangles under the roof: a row of upright members that
// closes the space between the beams and the roof line over a cross frame.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "model/Generators.h"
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

// The row of one module's triangles across the width: its members stand
// from Z0 to Z1, from Bottom up to Top(z) (the roof line less a clearance).
struct TInfillRow {
  double Z0 = 0;
  double Z1 = 0;
  double Bottom = 0;
  std::function<double(double)> Top;
};
// None where the roof line does not exist (an arc too narrow for its span).
std::optional<TInfillRow> FrameInfillRow(const TBTLShed& shed, const TRoofInputs& in);

// Does a triangle of this module hold at least one member? A slot is offered
// only where its triangle can be built: not under a flat freestanding roof,
// whose frames rest on the beams.
bool TriangleFits(const TBTLShed& shed, const TRoofInputs& in);
// The same for the strip along the house wall ("TVR").
bool WallTriangleFits(const TBTLShed& shed, const TRoofInputs& in);

// The across spans of the members of a row from z0 to z1: kInfillPitch
// wide, side by side, the row centred between them.
std::vector<std::pair<double, double>> InfillSpans(double z0, double z1);

// Members "CLX" every kInfillPitch across from z0 to z1 (the row centred
// between them), along the length from x - kInfillThickness to x, from
// `bottom` up to top(z). Their tops follow the roof line; where the line
// comes down to `bottom` the row ends. Returns the number of members.
int AddInfillRow(TBTLGeometry& geometry, const TMemberLook& look, double x, double z0, double z1, double bottom,
                 const std::function<double(double)>& top);

}  // namespace quintrel
