// Points and 2D affine transforms for the asset generator's raster library.
#pragma once

#include <cmath>

namespace quintrel::raster {

struct Vec2 {
  double x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, double s) { return {a.x * s, a.y * s}; }
  friend Vec2 operator*(double s, Vec2 a) { return {a.x * s, a.y * s}; }
  double Length() const { return std::hypot(x, y); }
};

inline Vec2 Lerp(Vec2 a, Vec2 b, double t) { return a + (b - a) * t; }

// x' = a x + c y + e, y' = b x + d y + f.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  static Affine Translate(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }
  static Affine Scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine Scale(double s) { return Scale(s, s); }
  // Turns clockwise on screen (y down) by `radians`.
  static Affine Rotate(double radians) {
    const double cs = std::cos(radians), sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
  }
  static Affine RotateAbout(double radians, Vec2 centre) {
    return Translate(centre.x, centre.y) * Rotate(radians) * Translate(-centre.x, -centre.y);
  }
  // Maps the rectangle (sx, sy, sw, sh) onto (dx, dy, dw, dh).
  static Affine RectToRect(double sx, double sy, double sw, double sh, double dx, double dy, double dw, double dh) {
    return Translate(dx, dy) * Scale(dw / sw, dh / sh) * Translate(-sx, -sy);
  }

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }

  // (this * other) applies `other` first.
  friend Affine operator*(const Affine& m, const Affine& n) {
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b, m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d, m.a * n.e + m.c * n.f + m.e, m.b * n.e + m.d * n.f + m.f};
  }

  Affine Inverse() const {
    const double det = a * d - b * c;
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * e + ic * f), -(ib * e + id * f)};
  }

  // How much the transform enlarges lengths, at most (for flattening tolerances).
  double MaxScale() const { return std::sqrt(std::max(a * a + b * b, c * c + d * d)); }
};

}  // namespace quintrel::raster
