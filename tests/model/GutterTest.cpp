// Tests of the gutters and downpipes on the switched-on sides.
#include "model/Gutter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ShedChecks.h"
#include "geometry/Guttering.h"
#include "model/Shed.h"

namespace quintrel {
namespace {

using testing::Extent;
using testing::OfKind;
using testing::TBox;
using testing::TestColors;

// Tolerance for coordinates built from sums of decimal dimensions.
constexpr double kTol = 1e-6;

// Gutters are the loft elements painted through the guttering slot. Each one is reduced to its
// bounding box, in the order the geometry holds them.
std::vector<TBox> Gutters(TBTLShed& shed) {
  std::vector<TBox> out;
  const TColorSlot* slot = TestColors().Slot(kGutteringSlot);
  for (TBTLElement3D* e : OfKind(shed.Geometry, TBTLLoft3D::kKind))
    if (static_cast<TBTLLoft3D*>(e)->ColorRef == slot) out.push_back(Extent(*e));
  return out;
}

// Downpipes are the elements of the guttering kind, in geometry order.
std::vector<TBTLGuttering*> Pipes(TBTLShed& shed) {
  std::vector<TBTLGuttering*> out;
  for (TBTLElement3D* e : OfKind(shed.Geometry, TBTLGuttering::kKind)) out.push_back(static_cast<TBTLGuttering*>(e));
  return out;
}

// Model2 is set before the type change because the change loads the chosen model's defaults. The
// width is then fixed at 3.4 so that all variants use the same one.
void Freestanding(TBTLShed& shed, int variant) {
  shed.Model2 = variant == 2;
  shed.SetType("T2", true, variant == 3);
  shed.Width = 3.4;
  shed.SetAutoPosts(true);
}

// With both sides on, a freestanding carport gets one gutter per side, the left at negative z and
// the right at positive z. Each runs the full length, with its rim 0.16 above Height and its bowl
// one gutter radius deep. The distance of the centre from the middle depends on the variant.
TEST(GutterTest, BothSidesOfAFreestandingCarport) {
  struct Case {
    int variant;
    double z;
  } cases[] = {{1, 1.71}, {2, 1.65}, {3, 1.68}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variant);
    TBTLShed shed("Wiata", &TestColors());
    Freestanding(shed, c.variant);
    shed.SetGutterLeft(true);
    shed.SetGutterRight(true);
    shed.Regenerate(1);
    const auto gutters = Gutters(shed);
    ASSERT_EQ(gutters.size(), 2u);
    EXPECT_NEAR((gutters[0].lo.z + gutters[0].hi.z) / 2, -c.z, kTol);
    EXPECT_NEAR((gutters[1].lo.z + gutters[1].hi.z) / 2, c.z, kTol);
    for (const TBox& g : gutters) {
      EXPECT_NEAR(g.lo.x, -shed.Length / 2, kTol);
      EXPECT_NEAR(g.hi.x, shed.Length / 2, kTol);
      // The rim at Height + 0.16, the bowl below it.
      EXPECT_NEAR(g.hi.y, shed.Height + 0.16, kTol);
      EXPECT_NEAR(g.lo.y, shed.Height + 0.16 - kGutterRadius, kTol);
    }
    // Each side also gets a five-point downpipe. It starts 0.1 above the ground at the last post,
    // rises to the rim height and is coloured through the guttering slot.
    const auto pipes = Pipes(shed);
    ASSERT_EQ(pipes.size(), 2u);
    const double x = shed.PostX(shed.EffectivePosts - 1);
    for (TBTLGuttering* p : pipes) {
      ASSERT_EQ(p->Path.Count(), 5);
      EXPECT_DOUBLE_EQ(p->Path.Get(0)->x, x);
      EXPECT_DOUBLE_EQ(p->Path.Get(0)->y, 0.1);
      EXPECT_DOUBLE_EQ(p->Path.Get(4)->y, shed.Height + 0.16);
      EXPECT_DOUBLE_EQ(p->Radius, kDownpipeRadius);
      EXPECT_EQ(p->ColorRef, TestColors().Slot(kGutteringSlot));
      // The lower part runs 0.08 nearer the middle than the gutter.
      EXPECT_NEAR(std::abs(p->Path.Get(4)->z) - std::abs(p->Path.Get(0)->z), 0.08, kTol);
    }
  }
}

// Switching on one side is enough to set Guttering, and only the left, negative-z gutter and its
// pipe appear.
TEST(GutterTest, OneSideOnly) {
  TBTLShed shed("Wiata", &TestColors());
  Freestanding(shed, 1);
  shed.SetGutterLeft(true);
  shed.Regenerate(1);
  EXPECT_TRUE(shed.Guttering);
  ASSERT_EQ(Gutters(shed).size(), 1u);
  EXPECT_LT(Gutters(shed)[0].hi.z, 0);
  ASSERT_EQ(Pipes(shed).size(), 1u);
}

TEST(GutterTest, SemiDetachedFrontGutter) {
  TBTLShed shed("Wiata", &TestColors());
  shed.Model2 = 0;
  shed.SetType("T1", true, false);
  shed.SetGuttering(true);
  shed.Regenerate(1);
  const auto gutters = Gutters(shed);
  ASSERT_EQ(gutters.size(), 1u);
  EXPECT_NEAR((gutters[0].lo.z + gutters[0].hi.z) / 2, shed.Width / 2, kTol);
  EXPECT_NEAR(gutters[0].hi.y, shed.Height + 0.18, kTol);
  const auto pipes = Pipes(shed);
  ASSERT_EQ(pipes.size(), 1u);
  EXPECT_GT(pipes[0]->Path.Get(0)->z, 0);
}

// The front pipe of the semi-detached carport comes down its front post
// line, wherever the posts were moved, with its top under the gutter; the
// second model takes only the top further out.
TEST(GutterTest, SemiDetachedPipeFollowsTheFrontPosts) {
  // The distances are listed per variant. A nonzero wallOffset moves the posts on a 3.4 width to
  // check that the pipe follows them rather than the roof edge.
  struct Case {
    int variant;
    double wallOffset;  // 0: the type change's own (posts under the roof edge)
    double lowerFromPosts;
    double topFromLastLine;
  } cases[] = {{1, 0, 0.18, 0.26}, {1, 2.2, 0.18, 0.26}, {2, 0, 0.12, 0.36},
               {2, 2.4, 0.12, 0.36}, {3, 0, 0.15, 0.23}, {3, 2.5, 0.15, 0.23}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.variant) + " " + std::to_string(c.wallOffset));
    TBTLShed shed("Wiata", &TestColors());
    shed.Model2 = c.variant == 2;
    shed.SetType("T1", true, c.variant == 3);
    if (c.wallOffset > 0) {
      shed.Width = 3.4;
      shed.WallOffset = c.wallOffset;
    }
    shed.SetGuttering(true);
    shed.Regenerate(1);
    const auto pipes = Pipes(shed);
    ASSERT_EQ(pipes.size(), 1u);
    const TBTLGuttering& pipe = *pipes[0];
    ASSERT_EQ(pipe.Path.Count(), 5);
    // The front post line lies at the left edge, -Width/2, moved in by the wall offset.
    const double posts = -shed.Width / 2 + shed.WallOffset;
    for (int i : {0, 1}) EXPECT_NEAR(pipe.Path.Get(i)->z - posts, c.lowerFromPosts, kTol) << i;
    for (int i : {2, 3, 4}) EXPECT_NEAR(pipe.Path.Get(i)->z - shed.PostLineZ(1), c.topFromLastLine, kTol) << i;
  }
}

// The gutters between modules belong to the guttering as a whole: any side
// switched on brings them, in whatever order the sides were switched.
TEST(GutterTest, ModularInnerGuttersWithAnySide) {
  // The steps switch the sides in order. Three modules of the second variant carry two inner
  // gutters whenever a side ends up on, plus one for each side that is on, and one pipe per
  // gutter; with both sides off there are none.
  struct Case {
    const char* steps;  // L/l: left on/off, R/r: right on/off
    int gutters;        // of 3 modules: 2 inner, plus each side
  } cases[] = {{"L", 3}, {"R", 3}, {"LR", 4}, {"LRr", 3}, {"LRl", 3}, {"LRrl", 0}, {"", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    TBTLShed shed("Wiata", &TestColors());
    shed.Model2 = 1;
    shed.SetType("T3", true, false);
    shed.ModuleCount = 3;
    for (const char* s = c.steps; *s; ++s) {
      if (*s == 'L' || *s == 'l') shed.SetGutterLeft(*s == 'L');
      if (*s == 'R' || *s == 'r') shed.SetGutterRight(*s == 'R');
    }
    shed.Regenerate(1);
    EXPECT_EQ(Gutters(shed).size(), static_cast<std::size_t>(c.gutters));
    EXPECT_EQ(Pipes(shed).size(), static_cast<std::size_t>(c.gutters));
  }
}

// With the front flag on, both sides and both inner lines of three first-variant modules get a
// gutter and a pipe each.
TEST(GutterTest, ModularInnerLinesCarryAGutterAndPipeEach) {
  TBTLShed shed("Wiata", &TestColors());
  shed.Model2 = 0;
  shed.SetType("T3", true, false);
  shed.ModuleCount = 3;
  shed.SetGuttering(true);
  shed.Regenerate(1);
  EXPECT_EQ(Gutters(shed).size(), 2u + 2u);
  EXPECT_EQ(Pipes(shed).size(), 2u + 2u);
}

// A carport with no side switched on gets no gutter and no pipe.
TEST(GutterTest, NoneWhenSwitchedOff) {
  TBTLShed shed("Wiata", &TestColors());
  Freestanding(shed, 1);
  shed.Regenerate(1);
  EXPECT_TRUE(Gutters(shed).empty());
  EXPECT_TRUE(Pipes(shed).empty());
}

}  // namespace
}  // namespace quintrel
