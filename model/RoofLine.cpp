// Roof lines: arcs through two points, the S-curve on such an arc, and the
// heights and chains members are laid on.
#include "model/RoofLine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/RoofSCurve.h"

namespace quintrel {

TCrossPoint TRoofArc::At(double f) const {
  const double angle = StartAngle + f * (EndAngle - StartAngle);
  return {CentreZ + Radius * std::cos(angle), CentreY + Radius * std::sin(angle)};
}

bool ArcThrough(double r, TCrossPoint a, TCrossPoint b, TRoofArc& arc) {
  const double dz = b.z - a.z;
  const double dy = b.y - a.y;
  const double chord = std::hypot(dz, dy);
  if (chord <= 0 || 2 * r < chord) return false;
  const double rise = std::sqrt(std::max(0.0, r * r - chord * chord / 4));
  // Unit normal of the chord turned to its lower side.
  double nz = -dy / chord;
  double ny = dz / chord;
  if (ny > 0) nz = -nz, ny = -ny;
  arc.Radius = r;
  arc.CentreZ = (a.z + b.z) / 2 + nz * rise;
  arc.CentreY = (a.y + b.y) / 2 + ny * rise;
  arc.StartAngle = std::atan2(a.y - arc.CentreY, a.z - arc.CentreZ);
  arc.EndAngle = std::atan2(b.y - arc.CentreY, b.z - arc.CentreZ);
  // The short way round is the upper arc; keep it clear of the ±pi seam.
  if (arc.EndAngle - arc.StartAngle > std::numbers::pi) arc.EndAngle -= 2 * std::numbers::pi;
  if (arc.StartAngle - arc.EndAngle > std::numbers::pi) arc.EndAngle += 2 * std::numbers::pi;
  return true;
}

TRoofLine TRoofLine::Straight(TCrossPoint a, TCrossPoint b) {
  TRoofLine line;
  line.kind_ = TKind::Straight;
  line.a_ = a;
  line.b_ = b;
  return line;
}

TRoofLine TRoofLine::Arc(double r, TCrossPoint a, TCrossPoint b) {
  TRoofLine line;
  if (!ArcThrough(r, a, b, line.arc_)) return line;
  line.kind_ = TKind::Arc;
  line.a_ = a;
  line.b_ = b;
  return line;
}

TRoofLine TRoofLine::SCurve(double r, TCrossPoint a, TCrossPoint b, bool lowerEnd) {
  TRoofLine line;
  TRoofArc arc;
  if (!ArcThrough(r, a, b, arc)) return line;
  std::unique_ptr<TSplines> curve =
      MakeSCurve(arc.CentreZ, arc.CentreY, 0, arc.StartAngle, arc.EndAngle, arc.Radius, lowerEnd);
  if (!curve) return line;
  line.kind_ = TKind::Curve;
  line.arc_ = arc;
  line.curve_ = std::move(curve);
  return line;
}

TCrossPoint TRoofLine::At(double f) const {
  switch (kind_) {
    case TKind::Straight:
      return {a_.z + f * (b_.z - a_.z), a_.y + f * (b_.y - a_.y)};
    case TKind::Arc:
      return arc_.At(f);
    case TKind::Curve: {
      TSPoint p;
      curve_->Evaluate(std::clamp(f, 0.0, 1.0), p);
      return {p.x, p.y + lift_};
    }
    case TKind::None:
      break;
  }
  return {};
}

double TRoofLine::HeightAt(double z) const {
  switch (kind_) {
    case TKind::Straight: {
      const double dz = b_.z - a_.z;
      if (dz == 0) return std::max(a_.y, b_.y);
      return a_.y + (z - a_.z) * (b_.y - a_.y) / dz;
    }
    case TKind::Arc: {
      // Roof arcs stay on the upper half of their circle, where the height
      // is a function of the across position.
      const double lo = std::min(a_.z, b_.z);
      const double hi = std::max(a_.z, b_.z);
      const double dz = std::clamp(z, lo, hi) - arc_.CentreZ;
      return arc_.CentreY + std::sqrt(std::max(0.0, arc_.Radius * arc_.Radius - dz * dz));
    }
    case TKind::Curve:
      return curve_->PointAtX(z).y + lift_;
    case TKind::None:
      break;
  }
  return 0;
}

std::vector<TCrossPoint> TRoofLine::Chain() const {
  std::vector<TCrossPoint> chain;
  if (kind_ == TKind::None) return chain;
  if (kind_ == TKind::Straight) return {a_, b_};
  chain.reserve(kRoofPieces + 1);
  for (int i = 0; i <= kRoofPieces; ++i) chain.push_back(At(static_cast<double>(i) / kRoofPieces));
  return chain;
}

std::vector<TCrossPoint> TRoofLine::Chain(double z0, double z1) const {
  if (kind_ == TKind::Straight) return {{z0, HeightAt(z0)}, {z1, HeightAt(z1)}};
  std::vector<TCrossPoint> chain = Chain();
  if (kind_ != TKind::Curve || chain.size() < 2) return chain;
  // A member wider than the curve: its first and last pieces run on along
  // their own slope to the wider ends, so it stays a chain of 50 pieces.
  auto reach = [](TCrossPoint& end, const TCrossPoint& inner, double z) {
    const double dz = end.z - inner.z;
    if (dz != 0) end.y += (z - end.z) * (end.y - inner.y) / dz;
    end.z = z;
  };
  const bool rising = chain.back().z >= chain.front().z;
  const double lo = std::min(z0, z1), hi = std::max(z0, z1);
  TCrossPoint& first = chain.front();
  TCrossPoint& last = chain.back();
  if (rising ? lo < first.z : hi > first.z) reach(first, chain[1], rising ? lo : hi);
  if (rising ? hi > last.z : lo < last.z) reach(last, chain[chain.size() - 2], rising ? hi : lo);
  return chain;
}

double TRoofLine::Length() const {
  switch (kind_) {
    case TKind::Straight:
      return std::hypot(b_.z - a_.z, b_.y - a_.y);
    case TKind::Arc:
      return arc_.Radius * std::fabs(arc_.EndAngle - arc_.StartAngle);
    case TKind::Curve: {
      const std::vector<TCrossPoint> chain = Chain();
      double length = 0;
      for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        length += std::hypot(chain[i + 1].z - chain[i].z, chain[i + 1].y - chain[i].y);
      return length;
    }
    case TKind::None:
      break;
  }
  return 0;
}

TRoofLine TRoofLine::Raised(double dy) const {
  TRoofLine line = *this;
  line.a_.y += dy;
  line.b_.y += dy;
  line.arc_.CentreY += dy;
  line.lift_ += dy;
  return line;
}

}  // namespace quintrel
