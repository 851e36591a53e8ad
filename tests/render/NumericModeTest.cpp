// The floating-point set-up after context creation and the numeric test.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "render/NumericMode.h"

namespace quintrel {
namespace {

TEST(NumericModeTest, ModesMaskExceptionsAndNeverPretendToLowerPrecision) {
  struct Case {
    int mode;
    bool masked, reduced;
  };
  // Only mode 3 asks for lower precision; modes 0 and 7 mask nothing.
  const Case cases[] = {{1, true, false}, {2, true, false}, {3, true, true},
                        {4, true, false}, {0, false, false}, {7, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    const TNumericModeResult result = ApplyNumericMode(c.mode);
    EXPECT_EQ(result.Mode, c.mode);
    EXPECT_EQ(result.ExceptionsMasked, c.masked);
    EXPECT_EQ(result.ReducedPrecisionRequested, c.reduced);
    // Precision is never changed, so the numeric test passes after every mode.
    EXPECT_FALSE(result.PrecisionChanged);
    EXPECT_FALSE(result.Note.empty());
    // Whatever the mode, doubles keep their precision here.
    EXPECT_TRUE(RunNumericTest().Passed);
  }
  EXPECT_NE(ApplyNumericMode(3).Note.find("cannot be lowered"), std::string::npos);
}

TEST(NumericModeTest, MaskingClearsPendingExceptionsAndTraps) {
  // Because the values are volatile, the division happens at run time and really sets the
  // division-by-zero flag.
  volatile double zero = 0;
  volatile double quotient = 1 / zero;  // raises the division flag, masked
  EXPECT_TRUE(std::isinf(quotient));
  ApplyNumericMode(2);
  // Mode 2 clears pending flags; fegetexcept, a glibc function, returning 0 shows that no
  // exception traps are enabled.
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
#if defined(__GLIBC__)
  EXPECT_EQ(fegetexcept(), 0);
#endif
}

TEST(NumericModeTest, TestComputesTheExpectedRoot) {
  const TNumericTestResult result = RunNumericTest();
  // The root must match to 1e-13, and the reported deviation must stay within 1e-10.
  EXPECT_NEAR(result.Value, 3.59955552811733, 1e-13);
  EXPECT_LE(result.Deviation, 1e-10);
  EXPECT_TRUE(result.Passed);
}

}  // namespace
}  // namespace quintrel
