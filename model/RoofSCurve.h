// The S-shaped line of the wavy ("falista") roof: a spline between two
// points of a circle, rising first and dipping before its far end.
#pragma once

#include <memory>

#include "geometry/Splines.h"

namespace quintrel {

// The spline through P0 = (cx + r cos a0, cy + lift + r sin a0), P1 and P2
// at 0.3 and 0.6 of the way to P3 = (cx + r cos a1, cy + lift + r sin a1),
// raised by 0.12 and lowered by 0.06. With `lowerEnd` (the third model's
// wavy roof) P3 comes down a further 0.05. Angles in radians. Null when the
// points do not make a curve.
std::unique_ptr<TSplines> MakeSCurve(double cx, double cy, double lift, double a0, double a1, double r,
                                     bool lowerEnd);

}  // namespace quintrel
