// Tests of the keyed store of handle values and of the decimal length steps.
#include "model/Parameters.h"
#include "model/Units.h"

#include <gtest/gtest.h>

namespace quintrel {
namespace {

// Set updates a record whose kind and index both match and keeps its position. The second Set on
// (kRailingHandle, 3) leaves two records, with the first still at index 0 holding 2.5. Find needs
// both parts of the key to match, so index 4 or a kind never stored gives null.
TEST(ParametersTest, SetTwiceKeepsOneRecordWithTheSecondValue) {
  TBTLParameters store;
  store.Set(kRailingHandle, 3, 1.5);
  store.Set(kMainBeamHandleA, 0, 7.0);
  store.Set(kRailingHandle, 3, 2.5);
  ASSERT_EQ(store.Count(), 2);
  ASSERT_NE(store.Find(kRailingHandle, 3), nullptr);
  EXPECT_EQ(store.Find(kRailingHandle, 3)->Value, 2.5);
  EXPECT_EQ(store.Get(0)->Kind, kRailingHandle);  // updated in place, order kept
  EXPECT_EQ(store.Find(kRailingHandle, 4), nullptr);
  EXPECT_EQ(store.Find(kMainBeamHandleB, 0), nullptr);
}

// Append adds a record without looking for a match, so two records can share one key. Find and Set
// then reach only the first one, at index 0, which becomes 3.0 while index 1 keeps 2.0. After
// Clear, Count is 0 and both Get and Find return null.
TEST(ParametersTest, AppendKeepsDuplicatesInOrderAndFindSeesTheFirst) {
  TBTLParameters store;
  store.Append(kMainBeamHandleB, 0, 1.0);
  store.Append(kMainBeamHandleB, 0, 2.0);
  ASSERT_EQ(store.Count(), 2);
  EXPECT_EQ(store.Find(kMainBeamHandleB, 0), store.Get(0));
  store.Set(kMainBeamHandleB, 0, 3.0);
  EXPECT_EQ(store.Get(0)->Value, 3.0);
  EXPECT_EQ(store.Get(1)->Value, 2.0);
  store.Clear();
  EXPECT_EQ(store.Count(), 0);
  EXPECT_EQ(store.Get(0), nullptr);
  EXPECT_EQ(store.Find(kMainBeamHandleB, 0), nullptr);
}

TEST(UnitsTest, CentimetreStepsIgnoreBinaryNoise) {
  struct Case {
    double metres;
    std::int64_t whole, rounded;
  } cases[] = {
      {5.32, 532, 532},   {5.33, 533, 533},  {0.29, 29, 29},     {1.15, 115, 115},   {4.35, 435, 435},
      {-0.29, -29, -29},  {0.125, 12, 13},   {-0.125, -12, -12}, {0.00499, 0, 0},  {2.999999, 299, 300},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WholeCentimetres(c.metres), c.whole) << c.metres;
    EXPECT_EQ(RoundedCentimetres(c.metres), c.rounded) << c.metres;
  }
  EXPECT_EQ(RoundedMillimetres(2.05), 2050);
  // EXPECT_EQ compares exactly, so DecimalMetres must snap 3.4 - 0.2 to the decimal 3.2 and not
  // keep the subtraction's rounding error.
  EXPECT_EQ(DecimalMetres(3.4 - 0.2), 3.2);
  EXPECT_EQ(DecimalMetres(3.3 - 0.35), 2.95);
}

}  // namespace
}  // namespace quintrel
