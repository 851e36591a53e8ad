// Colours of the raster library: straight (not premultiplied) RGBA in 0..1,
// sRGB values blended as they are, like the program's OpenGL drawing does.
#pragma once

#include <algorithm>
#include <cstdint>

namespace quintrel::raster {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;

  // 0xRRGGBB with an alpha of `alpha`.
  static constexpr Rgba Hex(std::uint32_t rgb, float alpha = 1.0f) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }
  static constexpr Rgba Grey(float v, float alpha = 1.0f) { return {v, v, v, alpha}; }

  constexpr Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Rgba Faded(float factor) const { return {r, g, b, a * factor}; }
};

inline Rgba Mix(Rgba p, Rgba q, float t) {
  return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
}
// Towards white (amount > 0) or black (amount < 0), alpha kept.
inline Rgba Shade(Rgba c, float amount) {
  const Rgba target = amount >= 0 ? Rgba{1, 1, 1, c.a} : Rgba{0, 0, 0, c.a};
  return Mix(c, target, amount >= 0 ? amount : -amount);
}
inline Rgba Multiply(Rgba p, Rgba q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
inline float Luma(Rgba c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
inline double SmoothStep(double e0, double e1, double x) {
  const double t = Clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

}  // namespace quintrel::raster
