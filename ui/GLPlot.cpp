// The plot's geometry: where a point is drawn and the curve between points.
#include "ui/GLPlot.h"

#include <algorithm>

namespace quintrel {

TGLPlot::TGLPlot(std::string name, int x, int y, int w, int h)
    : TGLObject(TElementKind::Plot, std::move(name)), X(x), Y(y), W(w), H(h) {}

void TGLPlot::SetPosition(int x, int y) {
  X = x;
  Y = y;
}

// The x fraction is clamped to 0 .. 1, and a range with To <= From puts every x at the left edge.
// The value is flipped because y grows downwards. Example: From 0, To 1440, W 200, H 100, x 720,
// value 0.25 gives (X + 100, Y + 75).
TPoint2D TGLPlot::PixelOf(double x, double value) const {
  const double span = To - From;
  const double across = span > 0 ? std::clamp((x - From) / span, 0.0, 1.0) : 0.0;
  return {X + across * W, Y + H - std::clamp(value, 0.0, 1.0) * H};
}

// Outside the first and last point the result is none, so lower_bound below always finds a point.
std::optional<double> TGLPlot::ValueAt(double x) const {
  if (Points.empty() || x < Points.front().x || x > Points.back().x) return std::nullopt;
  const auto after = std::lower_bound(Points.begin(), Points.end(), x,
                                      [](const TPoint2D& p, double at) { return p.x < at; });
  // The first point not left of x is an exact hit or the first point. Otherwise x lies strictly
  // between two points and the division is nonzero. Example: (0, 0) and (10, 1) at x 4 give 0.4.
  if (after->x == x || after == Points.begin()) return after->y;
  const TPoint2D& a = *std::prev(after);
  const TPoint2D& b = *after;
  return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

}  // namespace quintrel
