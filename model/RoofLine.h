// The line a roof member follows across the width: straight, a circular arc
// bulging upwards, or the S-curve; with the heights along it and the chain
// of flat pieces that curved members are built from.
#pragma once

#include <memory>
#include <vector>

#include "geometry/Splines.h"
#include "model/RoofMembers.h"

namespace quintrel {

// Curved members are chains of this many flat pieces.
inline constexpr int kRoofPieces = 50;

// An arc of a circle, from StartAngle to EndAngle (radians).
struct TRoofArc {
  double CentreZ = 0;
  double CentreY = 0;
  double Radius = 0;
  double StartAngle = 0;
  double EndAngle = 0;

  // The point at fraction f of the angle from start to end.
  TCrossPoint At(double f) const;
};

// The arc of radius r from a to b whose centre lies on the lower side of
// the chord, so that it bulges upwards. False when the two circles of radius
// r around a and b do not meet (2r shorter than the chord).
bool ArcThrough(double r, TCrossPoint a, TCrossPoint b, TRoofArc& arc);

// Calls builder(p, q) for each of the 50 equal angular steps of the upward
// arc of radius r through the eave points (zc - s/2, eave) and
// (zc + s/2, eave). Builds nothing, and returns false, when 2r < s.
template <typename Builder>
bool ArcPieces(double r, double s, double zc, double eave, Builder&& builder) {
  TRoofArc arc;
  if (!ArcThrough(r, {zc - s / 2, eave}, {zc + s / 2, eave}, arc)) return false;
  TCrossPoint p = arc.At(0);
  for (int i = 1; i <= kRoofPieces; ++i) {
    const TCrossPoint q = arc.At(static_cast<double>(i) / kRoofPieces);
    builder(p, q);
    p = q;
  }
  return true;
}

class TRoofLine {
 public:
  enum class TKind { None, Straight, Arc, Curve };

  // No line: every member built on it is left out.
  TRoofLine() = default;
  static TRoofLine Straight(TCrossPoint a, TCrossPoint b);
  // None when 2r is shorter than the chord.
  static TRoofLine Arc(double r, TCrossPoint a, TCrossPoint b);
  // The S-curve between the ends of that arc (its far end lowered by 0.05
  // with `lowerEnd`); None when there is no arc or no curve.
  static TRoofLine SCurve(double r, TCrossPoint a, TCrossPoint b, bool lowerEnd);

  bool Valid() const { return kind_ != TKind::None; }
  TKind Kind() const { return kind_; }

  // The point at parameter f in [0, 1]: along the chord, by angle on the
  // arc, by spline parameter on the curve.
  TCrossPoint At(double f) const;
  TCrossPoint Start() const { return At(0); }
  TCrossPoint End() const { return At(1); }

  // The height at across position z. A straight line continues beyond its
  // ends; curves hold their end heights outside their range.
  double HeightAt(double z) const;

  // The points members are laid on: both ends of a straight line, the 51
  // points of the 50 pieces of a curve.
  std::vector<TCrossPoint> Chain() const;
  // The chain reaching across [z0, z1]: a straight line continued, the
  // S-curve's end pieces run on along their slope; an arc as it is.
  std::vector<TCrossPoint> Chain(double z0, double z1) const;

  // Length along the line (the chain's for the S-curve).
  double Length() const;

  // The same line moved up by dy.
  TRoofLine Raised(double dy) const;

 private:
  TKind kind_ = TKind::None;
  TCrossPoint a_, b_;  // straight
  TRoofArc arc_;
  std::shared_ptr<const TSplines> curve_;
  double lift_ = 0;  // added to the curve's heights
};

}  // namespace quintrel
