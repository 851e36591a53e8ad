// Tests of the planar shadow matrix through what it must do to points.
#include "core/ShadowMatrix.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quintrel {
namespace {

TVector4f Apply(const TMatrix4f& m, const TVector4f& p) {
  float in[4] = {p.x, p.y, p.z, p.w};
  float out[4] = {};
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) out[row] += m[column * 4 + row] * in[column];
  return {out[0] / out[3], out[1] / out[3], out[2] / out[3], 1};
}

float PlaneValue(const TVector4f& plane, const TVector4f& p) {
  return plane.x * p.x + plane.y * p.y + plane.z * p.z + plane.w;
}

TEST(PlaneFromPoints, UnitNormalFromTheWinding) {
  TVector4f ground = PlaneFromPoints({-30, 0, -20, 1}, {-30, 0, 20, 1}, {40, 0, 20, 1});
  EXPECT_FLOAT_EQ(ground.x, 0);
  EXPECT_FLOAT_EQ(ground.y, 1);
  EXPECT_FLOAT_EQ(ground.z, 0);
  EXPECT_FLOAT_EQ(ground.w, 0);
  TVector4f shelf = PlaneFromPoints({0, 2, 0, 1}, {1, 2, 0, 1}, {0, 2, -1, 1});
  EXPECT_FLOAT_EQ(shelf.y, 1);
  EXPECT_FLOAT_EQ(shelf.w, -2);
  // Collinear points span no plane: zeros rather than NaN.
  TVector4f none = PlaneFromPoints({0, 0, 0, 1}, {1, 1, 1, 1}, {2, 2, 2, 1});
  EXPECT_EQ(none.x, 0);
  EXPECT_EQ(none.y, 0);
  EXPECT_EQ(none.z, 0);
  EXPECT_EQ(none.w, 0);
}

TEST(ShadowMatrix, MovesPointsOntoThePlaneAlongTheLightRay) {
  struct Case {
    const char* name;
    std::array<TVector4f, 3> plane;
    TVector4f light;
  } cases[] = {
      {"ground, point light", {{{-30, 0, -20, 1}, {-30, 0, 20, 1}, {40, 0, 20, 1}}}, {10, 10, 10, 1}},
      {"ground, sun", {{{-30, 0, -20, 1}, {-30, 0, 20, 1}, {40, 0, 20, 1}}}, {0.3f, 0.8f, -0.5f, 0}},
      {"sloped plane", {{{0, 1, 0, 1}, {0, 2, 4, 1}, {3, 0.5f, 0, 1}}}, {-4, 9, 2, 1}},
  };
  TVector4f points[] = {{1, 2, 3, 1}, {-2.5f, 0.4f, 1, 1}, {0, 3, -1.5f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TMatrix4f m = ShadowMatrix(c.plane, c.light);
    TVector4f plane = PlaneFromPoints(c.plane[0], c.plane[1], c.plane[2]);
    for (const TVector4f& p : points) {
      TVector4f s = Apply(m, p);
      EXPECT_NEAR(PlaneValue(plane, s), 0, 1e-4);
      // The shadow, the point and the light lie on one ray: the direction
      // from the point to its shadow is parallel to the light direction.
      float lx = c.light.x - c.light.w * p.x, ly = c.light.y - c.light.w * p.y, lz = c.light.z - c.light.w * p.z;
      float dx = s.x - p.x, dy = s.y - p.y, dz = s.z - p.z;
      float scale = std::sqrt(lx * lx + ly * ly + lz * lz) * std::sqrt(dx * dx + dy * dy + dz * dz);
      EXPECT_NEAR((ly * dz - lz * dy) / scale, 0, 1e-5);
      EXPECT_NEAR((lz * dx - lx * dz) / scale, 0, 1e-5);
      EXPECT_NEAR((lx * dy - ly * dx) / scale, 0, 1e-5);
    }
    // A point on the plane is its own shadow.
    TVector4f on = Apply(m, c.plane[1]);
    EXPECT_NEAR(on.x, c.plane[1].x, 1e-5);
    EXPECT_NEAR(on.y, c.plane[1].y, 1e-5);
    EXPECT_NEAR(on.z, c.plane[1].z, 1e-5);
  }
}

TEST(ShadowMatrix, KnownShadowOnTheGround) {
  // From (10, 10, 10) through (1, 2, 3) the ray reaches y = 0 at s = 1.25.
  TMatrix4f m = ShadowMatrix({{{-30, 0, -20, 1}, {-30, 0, 20, 1}, {40, 0, 20, 1}}}, {10, 10, 10, 1});
  TVector4f s = Apply(m, {1, 2, 3, 1});
  EXPECT_FLOAT_EQ(s.x, -1.25f);
  EXPECT_FLOAT_EQ(s.y, 0);
  EXPECT_FLOAT_EQ(s.z, 1.25f);
  // Column-major: the light's x times the plane's y sits in column 1, row 0.
  EXPECT_FLOAT_EQ(m[1 * 4 + 0], -10);
  EXPECT_FLOAT_EQ(m[0 * 4 + 1], 0);
}

}  // namespace
}  // namespace quintrel
