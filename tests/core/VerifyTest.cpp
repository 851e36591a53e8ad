// The always-on check: a holding condition is evaluated once and lets the
// program go on; a broken one stops it with the condition and the place, also
// in a build that leaves assert() out.
#ifndef NDEBUG
#define NDEBUG
#endif
#include "core/Verify.h"

#include <gtest/gtest.h>

#include <iterator>

namespace quintrel {
namespace {

TEST(Verify, AHoldingConditionIsEvaluatedOnce) {
  int evaluated = 0;
  QUINTREL_VERIFY(++evaluated == 1);
  EXPECT_EQ(evaluated, 1);
}

TEST(VerifyDeathTest, ABrokenConditionStopsTheProgramNamingItAndItsPlace) {
  const int slots[3] = {1, 2, 3};
  const int index = 3;
  EXPECT_DEATH(QUINTREL_VERIFY(index < static_cast<int>(std::size(slots))),
               "Internal check failed: index < static_cast<int>\\(std::size\\(slots\\)\\) \\(.*VerifyTest\\.cpp:[0-9]+");
}

}  // namespace
}  // namespace quintrel
