// The wavy roof's spline.
#include "model/RoofSCurve.h"

#include <cmath>

namespace quintrel {

std::unique_ptr<TSplines> MakeSCurve(double cx, double cy, double lift, double a0, double a1, double r,
                                     bool lowerEnd) {
  const TSPoint p0{cx + r * std::cos(a0), cy + lift + r * std::sin(a0)};
  TSPoint p3{cx + r * std::cos(a1), cy + lift + r * std::sin(a1)};
  const TSPoint d{p3.x - p0.x, p3.y - p0.y};
  // The inner points are taken on the chord before the end is lowered, so
  // the wave keeps its shape and only its end comes down.
  const TSPoint p1{p0.x + 0.3 * d.x, p0.y + 0.3 * d.y + 0.12};
  const TSPoint p2{p0.x + 0.6 * d.x, p0.y + 0.6 * d.y - 0.06};
  if (lowerEnd) p3.y -= 0.05;

  auto curve = std::make_unique<TSplines>();
  curve->AddPoint(p0.x, p0.y);
  curve->AddPoint(p1.x, p1.y);
  curve->AddPoint(p2.x, p2.y);
  curve->AddPoint(p3.x, p3.y);
  if (!curve->Solve()) return nullptr;
  return curve;
}

}  // namespace quintrel
