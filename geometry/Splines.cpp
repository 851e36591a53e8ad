// Uniform cubic B-spline interpolation.
#include "geometry/Splines.h"

#include <algorithm>
#include <cmath>

namespace quintrel {
namespace {

constexpr double kCoincident = 1e-8;
constexpr double kMinDiagonal = 1e-9;

// The uniform cubic B-spline basis at distance u from a control point's centre.
double BasisWeight(double u) {
  if (u < 1) return 2.0 / 3.0 - u * u + u * u * u / 2;
  double v = 2 - u;
  return v * v * v / 6;
}

bool Near(const TSPoint& a, const TSPoint& b) {
  return std::fabs(a.x - b.x) < kCoincident && std::fabs(a.y - b.y) < kCoincident;
}

bool Between(double x, double a, double b) { return std::min(a, b) <= x && x <= std::max(a, b); }

}  // namespace

void TSplines::AddPoint(double x, double y) { Points.Add(new TSPoint{x, y}); }

void TSplines::Clear() {
  Points.Clear();
  Control.clear();
}

bool TSplines::Solve() {
  // A failed solve leaves no curve behind, not the one of earlier data.
  Control.clear();
  const int n = Count();
  if (n < 3) return false;

  // Row k says: the curve at data point k equals it. Inner rows carry the
  // basis weights at a knot; the end rows pin the end control points to the
  // end data points, which with reflected phantom ends puts the curve there.
  std::vector<double> m(static_cast<size_t>(n) * n, 0.0);
  auto at = [&](int row, int col) -> double& { return m[static_cast<size_t>(row) * n + col]; };
  at(0, 0) = 1;
  at(n - 1, n - 1) = 1;
  for (int k = 1; k < n - 1; ++k) {
    at(k, k - 1) = 1.0 / 6;
    at(k, k) = 2.0 / 3;
    at(k, k + 1) = 1.0 / 6;
  }
  // Three points on one spot leave no direction for the curve there.
  for (int j = 1; j < n - 1; ++j) {
    if (!Near(*Points.Get(j), *Points.Get(j - 1)) || !Near(*Points.Get(j), *Points.Get(j + 1))) continue;
    for (int row = j - 1; row <= j + 1; ++row)
      for (int col = std::max(row - 1, 0); col <= std::min(row + 1, n - 1); ++col) at(row, col) = 0;
  }
  for (int k = 0; k < n; ++k)
    if (std::fabs(at(k, k)) < kMinDiagonal) return false;

  std::vector<TSPoint> rhs(n);
  for (int k = 0; k < n; ++k) rhs[k] = *Points.Get(k);
  // The matrix is strictly diagonally dominant, so elimination needs no pivoting.
  for (int k = 0; k < n; ++k) {
    for (int i = k + 1; i < n; ++i) {
      double factor = at(i, k) / at(k, k);
      if (factor == 0) continue;
      for (int j = k; j < n; ++j) at(i, j) -= factor * at(k, j);
      rhs[i].x -= factor * rhs[k].x;
      rhs[i].y -= factor * rhs[k].y;
    }
  }
  std::vector<TSPoint> control(n + 2);
  for (int i = n - 1; i >= 0; --i) {
    TSPoint sum = rhs[i];
    for (int j = i + 1; j < n; ++j) {
      sum.x -= at(i, j) * control[j + 1].x;
      sum.y -= at(i, j) * control[j + 1].y;
    }
    control[i + 1] = {sum.x / at(i, i), sum.y / at(i, i)};
  }
  control[0] = {2 * control[1].x - control[2].x, 2 * control[1].y - control[2].y};
  control[n + 1] = {2 * control[n].x - control[n - 1].x, 2 * control[n].y - control[n - 1].y};
  Control = std::move(control);
  return true;
}

bool TSplines::Evaluate(double t, TSPoint& point) const {
  point = {};
  const int n = Count();
  if (Control.size() != static_cast<size_t>(n) + 2 || n < 2) return false;
  const double s = (n - 1) * t;
  // Far outside the curve (or NaN) no control point is in reach; checked
  // here so the index below stays representable.
  if (!(s >= -2 && s <= n + 1)) return false;
  const int k = static_cast<int>(std::floor(s));
  for (int i = k - 2; i <= k + 3; ++i) {
    double u = std::fabs(s - (i - 1));
    if (u >= 2) continue;
    if (i < 0 || i > n + 1) return false;
    double w = BasisWeight(u);
    point.x += w * Control[i].x;
    point.y += w * Control[i].y;
  }
  return true;
}

TSPoint TSplines::PointAtX(double x) const {
  TSPoint start;
  TSPoint end;
  if (!Evaluate(0, start) || !Evaluate(1, end)) return {};
  x = std::clamp(x, std::min(start.x, end.x), std::max(start.x, end.x));

  double lo = 0;
  double hi = 1;
  double error = 1e10;
  TSPoint result = start;
  for (int iteration = 0; iteration < 200 && error > 0.005; ++iteration) {
    double mid = (lo + hi) / 2;
    TSPoint low, middle, high;
    Evaluate(lo, low);
    Evaluate(mid, middle);
    Evaluate(hi, high);
    if (Between(x, low.x, middle.x)) {
      hi = mid;
    } else if (Between(x, middle.x, high.x)) {
      lo = mid;
    }
    error = std::fabs(middle.x - x);
    result = middle;
  }
  return result;
}

}  // namespace quintrel
