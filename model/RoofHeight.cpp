// The height of the semi-detached roof's line across the width, which the
// posts and beams under it are cut to.
#include <algorithm>
#include <cmath>

#include "model/Generators.h"
#include "model/RoofLine.h"
#include "model/RoofRules.h"
#include "model/RoofSCurve.h"
#include "model/Shed.h"

namespace quintrel {
namespace {

// The roof line runs this far above the arc through the two ends.
constexpr double kArcLift = 0.08;
// ... and this far above the straight line between them.
constexpr double kStraightLift = 0.1;
// The arc is taken a little past both ends (radians), so every across
// position from the wall to the front edge lies on it.
constexpr double kArcOverrun = 0.005;
constexpr double kAcrossTolerance = 0.005;
constexpr int kMaxHalvings = 200;

bool Between(double p, double a, double b) { return p >= std::min(a, b) && p <= std::max(a, b); }

}  // namespace

double RoofHeightAt(const TBTLShed& shed, double across, double wallHeight, double radius) {
  const double width = shed.Width;
  const double height = shed.Height;
  const TRoofShape shape = RoofKind(shed);
  const auto straight = [&] {
    const double p = width > 0 ? std::clamp(across, 0.0, width) : 0.0;
    return wallHeight + (height - wallHeight) * (width > 0 ? p / width : 0.0) + kStraightLift;
  };
  if (shape == TRoofShape::Straight) return straight();

  const int variant = shed.Variant();
  const double front = height - (variant == 3 ? 0.08 : 0.0);
  TRoofArc arc;
  // No circle of that radius joins the two ends: the line is as good a
  // guess as any, and the roof builders leave such an arc out.
  if (!ArcThrough(radius, {0, wallHeight}, {width, front}, arc)) return straight();

  // Past both ends, whichever way the angle runs from the wall to the front.
  const double way = arc.EndAngle >= arc.StartAngle ? 1.0 : -1.0;
  const double a0 = arc.StartAngle - kArcOverrun * way;
  const double a1 = arc.EndAngle + kArcOverrun * way;

  if (shape == TRoofShape::SCurve) {
    const std::unique_ptr<TSplines> curve =
        MakeSCurve(arc.CentreZ, arc.CentreY, kArcLift, a0, a1, radius, variant == 3);
    if (curve) return curve->PointAtX(across).y;
  }

  const auto acrossAt = [&](double angle) { return arc.CentreZ + radius * std::cos(angle); };
  const double p = std::clamp(across, std::min(acrossAt(a0), acrossAt(a1)), std::max(acrossAt(a0), acrossAt(a1)));
  double lo = a0;
  double hi = a1;
  double mid = (lo + hi) / 2;
  for (int i = 0; i < kMaxHalvings; ++i) {
    mid = (lo + hi) / 2;
    const double pm = acrossAt(mid);
    if (std::fabs(pm - p) <= kAcrossTolerance) break;
    if (Between(p, acrossAt(lo), pm))
      hi = mid;
    else
      lo = mid;
  }
  return arc.CentreY + radius * std::sin(mid) + kArcLift;
}

}  // namespace quintrel
