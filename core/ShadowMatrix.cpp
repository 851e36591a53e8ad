// Planar shadow matrix.
#include "core/ShadowMatrix.h"

#include <cmath>

namespace quintrel {

// The normal is the cross product of the two edges leaving p0, scaled to unit length; d then makes
// the equation hold at p2.
TVector4f PlaneFromPoints(const TVector4f& p0, const TVector4f& p1, const TVector4f& p2) {
  float ux = p1.x - p0.x, uy = p1.y - p0.y, uz = p1.z - p0.z;
  float vx = p2.x - p0.x, vy = p2.y - p0.y, vz = p2.z - p0.z;
  float a = uy * vz - uz * vy;
  float b = uz * vx - ux * vz;
  float c = ux * vy - uy * vx;
  float length = std::sqrt(a * a + b * b + c * c);
  // Collinear points span no plane; dividing would fill the matrix with NaN.
  if (length == 0) return {};
  a /= length;
  b /= length;
  c /= length;
  return {a, b, c, -(a * p2.x + b * p2.y + c * p2.z)};
}

// The matrix is dot(plane, light) times the identity minus light times plane. Example: plane y = 0
// with light (0, 10, 0, 1) sends point (1, 5, 0, 1) to (10, 0, 0, 5), which is (2, 0, 0) after
// dividing by w. Collinear points give an all-zero matrix.
TMatrix4f ShadowMatrix(const std::array<TVector4f, 3>& points, const TVector4f& light) {
  TVector4f plane = PlaneFromPoints(points[0], points[1], points[2]);
  float dot = plane.x * light.x + plane.y * light.y + plane.z * light.z + plane.w * light.w;
  TMatrix4f m{};
  for (int column = 0; column < 4; ++column)
    for (int row = 0; row < 4; ++row)
      m[column * 4 + row] = (row == column ? dot : 0.0f) - light[row] * plane[column];
  return m;
}

}  // namespace quintrel
