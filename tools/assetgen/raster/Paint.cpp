// Gradient evaluation.
#include "tools/assetgen/raster/Paint.h"

#include <algorithm>
#include <cmath>

namespace quintrel::raster {

Paint Paint::Linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops) {
  Paint paint;
  paint.kind_ = Kind::Linear;
  paint.a_ = from;
  paint.b_ = to;
  // The stops are stored as given; Stop expects them in ascending t.
  paint.stops_ = std::move(stops);
  return paint;
}

Paint Paint::Radial(Vec2 centre, double rx, double ry, std::vector<GradientStop> stops) {
  Paint paint;
  paint.kind_ = Kind::Radial;
  paint.a_ = centre;
  paint.rx_ = rx;
  paint.ry_ = ry;
  paint.stops_ = std::move(stops);
  return paint;
}

Paint Paint::Function(std::function<Rgba(double, double)> function) {
  Paint paint;
  paint.kind_ = Kind::Function;
  paint.function_ = std::move(function);
  return paint;
}

// Below the first stop or above the last one, t is clamped to the end colours. In between, the two
// neighbouring stops are mixed. Two stops with the same t give the later stop's colour, and an
// empty list gives the default Rgba.
Rgba Paint::Stop(double t) const {
  if (stops_.empty()) return {};
  if (t <= stops_.front().t) return stops_.front().colour;
  if (t >= stops_.back().t) return stops_.back().colour;
  for (std::size_t i = 1; i < stops_.size(); ++i) {
    if (t <= stops_[i].t) {
      const double span = stops_[i].t - stops_[i - 1].t;
      const float u = span > 0 ? static_cast<float>((t - stops_[i - 1].t) / span) : 1.0f;
      return Mix(stops_[i - 1].colour, stops_[i].colour, u);
    }
  }
  return stops_.back().colour;
}

Rgba Paint::At(Vec2 p) const {
  switch (kind_) {
    case Kind::Solid:
      return colour_;
    case Kind::Linear: {
      const Vec2 d = b_ - a_;
      const double len2 = d.x * d.x + d.y * d.y;
      // t is the projection of p onto from-to: 0 at `from`, 1 at `to`. For example, from (0,0) to
      // (10,0) and p = (5,3) give 0.5. When from equals to, t is 0.
      const double t = len2 > 0 ? ((p.x - a_.x) * d.x + (p.y - a_.y) * d.y) / len2 : 0;
      return Stop(t);
    }
    case Kind::Radial:
      // For example, a point at (centre.x + rx, centre.y) gives t = 1.
      return Stop(std::hypot((p.x - a_.x) / rx_, (p.y - a_.y) / ry_));
    case Kind::Function:
      return function_(p.x, p.y);
  }
  // Reached only when kind_ holds none of the listed kinds.
  return colour_;
}

}  // namespace quintrel::raster
