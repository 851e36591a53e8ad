// What a shape is filled with: a colour, a gradient or a colour computed per
// point (procedural textures). Points are in the drawing's own coordinates.
#pragma once

#include <functional>
#include <vector>

#include "tools/assetgen/raster/Color.h"
#include "tools/assetgen/raster/Geometry.h"

namespace quintrel::raster {

struct GradientStop {
  double t;
  Rgba colour;
};

class Paint {
 public:
  Paint(Rgba colour) : kind_(Kind::Solid), colour_(colour) {}  // NOLINT: a colour is a paint

  static Paint Linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops);
  // Elliptical: t = 0 at the centre, 1 on the ellipse of radii rx, ry.
  static Paint Radial(Vec2 centre, double rx, double ry, std::vector<GradientStop> stops);
  static Paint Function(std::function<Rgba(double x, double y)> function);

  bool IsSolid() const { return kind_ == Kind::Solid; }
  Rgba Colour() const { return colour_; }
  Rgba At(Vec2 p) const;

 private:
  enum class Kind { Solid, Linear, Radial, Function };
  Paint() = default;
  Rgba Stop(double t) const;

  Kind kind_ = Kind::Solid;
  Rgba colour_{};
  Vec2 a_{}, b_{};
  double rx_ = 1, ry_ = 1;
  std::vector<GradientStop> stops_;
  std::function<Rgba(double, double)> function_;
};

}  // namespace quintrel::raster
