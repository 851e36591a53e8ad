// Tests of the vector, plane-frame and 2D routines.
#include "core/Vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace quintrel {
namespace {

constexpr double kPi = std::numbers::pi;

void ExpectNear(const TPoint3D& actual, const TPoint3D& expected, double tolerance = 1e-12) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Normalize, ScalesToUnitLengthAndZeroesTinyComponents) {
  struct Case {
    TPoint3D in, out;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 0}},        // no direction: left alone, no NaN
      {{1, 1e-9, 0}, {1, 0, 0}},     // tiny after scaling: exactly 0
      {{3, 4, 0}, {0.6, 0.8, 0}},
      {{0, 0, -2}, {0, 0, -1}},
      {{1e-9, 0, 0}, {1, 0, 0}},     // short vectors still normalise
  };
  for (const Case& c : cases) {
    TPoint3D v = c.in;
    Normalize(v);
    EXPECT_EQ(v, c.out) << c.in.x << ", " << c.in.y << ", " << c.in.z;
  }
}

TEST(Vector, CrossIsRightHandedAndOrthogonal) {
  EXPECT_EQ(Cross({1, 0, 0}, {0, 1, 0}), (TPoint3D{0, 0, 1}));
  EXPECT_EQ(Cross({0, 1, 0}, {0, 0, 1}), (TPoint3D{1, 0, 0}));
  TPoint3D a{1.5, -2, 0.25}, b{-3, 0.5, 4};
  TPoint3D c = Cross(a, b);
  EXPECT_NEAR(Dot(c, a), 0, 1e-12);
  EXPECT_NEAR(Dot(c, b), 0, 1e-12);
  EXPECT_EQ(Cross(b, a), -c);
}

TEST(Vector, AngleConversionsUseTheProgramsFactors) {
  // The factors are reciprocal to working precision but deliberately not pi/180.
  for (double degrees : {0.0, 1.0, 45.0, -90.0, 359.5}) EXPECT_NEAR(RadToDeg(DegToRad(degrees)), degrees, 1e-12);
  EXPECT_EQ(DegToRad(180), 180 * 0.0174532925208822236);
  EXPECT_NEAR(DegToRad(180), kPi, 1e-8);
  EXPECT_NE(DegToRad(180), kPi);
}

TEST(PlaneFrame, AxisAlignedPlanesGetExactAxes) {
  struct Case {
    const char* name;
    TPoint3D p1, p2, p3;
    TPoint3D n, u;
  } cases[] = {
      // A wall across the length (plane x = 2): U runs up.
      {"x = 2", {2, 0, 0}, {2, 1, 0}, {2, 0, 1}, {1, 0, 0}, {0, 1, 0}},
      // Rounding noise far below the zeroing threshold vanishes.
      {"x = 2 noisy", {2, 0, 0}, {2 + 1e-13, 1, 0}, {2 - 1e-13, 0, 1}, {1, 0, 0}, {0, 1, 0}},
      // The ground (plane y = 0), normal up: U along -x.
      {"y = 0", {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}},
      // The reference axis along the normal leaves no in-plane axis.
      {"z = 3", {0, 0, 3}, {1, 0, 3}, {0, 1, 3}, {0, 0, 1}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TFrame f;
    BuildPlaneFrame(f, c.p1, c.p2, c.p3, {0, 0, 1});
    EXPECT_EQ(f.N, c.n);
    EXPECT_EQ(f.U, c.u);
    EXPECT_EQ(f.V, (TPoint3D{0, 0, 1}));
    EXPECT_EQ(f.Origin, c.p1);
  }
}

TEST(PlaneFrame, TiltedPlaneInvariants) {
  TPoint3D p[] = {{0.3, 1.2, -0.7}, {4.1, 2.5, 0.2}, {1.0, 3.9, 2.6}};
  TPoint3D centre{1.8, 2.5, 0.7};
  TFrame f;
  BuildPlaneFrame(f, p[0], p[1], p[2], {0, 0, 1}, centre);
  EXPECT_EQ(f.Origin, centre);
  EXPECT_NEAR(Length(f.N), 1, 1e-12);
  EXPECT_NEAR(Length(f.U), 1, 1e-12);
  EXPECT_NEAR(Dot(f.N, f.U), 0, 1e-12);
  EXPECT_NEAR(Dot(f.V, f.U), 0, 1e-12);
  // Counter-clockwise corners face the normal.
  EXPECT_GT(Dot(f.N, Cross(p[1] - p[0], p[2] - p[0])), 0);
  // (N, D) is the plane equation of the corners, not of a scaled copy.
  for (const TPoint3D& q : p) EXPECT_NEAR(Dot(f.N, q) + f.D, 0, 1e-12);
}

TEST(PlaneFrame, CollinearPointsGiveNoNormal) {
  TFrame f;
  f.N = {9, 9, 9};
  BuildPlaneFrame(f, {0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 0, 1});
  EXPECT_EQ(f.N, (TPoint3D{0, 0, 0}));
  EXPECT_EQ(f.U, (TPoint3D{0, 0, 0}));
  EXPECT_EQ(f.D, 0);
}

TEST(PlaneFrame, ClearKeepsTheAxes) {
  TFrame f;
  BuildPlaneFrame(f, {2, 0, 0}, {2, 1, 0}, {2, 0, 1}, {0, 0, 1}, {2, 0.5, 0.5});
  ClearPlaneFrame(f);
  EXPECT_EQ(f.Origin, (TPoint3D{0, 0, 0}));
  EXPECT_EQ(f.N, (TPoint3D{0, 0, 0}));
  EXPECT_EQ(f.D, 0);
  EXPECT_EQ(f.V, (TPoint3D{0, 0, 1}));
  EXPECT_EQ(f.U, (TPoint3D{0, 1, 0}));
}

TEST(IntersectLinePlane, MeetsThePlaneOnTheWholeLine) {
  TFrame ground;
  ground.Origin = {5, 0, 5};
  ground.N = {0, 1, 0};
  struct Case {
    TPoint3D a, b, hit;
  } cases[] = {
      {{1, 3, 2}, {1, 1, 2}, {1, 0, 2}},      // straight down, beyond b
      {{0, 2, 0}, {1, 1, 1}, {2, 0, 2}},      // oblique
      {{0, -2, 0}, {0, -1, 0}, {0, 0, 0}},    // from below, the line not the segment
  };
  for (const Case& c : cases) {
    TPoint3D out;
    ASSERT_TRUE(IntersectLinePlane(c.a, c.b, ground, out));
    ExpectNear(out, c.hit);
  }
  TPoint3D out{7, 7, 7};
  EXPECT_FALSE(IntersectLinePlane({0, 1, 0}, {3, 1, 2}, ground, out));  // parallel
  EXPECT_FALSE(IntersectLinePlane({0, 1, 0}, {0, 1, 0}, ground, out));  // no line
  EXPECT_EQ(out, (TPoint3D{7, 7, 7}));
}

TEST(LineDistance, SignedByTheSideOfTheLine) {
  struct Case {
    double x1, y1, x2, y2, px, py, distance;
  } cases[] = {
      {0, 0, 1, 0, 0.5, 1, 1},       // left of the direction: positive
      {0, 0, 1, 0, 7, -2, -2},       // right, and beyond the segment
      {0, 0, 3, 4, 4, -3, -5},
      {1, 1, 1, 1, 5, 5, 1e10},      // coincident line points
      {1, 1, 1 + 9e-6, 1 - 9e-6, 5, 5, 1e10},
  };
  for (const Case& c : cases) EXPECT_NEAR(LineDistance(c.x1, c.y1, c.x2, c.y2, c.px, c.py), c.distance, 1e-12);
  // One axis above the threshold is still a line.
  EXPECT_NEAR(LineDistance(0, 0, 2e-5, 0, 0, 1), 1, 1e-12);
}

TEST(InRect, IncludesTheEdges) {
  TRect2D r{-1, 2, 3, 4};
  EXPECT_TRUE(InRect(r, {0, 3}));
  EXPECT_TRUE(InRect(r, {-1, 2}));
  EXPECT_TRUE(InRect(r, {3, 4}));
  EXPECT_FALSE(InRect(r, {3.0001, 3}));
  EXPECT_FALSE(InRect(r, {0, 1.9999}));
}

TEST(Bearing, QuadrantsFromPlusYClockwise) {
  struct Case {
    double x1, y1, angle, length;
  } cases[] = {
      {0, 1, 0, 1},
      {1, 0, kPi / 2, 1},
      {0, -1, kPi, 1},
      {-1, 0, 3 * kPi / 2, 1},
      {1, 1, kPi / 4, std::sqrt(2.0)},
      {1, -1, 3 * kPi / 4, std::sqrt(2.0)},
      {-1, -1, 5 * kPi / 4, std::sqrt(2.0)},
      {-3, 4, 2 * kPi - std::atan(0.75), 5},
  };
  for (const Case& c : cases) {
    double angle = -1, length = -1;
    Bearing(c.x1, c.y1, 0, 0, angle, length);
    EXPECT_NEAR(angle, c.angle, 1e-12) << c.x1 << ", " << c.y1;
    EXPECT_NEAR(length, c.length, 1e-12);
    // Shifting both points changes nothing; BearingAngle runs from a to b.
    double shifted = -1;
    Bearing(c.x1 + 10, c.y1 - 5, 10, -5, shifted, length);
    EXPECT_NEAR(shifted, c.angle, 1e-12);
    EXPECT_NEAR(BearingAngle({10, -5}, {c.x1 + 10, c.y1 - 5}), c.angle, 1e-12);
  }
}

}  // namespace
}  // namespace quintrel
