// Tests of the carport's shared quantities: the post rule, the overhang, the
// module row and its origin, the tape marks and the type change.
#include "model/Shed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShedChecks.h"
#include "model/RailingManager.h"

namespace quintrel {
namespace {

using testing::SelectModel;
using testing::TestColors;

std::vector<double> Marks(const TTapeRuler& tape) {
  std::vector<double> out;
  for (int i = 0; i < tape.Count(); ++i) out.push_back(tape.Mark(i));
  return out;
}

TEST(ShedTest, StartsAsFreestandingWithTwoPosts) {
  TBTLShed shed("Wiata", &TestColors());
  EXPECT_EQ(shed.TypeCode, "T2");
  EXPECT_EQ(shed.Name, "Carport W4");
  EXPECT_EQ(shed.SideOverhang, 250);
  // The parameter table's two-post start-up state holds until a post count
  // is entered.
  EXPECT_EQ(shed.EffectivePosts, 2);
  EXPECT_EQ(shed.AutoPosts, 0);
  EXPECT_GT(shed.Geometry.Elements.Count(), 0);
}

struct PostCase {
  const char* name;
  int variant;
  double width, length;
  bool autoPosts, twoPostDefault;
  int postCount;  // used when neither of the above
  std::vector<double> expected;
};

class PostRuleTest : public ::testing::TestWithParam<PostCase> {};

TEST_P(PostRuleTest, Positions) {
  const PostCase& c = GetParam();
  TBTLShed shed("Wiata", &TestColors());
  shed.TypeCode = "T2";
  shed.Model2 = c.variant == 2;
  shed.Model3 = c.variant == 3;
  shed.Width = c.width;
  shed.Length = c.length;
  shed.AutoPosts = c.autoPosts;
  shed.TwoPostDefault = c.twoPostDefault;
  shed.PostCount = c.postCount;
  shed.Regenerate();
  ASSERT_EQ(shed.PostPositions.size(), c.expected.size());
  EXPECT_EQ(shed.EffectivePosts, static_cast<int>(c.expected.size()));
  for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_DOUBLE_EQ(shed.PostPositions[i], c.expected[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Rule, PostRuleTest,
    ::testing::Values(
        // Area 18.1: 3 posts, H = 0.97.
        PostCase{"Auto3", 1, 3.4, 5.32, true, false, 0, {0.72, 2.66, 4.60}},
        // Right after a type change: two posts with the shorter end room.
        PostCase{"TwoPostDefault", 1, 3.4, 5.32, true, true, 0, {1.06, 4.26}},
        // Area 36: 5 posts would stand 1.22 apart, so four.
        PostCase{"Area36", 1, 6.0, 6.0, true, false, 0, {0.6, 2.2, 3.8, 5.4}},
        // 301 cm: odd, so every post after the first moves on 0.01; the
        // first lies at 0.635, which rounds up.
        PostCase{"Odd301", 1, 3.4, 3.01, true, false, 0, {0.64, 2.39}},
        PostCase{"Even402", 1, 3.4, 4.02, true, false, 0, {0.85, 3.17}},
        PostCase{"Odd435", 1, 3.4, 4.35, true, false, 0, {0.60, 2.19, 3.77}},
        // F = 6.8 / 5.44 is 1.25 exactly; in binary it is 1.2499999...
        PostCase{"DecimalFloor", 1, 2.0, 6.8, true, false, 0, {0.90, 3.40, 5.90}},
        // Second model: 3 m steps, 1 m end room, 2 cm reserve.
        PostCase{"Variant2", 2, 3.3, 5.62, true, false, 0, {1.16, 4.46}},
        // Third model with two posts: the fixed step of 3.2.
        PostCase{"Variant3Two", 3, 3.3, 5.32, true, false, 0, {1.06, 4.26}},
        // ... but not where the length cannot hold it: 3.2 m on a 3 m
        // carport would stand both posts outside.
        PostCase{"Variant3TwoShort", 3, 3.3, 3.0, true, false, 0, {0.63, 2.37}},
        // A typed count is kept within 2 .. MaxPosts + 2.
        PostCase{"TypedTooMany", 1, 3.4, 5.32, false, false, 40, {0.42, 1.54, 2.66, 3.78, 4.90}}),
    [](const ::testing::TestParamInfo<PostCase>& info) { return info.param.name; });

TEST(ShedTest, PostRuleDerivedFields) {
  TBTLShed shed("Wiata", &TestColors());
  shed.Model2 = 0;
  shed.AutoPosts = 1;
  shed.TwoPostDefault = 0;
  shed.Regenerate();
  EXPECT_EQ(shed.MaxPosts, 3);
  EXPECT_DOUBLE_EQ(shed.PostSpacing, 1.9);
  EXPECT_EQ(shed.PostCount, 3);
}

TEST(ShedTest, ShiftedPostIsClampedAndShiftRewritten) {
  TBTLShed shed("Wiata", &TestColors());
  shed.Model2 = 0;
  shed.AutoPosts = 1;
  shed.TwoPostDefault = 0;
  shed.PostShift[0] = -0.67;  // would stand 0.05 from the front end
  shed.PostShift[2] = 0.9;    // would stand 0.2 behind the back end
  shed.Regenerate();
  EXPECT_DOUBLE_EQ(shed.PostPosition(0), 0.1);
  EXPECT_DOUBLE_EQ(shed.PostShift[0], -0.62);
  EXPECT_DOUBLE_EQ(shed.PostPosition(2), 5.22);
  EXPECT_DOUBLE_EQ(shed.PostShift[2], 0.62);
}

TEST(ShedTest, OverhangByTypeAndVariant) {
  struct Case {
    const char* code;
    double overhang;
  } cases[] = {{"P1", 250}, {"P2", 350}, {"P3", 250}, {"W3", 250}, {"W4", 250},
               {"W5", 250}, {"M5", 250}, {"M6", 220}, {"M7", 220}};
  TBTLShed shed("Wiata", &TestColors());
  for (const Case& c : cases) {
    for (const TModelInfo& m : kModels)
      if (std::string(m.Code) == c.code) SelectModel(shed, m);
    EXPECT_EQ(shed.SideOverhang, c.overhang) << c.code;
  }
}

TEST(ShedTest, ModularRowIsCentred) {
  TBTLShed shed("Wiata", &TestColors());
  shed.Model2 = 1;
  shed.SetType("T3", {.Fields = TypeFields::Reset});
  shed.Width = 3.3;
  shed.ModuleCount = 3;
  shed.Regenerate();
  EXPECT_EQ(shed.SideOverhang, 220);
  EXPECT_DOUBLE_EQ(shed.ModulePitch(), 3.08);
  EXPECT_DOUBLE_EQ(shed.TotalWidth, 9.68);
  EXPECT_DOUBLE_EQ(shed.Origin.Across, -3.19);
  EXPECT_DOUBLE_EQ(shed.PostLineZ(0), -4.62);
  EXPECT_DOUBLE_EQ(shed.PostLineZ(3), 4.62);
  EXPECT_DOUBLE_EQ(shed.ModuleStart(0), -4.84);
  EXPECT_DOUBLE_EQ(shed.ModuleStart(2) + shed.ModuleWidth(2), 4.84);
  EXPECT_DOUBLE_EQ(shed.ModuleWidth(1), 3.08);
  // Across marks from the first roof edge, largest first.
  std::vector<double> expected{9.68, 9.46, 6.38, 3.3, 0.22, 0};
  EXPECT_EQ(Marks(shed.Tapes[0]), expected);
}

TEST(ShedTest, DimensionMarksOfTheOtherTypes) {
  TBTLShed shed("Wiata", &TestColors());
  shed.Width = 3.4;
  shed.Regenerate();
  EXPECT_EQ(Marks(shed.Tapes[0]), (std::vector<double>{3.15, 0.25, 0}));

  shed.Model2 = 0;
  shed.SetType("T1", {.Fields = TypeFields::Reset});
  shed.Regenerate();
  // Width 3.45, front line at the wall offset 3.2.
  EXPECT_EQ(Marks(shed.Tapes[0]), (std::vector<double>{3.2, 0}));
  shed.SetPostsByWall(true);
  shed.RearOffset = 0.4;
  shed.Regenerate();
  EXPECT_EQ(Marks(shed.Tapes[0]), (std::vector<double>{3.2, 0.4, 0}));
}

TEST(ShedTest, SwitchedOnWingIsMarkedAtItsOuterEdge) {
  TBTLShed shed("Wiata", &TestColors());
  shed.Model2 = 0;
  shed.SetType("T2", {.Fields = TypeFields::Reset});
  shed.Width = 3.4;
  shed.Regenerate();
  ASSERT_NE(shed.AddOns, nullptr);
  // Across at post 0 from the far line inwards: centred at 0.87, reaching
  // in to 0.32, which is 2.02 from the first roof edge at -1.7.
  ASSERT_TRUE(shed.AddOns->SwitchNamed("F2VA0", TAddOnPanel::SidesParts));
  EXPECT_EQ(Marks(shed.Tapes[0]), (std::vector<double>{3.15, 2.02, 0.25, 0}));
}

TEST(ShedTest, TypeChangeWithoutResetKeepsDimensions) {
  TBTLShed shed("Wiata", &TestColors());
  shed.Width = 4.1;
  shed.Length = 6.3;
  shed.WallOffset = 1.0;
  shed.RearOffset = 0.5;
  shed.WingWidth = 2.0;
  shed.Covering = 2;
  shed.Model2 = 0;
  shed.SetType("T2", {.Fields = TypeFields::Keep});
  EXPECT_DOUBLE_EQ(shed.Width, 4.1);
  EXPECT_DOUBLE_EQ(shed.Length, 6.3);
  EXPECT_DOUBLE_EQ(shed.WallOffset, 3.85);
  EXPECT_DOUBLE_EQ(shed.RearOffset, 0);
  EXPECT_DOUBLE_EQ(shed.WingWidth, 1.1);
  EXPECT_EQ(shed.Covering, 1);
}

TEST(ShedTest, TypeChangeReadsTheModel2Byte) {
  TBTLShed shed("Wiata", &TestColors());
  shed.Model2 = 1;
  shed.SetType("T1", {.Fields = TypeFields::Reset, .Model3 = true});
  EXPECT_EQ(shed.Variant(), 3);
  EXPECT_DOUBLE_EQ(shed.Height2, 3.0);
  EXPECT_DOUBLE_EQ(shed.WallOffset, 3.05);
  shed.Model2 = 0;
  shed.SetType("T1", {.Fields = TypeFields::Reset, .Model3 = true});
  EXPECT_DOUBLE_EQ(shed.Height2, 2.9);
  EXPECT_DOUBLE_EQ(shed.WallOffset, 3.15);
}

TEST(ShedTest, TapeMarksSortLargestFirstAndStable) {
  TTapeRuler tape;
  for (double m : {2.0, 5.5, 0.0, 5.5}) tape.AddMark(m);
  tape.SortMarks();
  EXPECT_EQ(Marks(tape), (std::vector<double>{5.5, 5.5, 2.0, 0.0}));
}

}  // namespace
}  // namespace quintrel
