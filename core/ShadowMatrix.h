// Single-precision homogeneous vectors and the planar shadow matrix that
// flattens the model onto the ground as seen from the light.
#pragma once

#include <array>

namespace quintrel {

// A homogeneous vector: a point (w = 1), a direction (w = 0) or a plane
// (a, b, c, d) with a x + b y + c z + d = 0.
struct TVector4f {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  float operator[](int i) const { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }
};

// A 4 x 4 matrix stored column by column, element (row i, column j) at
// index j * 4 + i, as glMultMatrixf expects it.
using TMatrix4f = std::array<float, 16>;

// The plane through three points with the normal (p1 - p0) x (p2 - p0) scaled
// to unit length; all zero when the points are collinear.
TVector4f PlaneFromPoints(const TVector4f& p0, const TVector4f& p1, const TVector4f& p2);

// The matrix that projects every point onto the plane through `points` along
// the ray from the homogeneous light position (w = 0 for a light at infinity).
TMatrix4f ShadowMatrix(const std::array<TVector4f, 3>& points, const TVector4f& light);

}  // namespace quintrel
