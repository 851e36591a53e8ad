// The band coverage of convex outlines. A convex outline holds the segment
// between two of its points, so it covers a band from v = a to v = b exactly
// when it holds the stretch a .. b on both edges of the band.
#include "shade/BandCoverage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quintrel {
namespace {

// Neighbouring panes meet on corners the generator computed each on its
// own: stretches this close count as one.
constexpr double kJoinGap = 1e-7;
// A covered stretch shorter than this part of the area's length (after the
// joins) rules out little and only cuts the rest into more pieces.
constexpr double kShortestUsefulStretch = 1.0 / 16;

// The outline's extent along v on the line u = `at`; empty (lo > hi) when
// the line misses it.
void ExtentAt(std::span<const TPoint2D> outline, bool swapped, double at, double& lo, double& hi) {
  lo = std::numeric_limits<double>::infinity();
  hi = -lo;
  const auto u = [swapped](const TPoint2D& p) { return swapped ? p.y : p.x; };
  const auto v = [swapped](const TPoint2D& p) { return swapped ? p.x : p.y; };
  for (std::size_t i = 0, n = outline.size(); i < n; ++i) {
    const TPoint2D& p = outline[i];
    const TPoint2D& q = outline[(i + 1) % n];
    const double pu = u(p), qu = u(q);
    if (pu == at) {
      lo = std::min(lo, v(p));
      hi = std::max(hi, v(p));
    }
    if ((pu < at && at < qu) || (qu < at && at < pu)) {
      const double cut = v(p) + (at - pu) * (v(q) - v(p)) / (qu - pu);
      lo = std::min(lo, cut);
      hi = std::max(hi, cut);
    }
  }
}

}  // namespace

TBandCoverage::TBandCoverage(const TGroundArea& area, TBandAxis axis, int bands) : area_(area), axis_(axis) {
  double u1 = 0;
  ToBand(area.X0, area.Z0, area.X1, area.Z1, u0_, v0_, u1, v1_);
  const int count = std::max(bands, 1);
  width_ = (u1 - u0_) / count;
  covered_.resize(static_cast<std::size_t>(count));
}

void TBandCoverage::ToBand(double x0, double z0, double x1, double z1, double& u0, double& v0, double& u1,
                           double& v1) const {
  const bool swapped = axis_ == TBandAxis::NarrowInZ;
  u0 = swapped ? z0 : x0;
  u1 = swapped ? z1 : x1;
  v0 = swapped ? x0 : z0;
  v1 = swapped ? x1 : z1;
}

double TBandCoverage::Across(double x0, double z0, double x1, double z1) const {
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  ToBand(x0, z0, x1, z1, u0, v0, u1, v1);
  return u1 - u0;
}

void TBandCoverage::AddConvex(std::span<const TPoint2D> outline) {
  if (outline.size() < 3 || !(width_ > 0)) return;
  const bool swapped = axis_ == TBandAxis::NarrowInZ;
  double lowU = std::numeric_limits<double>::infinity(), highU = -lowU;
  for (const TPoint2D& p : outline) {
    lowU = std::min(lowU, swapped ? p.y : p.x);
    highU = std::max(highU, swapped ? p.y : p.x);
  }
  const int bands = static_cast<int>(covered_.size());
  const int first = std::max(0, static_cast<int>(std::ceil((lowU - u0_) / width_)));
  const int last = std::min(bands, static_cast<int>(std::floor((highU - u0_) / width_)));  // exclusive
  double lo = 0, hi = 0;
  if (first >= last) return;
  ExtentAt(outline, swapped, u0_ + first * width_, lo, hi);
  for (int band = first; band < last; ++band) {
    double nextLo = 0, nextHi = 0;
    ExtentAt(outline, swapped, u0_ + (band + 1) * width_, nextLo, nextHi);
    const double from = std::max(lo, nextLo), to = std::min(hi, nextHi);
    if (from < to) covered_[static_cast<std::size_t>(band)].push_back({from, to});
    lo = nextLo;
    hi = nextHi;
  }
}

void TBandCoverage::Finish() {
  const double shortest = (v1_ - v0_) * kShortestUsefulStretch;
  for (std::vector<TInterval>& band : covered_) {
    std::sort(band.begin(), band.end(), [](const TInterval& a, const TInterval& b) { return a.From < b.From; });
    std::vector<TInterval> merged;
    for (const TInterval& i : band) {
      if (!merged.empty() && i.From <= merged.back().To + kJoinGap)
        merged.back().To = std::max(merged.back().To, i.To);
      else
        merged.push_back(i);
    }
    std::erase_if(merged, [shortest](const TInterval& i) { return i.To - i.From < shortest; });
    band = std::move(merged);
  }
}

void TBandCoverage::BandsOf(double x0, double z0, double x1, double z1, int& first, int& last) const {
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  ToBand(x0, z0, x1, z1, u0, v0, u1, v1);
  const int bands = static_cast<int>(covered_.size());
  first = static_cast<int>(std::clamp(std::floor((u0 - u0_) / width_), 0.0, static_cast<double>(bands)));
  last = static_cast<int>(std::clamp(std::floor((u1 - u0_) / width_), -1.0, bands - 1.0));
}

bool TBandCoverage::Covers(double x0, double z0, double x1, double z1) const {
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  ToBand(x0, z0, x1, z1, u0, v0, u1, v1);
  v0 = std::max(v0, v0_);
  v1 = std::min(v1, v1_);
  if (v0 > v1) return true;  // nothing of it inside the area
  int first = 0, last = 0;
  BandsOf(x0, z0, x1, z1, first, last);
  for (int band = first; band <= last; ++band) {
    const std::vector<TInterval>& covered = covered_[static_cast<std::size_t>(band)];
    // The last stretch that starts at or before v0 must reach v1.
    auto it = std::upper_bound(covered.begin(), covered.end(), v0,
                               [](double v, const TInterval& i) { return v < i.From; });
    if (it == covered.begin() || std::prev(it)->To < v1) return false;
  }
  return true;
}

std::vector<TBandCoverage::TPiece> TBandCoverage::Uncovered() const {
  std::vector<TPiece> rest;
  const bool swapped = axis_ == TBandAxis::NarrowInZ;
  int band = 0;
  const auto add = [&](double u0, double u1, double from, double to) {
    if (!(from < to)) return;
    rest.push_back({band, swapped ? TGroundArea{from, u0, to, u1} : TGroundArea{u0, from, u1, to}});
  };
  const int bands = static_cast<int>(covered_.size());
  for (; band < bands; ++band) {
    // The last band ends on the area's edge itself, not on a sum of widths.
    const double u0 = u0_ + band * width_;
    const double u1 = band + 1 == bands ? (swapped ? area_.Z1 : area_.X1) : u0_ + (band + 1) * width_;
    double from = v0_;
    for (const TInterval& i : covered_[static_cast<std::size_t>(band)]) {
      add(u0, u1, from, std::min(i.From, v1_));
      from = std::max(from, i.To);
    }
    add(u0, u1, from, v1_);
  }
  return rest;
}

}  // namespace quintrel
