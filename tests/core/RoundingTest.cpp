// Tests of the rounding conventions.
#include "core/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quintrel {
namespace {

TEST(RoundHalfUp, HalvesGoTowardsPlusInfinity) {
  struct Case {
    double in, out;
  } cases[] = {
      {2.5, 3}, {-2.5, -2}, {2.49, 2}, {-2.51, -3}, {0.5, 1}, {-0.5, 0}, {7, 7}, {-7, -7},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundHalfUp(c.in), c.out) << c.in;
}

TEST(Snap, NearestMultipleHalvesUp) {
  struct Case {
    double x, step, out;
  } cases[] = {
      {7.4, 0.5, 7.5},
      {7.2, 0.5, 7.0},
      {7.25, 0.5, 7.5},     // a half step goes up
      {-7.25, 0.5, -7.0},   // also below zero
      {-7.3, 0.5, -7.5},
      {2345, 10, 2350},
      {2344.9, 10, 2340},
      {3.3, 0, 3.3},        // no step: unchanged
      {-0.1234, 0, -0.1234},
  };
  for (const Case& c : cases) EXPECT_NEAR(Snap(c.x, c.step), c.out, 1e-12) << c.x << " by " << c.step;
  EXPECT_EQ(Snap(3.3, 0), 3.3);
}

TEST(RoundDecimals, GivesTheValueTheTextShows) {
  struct Case {
    double x;
    int n;
    double out;
  } cases[] = {
      {3.4499999999, 2, 3.45},
      {0.1 + 0.2, 2, 0.3},     // exactly the double nearest 0.3
      {1.005, 2, 1.0},         // the stored binary value is below 1.005
      {-2.345, 1, -2.3},
      {2.675, 0, 2.675},       // n = 0: untouched
      {2.675, -3, 2.675},
      {123456.789, 1, 123456.8},
      {1e22, 2, 1e22},
      {5e-324, 400, 5e-324},   // more decimals than the text of any double needs
      {-0.001, 2, 0.0},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundDecimals(c.x, c.n), c.out) << c.x << " to " << c.n;
  EXPECT_FALSE(std::signbit(RoundDecimals(-0.001, 2)));
  EXPECT_TRUE(std::isnan(RoundDecimals(std::numeric_limits<double>::quiet_NaN(), 2)));
  EXPECT_EQ(RoundDecimals(std::numeric_limits<double>::infinity(), 2), std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace quintrel
