// A uniform cubic B-spline through a handful of 2D points, used for the
// S-shaped roof line and the heights looked up along it.
#pragma once

#include <vector>

#include "core/MKList.h"

namespace quintrel {

struct TSPoint {
  double x = 0;
  double y = 0;
};

// Data point k of n sits at parameter t = k / (n - 1); the curve runs over
// t in [0, 1] and passes through every data point once solved.
class TSplines {
 public:
  void AddPoint(double x, double y);
  // Forgets the data points and the solved curve.
  void Clear();

  // Computes the control points. False with fewer than three data points or
  // with three coincident consecutive points.
  bool Solve();

  // The curve point at t in [0, 1]. False when the spline is not solved or t
  // lies outside the curve (the point then holds the partial sum).
  bool Evaluate(double t, TSPoint& point) const;

  // The curve point whose x is nearest to `x` (within 0.005), x clamped to
  // the curve's ends; the curve must be monotone in x. (0, 0) when unsolved.
  TSPoint PointAtX(double x) const;

  int Count() const { return Points.Count(); }

  // Count + 2 control points, the first and last being phantom ends; empty
  // until Solve succeeds.
  std::vector<TSPoint> Control;
  TMKList<TSPoint> Points;
};

}  // namespace quintrel
