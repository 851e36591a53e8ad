// Tests of the interpolating B-spline through its invariants.
#include "geometry/Splines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace quintrel {
namespace {

// Evaluates the solved curve at t. A failure is recorded as a non-fatal expectation tagged with t,
// and the untouched default TSPoint is returned so the calling test can go on.
TSPoint At(const TSplines& s, double t) {
  TSPoint p;
  EXPECT_TRUE(s.Evaluate(t, p)) << t;
  return p;
}

// Points are added in vector order, and that order matters: after Solve the k-th point sits at
// parameter k/(n-1).
void Fill(TSplines& s, const std::vector<TSPoint>& points) {
  for (const TSPoint& p : points) s.AddPoint(p.x, p.y);
}

TEST(Splines, PassesThroughEveryDataPoint) {
  const std::vector<std::vector<TSPoint>> sets = {
      {{0, 0}, {1, 2}, {2, 1}},
      {{0, 2.5}, {1.1, 2.72}, {2.2, 2.44}, {3.6, 2.2}},  // an S-shaped roof line
      {{0, 0}, {0.5, 3}, {1, -1}, {4, 0}, {4.5, 7}, {6, 6}},
      {{0, 0}, {1, 1}, {1, 1}, {2, 0}},                    // one repeated point is fine
  };
  for (const auto& points : sets) {
    TSplines s;
    Fill(s, points);
    ASSERT_TRUE(s.Solve());
    const int n = static_cast<int>(points.size());
    // A curve through n data points has n + 2 control points. For example, the first set has 3
    // points and gives 5.
    ASSERT_EQ(s.Control.size(), static_cast<size_t>(n + 2));
    for (int k = 0; k < n; ++k) {
      // The parameters are spread by index, not by distance. For n = 4 they are 0, 1/3, 2/3 and 1,
      // so a repeated point just gets its own parameter.
      TSPoint p = At(s, static_cast<double>(k) / (n - 1));
      EXPECT_NEAR(p.x, points[k].x, 1e-12) << "point " << k << " of " << n;
      EXPECT_NEAR(p.y, points[k].y, 1e-12) << "point " << k << " of " << n;
    }
  }
}

TEST(Splines, EvenlySpacedCollinearPointsGiveTheLine) {
  TSplines s;
  // The points are evenly spaced on y = 2x - 1, so with parameter spacing 1/2 the curve is x = 1 +
  // 2t: t = 0.5 gives (2, 3), and every sample must lie on the line.
  Fill(s, {{1, 1}, {2, 3}, {3, 5}});
  ASSERT_TRUE(s.Solve());
  TSPoint middle = At(s, 0.5);
  EXPECT_NEAR(middle.x, 2, 1e-12);
  EXPECT_NEAR(middle.y, 3, 1e-12);
  for (double t = 0; t <= 1; t += 0.05) {
    TSPoint p = At(s, t);
    EXPECT_NEAR(p.x, 1 + 2 * t, 1e-12);
    EXPECT_NEAR(p.y, 2 * p.x - 1, 1e-12);
  }
}

// A failed Solve leaves Control empty, and Evaluate then refuses every t. The cases are fewer than
// three points, all points equal, and three nearly equal points in a row.
TEST(Splines, SolveFailures) {
  struct Case {
    const char* name;
    std::vector<TSPoint> points;
  } cases[] = {
      {"empty", {}},
      {"two points", {{0, 0}, {1, 1}}},
      {"three identical points", {{2, 2}, {2, 2}, {2, 2}}},
      {"three coincident inside", {{0, 0}, {1, 1}, {1, 1 + 1e-9}, {1, 1}, {3, 0}}},
  };
  for (const Case& c : cases) {
    TSplines s;
    Fill(s, c.points);
    EXPECT_FALSE(s.Solve()) << c.name;
    EXPECT_TRUE(s.Control.empty()) << c.name;
    TSPoint p;
    EXPECT_FALSE(s.Evaluate(0.5, p)) << c.name;
  }
}

TEST(Splines, EvaluateOnlyOnTheSolvedCurve) {
  TSplines s;
  Fill(s, {{0, 0}, {1, 1}, {2, 0}, {3, 1}});
  TSPoint p;
  EXPECT_FALSE(s.Evaluate(0.5, p));  // not solved yet
  ASSERT_TRUE(s.Solve());
  // Only t in [0, 1] is accepted once the curve is solved. NaN is rejected as well, together with
  // values far outside the range.
  for (double t : {-0.01, 1.01, -5.0, 1e300, std::numeric_limits<double>::quiet_NaN()})
    EXPECT_FALSE(s.Evaluate(t, p)) << t;
  // A point added after solving invalidates the curve until the next Solve.
  s.AddPoint(4, 0);
  // Adding a point invalidates the curve until the next Solve.
  EXPECT_FALSE(s.Evaluate(0.5, p));
  ASSERT_TRUE(s.Solve());
  // t = 1 now belongs to the newly added fifth point (4, 0).
  EXPECT_NEAR(At(s, 1).x, 4, 1e-12);

  // Data that no longer solves drops the old curve.
  s.AddPoint(4, 0);
  // With the earlier (4, 0), three equal points now follow each other, so Solve fails as in
  // SolveFailures and the previous curve is dropped too.
  s.AddPoint(4, 0);
  EXPECT_FALSE(s.Solve());
  EXPECT_FALSE(s.Evaluate(0.5, p));

  // Clear removes the data points and the control points.
  s.Clear();
  EXPECT_EQ(s.Count(), 0);
  EXPECT_TRUE(s.Control.empty());
  EXPECT_FALSE(s.Evaluate(0.5, p));
}

TEST(Splines, PointAtXFindsTheCurveAtX) {
  TSplines s;
  Fill(s, {{0, 2.5}, {1.1, 2.72}, {2.2, 2.44}, {3.6, 2.2}});
  ASSERT_TRUE(s.Solve());
  for (double x = 0; x <= 3.6; x += 0.1) {
    // PointAtX searches the curve for the point whose x is closest, so x is only matched within
    // 0.005, not exactly.
    TSPoint p = s.PointAtX(x);
    EXPECT_LE(std::fabs(p.x - x), 0.005) << x;
  }
  // At a data point's x the height is (nearly) the data point's.
  EXPECT_NEAR(s.PointAtX(1.1).y, 2.72, 0.01);
  // Outside the curve the ends are returned.
  TSPoint left = s.PointAtX(-3);
  EXPECT_NEAR(left.x, 0, 0.005);
  EXPECT_NEAR(left.y, 2.5, 0.005);
  TSPoint right = s.PointAtX(10);
  EXPECT_NEAR(right.x, 3.6, 0.005);
  EXPECT_NEAR(right.y, 2.2, 0.005);
}

TEST(Splines, PointAtXOnACurveRunningTowardsMinusX) {
  TSplines s;
  Fill(s, {{3, 0}, {2, 1}, {1, 1.5}, {0, 1.6}});
  ASSERT_TRUE(s.Solve());
  for (double x : {-1.0, 0.3, 1.5, 2.9, 5.0}) {
    TSPoint p = s.PointAtX(x);
    // The expected x is clamped to the curve's range [0, 3]. For example, -1 expects 0 and 5
    // expects 3, even though x falls along the curve.
    EXPECT_LE(std::fabs(p.x - std::fmin(std::fmax(x, 0.0), 3.0)), 0.005) << x;
  }
}

TEST(Splines, PointAtXOfAnUnsolvedSplineIsTheOrigin) {
  TSplines s;
  s.AddPoint(1, 1);
  // Without a successful Solve, PointAtX returns the default point (0, 0).
  TSPoint p = s.PointAtX(1);
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, 0);
}

}  // namespace
}  // namespace quintrel
