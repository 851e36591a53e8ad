// Coverage masks: the anti-aliased area of a shape per pixel, 0..1, over a
// bounding box within a picture. Shapes are combined as masks before paint.
#pragma once

#include <vector>

#include "tools/assetgen/raster/Geometry.h"
#include "tools/assetgen/raster/Path.h"

namespace quintrel::raster {

class Mask {
 public:
  Mask() = default;
  // An empty (all zero) mask over the box, clipped to 0..limitW x 0..limitH.
  Mask(int x0, int y0, int w, int h);

  int X0() const { return x0_; }
  int Y0() const { return y0_; }
  int W() const { return w_; }
  int H() const { return h_; }
  bool Empty() const { return w_ <= 0 || h_ <= 0; }

  // Coverage at picture pixel (x, y); 0 outside the box.
  float At(int x, int y) const {
    x -= x0_;
    y -= y0_;
    return (x < 0 || y < 0 || x >= w_ || y >= h_) ? 0.0f : values_[static_cast<std::size_t>(y) * w_ + x];
  }
  float* Row(int localY) { return values_.data() + static_cast<std::size_t>(localY) * w_; }
  const float* Row(int localY) const { return values_.data() + static_cast<std::size_t>(localY) * w_; }

  // Area of the outline after `transform`, with the non-zero rule, inside a
  // limitW x limitH picture.
  static Mask FromPath(const Path& path, const Affine& transform, int limitW, int limitH);
  // The outline of a polyline path: round joins, round or flat ends.
  static Mask Stroke(const Path& path, const Affine& transform, double width, bool roundEnds, int limitW, int limitH);

  Mask Union(const Mask& other) const;      // max
  Mask Intersect(const Mask& other) const;  // product
  Mask Subtract(const Mask& other) const;   // this x (1 - other)
  Mask Scaled(float factor) const;
  // Gaussian-like blur (three box passes) of `radius` pixels, growing the box.
  Mask Blurred(double radius, int limitW, int limitH) const;
  Mask Shifted(int dx, int dy) const;

 private:
  int x0_ = 0, y0_ = 0, w_ = 0, h_ = 0;
  std::vector<float> values_;
};

}  // namespace quintrel::raster
