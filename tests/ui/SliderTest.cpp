// The slider's press/drag/release table walked step by step, its guards for
// empty ranges, and the agreement of drawn positions with hit values.
#include <gtest/gtest.h>

#include <cmath>

#include "ui/GLLayout.h"
#include "ui/SyntheticInput.h"

namespace quintrel {
namespace {

// Which of the slider's three handlers a Step calls.
enum class Event { Down, Move, Up };

// One row of the walk: an event and pointer state, then the expected handler result, value and
// Dragging flag. The two callback counts are cumulative.
struct Step {
  const char* what;
  Event event;
  int x, y;
  TShiftState shift;
  bool taken;
  int value;
  bool dragging;
  int changes;   // OnChange calls so far
  int releases;  // OnRelease calls so far
};

// One slider from -50 to 50 over 100 pixels at (0, 0), 20 high, step 5.
// The rows follow the table in GLSlider.h in the order a user meets them.
constexpr Step kWalk[] = {
    {"hover without button", Event::Move, 10, 10, 0, false, 0, false, 0, 0},
    {"press beside the track", Event::Down, 10, 30, kLeftButton, false, 0, false, 0, 0},
    {"press jumps, unsnapped", Event::Down, 25, 10, kLeftButton, true, -25, true, 1, 0},
    {"drag snaps: 27 -> -23 -> -25", Event::Move, 27, 10, kLeftButton, true, -25, true, 2, 0},
    {"drag within 10 px past the end", Event::Move, 108, 10, kLeftButton, true, 50, true, 3, 0},
    {"drag further out keeps the value", Event::Move, 111, 10, kLeftButton, true, 50, true, 3, 0},
    {"drag before the start clamps", Event::Move, -10, 10, kLeftButton, true, -50, true, 4, 0},
    {"release snaps: 28 -> -22 -> -20", Event::Up, 28, 10, 0, true, -20, false, 4, 1},
    {"release when idle", Event::Up, 28, 10, 0, false, -20, false, 4, 1},
    {"move with button when idle", Event::Move, 60, 10, kLeftButton, false, -20, false, 4, 1},
    {"second press", Event::Down, 0, 0, kLeftButton, true, -50, true, 5, 1},
    {"release lost elsewhere: next move ends the drag", Event::Move, 70, 10, 0, false, -50, false, 5, 2},
    {"a later release changes nothing", Event::Up, 90, 10, 0, false, -50, false, 5, 2},
};

// The rows run in order against one slider, so each row starts from the state the previous one
// left. Counts show an OnChange call for every drag move that is taken, even -25 to -25, and none
// on release. A move without buttons during a drag calls OnRelease.
TEST(SliderTest, WalksItsPressDragReleaseTable) {
  TGLLayout layout("L");
  TGLSlider* slider = layout.AddSlider("S", 0, 0, 100, 20, -50, 50, 5, 0, 255, 255, 255, 255);
  int changes = 0, releases = 0;
  slider->OnChange = [&](TGLSlider*) { ++changes; };
  slider->OnRelease = [&](TGLSlider*) { ++releases; };
  for (const Step& step : kWalk) {
    SCOPED_TRACE(step.what);
    bool taken = false;
    switch (step.event) {
      case Event::Down: taken = slider->MouseDown(step.x, step.y, step.shift); break;
      case Event::Move: taken = slider->MouseMove(step.x, step.y, step.shift); break;
      case Event::Up: taken = slider->MouseUp(step.x, step.y, step.shift); break;
    }
    EXPECT_EQ(taken, step.taken);
    EXPECT_EQ(slider->Value, step.value);
    EXPECT_EQ(slider->Dragging, step.dragging);
    EXPECT_EQ(changes, step.changes);
    EXPECT_EQ(releases, step.releases);
  }
}

// Hover follows the pointer over 10..110 by 10..30. A press inside sets it and a press outside
// clears it, just as moves do.
TEST(SliderTest, HoverFollowsThePointerAndPressesOutsideClearIt) {
  TGLSlider slider("S", 10, 10, 100, 20, 0, 100, 1, 0);
  slider.MouseMove(50, 20, 0);
  EXPECT_TRUE(slider.Hover);
  slider.MouseMove(50, 40, 0);
  EXPECT_FALSE(slider.Hover);
  slider.MouseDown(50, 20, kLeftButton);
  EXPECT_TRUE(slider.Hover);
  slider.MouseDown(500, 20, kLeftButton);
  EXPECT_FALSE(slider.Hover);
}

// A hidden slider refuses every event and keeps its value of 30 and its idle state.
TEST(SliderTest, InvisibleSliderIgnoresEverything) {
  TGLSlider slider("S", 0, 0, 100, 20, 0, 100, 1, 30);
  slider.Visible = false;
  EXPECT_FALSE(slider.MouseDown(50, 10, kLeftButton));
  EXPECT_FALSE(slider.MouseMove(60, 10, kLeftButton));
  EXPECT_FALSE(slider.MouseUp(60, 10, 0));
  EXPECT_EQ(slider.Value, 30);
  EXPECT_FALSE(slider.Dragging);
}

// With min equal to max, or a zero width, every position reads as min, the knob sits at 0 and no
// ticks are made. A negative width has no area, so the starting value (max) survives.
TEST(SliderTest, EmptyRangeOrWidthReadsEveryPositionAsMin) {
  struct Case {
    int w, min, max;
  };
  for (const Case& c : {Case{100, 5, 5}, Case{0, 0, 10}, Case{-20, 0, 10}}) {
    SCOPED_TRACE(testing::Message() << "w " << c.w << " range " << c.min << ".." << c.max);
    TGLSlider slider("S", 0, 0, c.w, 20, c.min, c.max, 1, c.max);
    slider.MouseDown(0, 10, kLeftButton);
    slider.MouseMove(30, 10, kLeftButton);
    slider.MouseUp(40, 10, 0);
    // A slider of negative width has no area to press at all.
    EXPECT_EQ(slider.Value, c.w >= 0 ? c.min : c.max);
    EXPECT_EQ(slider.KnobX(), 0);
    EXPECT_TRUE(slider.TickPositions(1).empty());
  }
}

// With min above max, the test requires only that the value fall within the two bounds.
TEST(SliderTest, UpsideDownRangeStillGivesAValue) {
  TGLSlider slider("S", 0, 0, 100, 20, 10, 0, 1, 5);
  slider.MouseDown(50, 10, kLeftButton);
  EXPECT_GE(slider.Value, 0);
  EXPECT_LE(slider.Value, 10);
}

// 300 px carry 5000 units, so one pixel is about 16.7 units; that is the tolerance. Ticks every
// 1000 give six positions, from 40 for 2000 to 340 for 7000, each reading back an exact multiple
// of 1000.
TEST(SliderTest, KnobAndTicksAreDrawnWhereTheirValuesAreHit) {
  TGLSlider slider("S", 40, 0, 300, 20, 2000, 7000, 10, 2000);
  for (int value = 2000; value <= 7000; value += 250) {
    slider.SetValue(value, Notify::No);
    // A press on the knob's drawn centre reads back the knob's value (up to
    // the pixel the integer position rounds away).
    EXPECT_NEAR(slider.ValueAt(slider.KnobX()), value, (7000.0 - 2000.0) / 300.0) << value;
  }
  const std::vector<int> ticks = slider.TickPositions(1000);
  ASSERT_EQ(ticks.size(), 6u);
  EXPECT_EQ(ticks.front(), 40);
  EXPECT_EQ(ticks.back(), 340);
  for (int x : ticks) EXPECT_DOUBLE_EQ(std::fmod(slider.ValueAt(x), 1000.0), 0.0) << x;
}

// -47 snapped to the tick step of 10 gives -50, so the first tick is placed where -50 would be.
// The last is 50, the highest multiple within 53.
TEST(SliderTest, TicksStartAtTheSnappedMinimum) {
  TGLSlider slider("S", 0, 0, 100, 20, -47, 53, 1, 0);
  const std::vector<int> ticks = slider.TickPositions(10);
  ASSERT_FALSE(ticks.empty());
  EXPECT_EQ(ticks.front(), slider.PositionOf(-50));
  EXPECT_EQ(ticks.back(), slider.PositionOf(50));
}

// SetValue clamps into 0..100 and calls OnChange only with Notify::Yes. ClampSlider clamps a value
// written directly (400 to 100) and also calls OnChange, which brings the count to 2.
TEST(SliderTest, ProgrammaticValuesNotifyOnlyWhenAsked) {
  TGLSlider slider("S", 0, 0, 100, 20, 0, 100, 1, 0);
  int changes = 0;
  slider.OnChange = [&](TGLSlider*) { ++changes; };
  slider.SetValue(150, Notify::No);
  EXPECT_EQ(slider.Value, 100);
  EXPECT_EQ(changes, 0);
  slider.SetValue(-5, Notify::Yes);
  EXPECT_EQ(slider.Value, 0);
  EXPECT_EQ(changes, 1);
  slider.Value = 400;
  ClampSlider(slider);
  EXPECT_EQ(slider.Value, 100);
  EXPECT_EQ(changes, 2);
}

// The press is 100 px into the 200 px track (value 500), inside the track's rows 240..260. The
// release after dragging to 161 px reads 161 * 1000 / 200 = 805, snapped to the step of 50 to give
// 800.
TEST(SliderTest, DragThroughTheLayoutUsesItsOffset) {
  TGLLayout layout("Dimensions");
  layout.X = 140;
  layout.Y = 200;
  TGLSlider* slider = layout.AddSlider("Width", 20, 40, 200, 20, 0, 1000, 50, 500, 255, 255, 255, 255);
  int released = -1;
  slider->OnRelease = [&](TGLSlider* s) { released = s->Value; };
  DragAlong(layout, 140 + 20 + 100, 250, {140 + 20 + 150, 140 + 20 + 161});
  EXPECT_EQ(released, 800);  // 161 px = 805, snapped to 50
  EXPECT_FALSE(slider->Dragging);
}

}  // namespace
}  // namespace quintrel
