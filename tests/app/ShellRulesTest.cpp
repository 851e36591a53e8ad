// The shell's rules that need no window: the rounded outline, centring, the
// shift-state bits, wheel notches, the animation step, dialog filters and
// the gauge's colours.
#include <cstdint>
#include <vector>

#include <QMouseEvent>

#include <gtest/gtest.h>

#include "app/AnimationPace.h"
#include "app/InputTranslation.h"
#include "app/MainForm.h"
#include "app/QtDesignToolHost.h"
#include "app/Gauge.h"
#include "app/WindowShape.h"

namespace quintrel {
namespace {

TEST(WindowShape, RoundedOutlineCutsTheCornersOnly) {
  const QRegion region = RoundedWindowRegion(850, 500);
  EXPECT_EQ(region.boundingRect(), QRect(0, 0, 850, 500));
  struct {
    QPoint Point;
    bool Inside;
  } cases[] = {
      {{0, 0}, false},     {{849, 0}, false},   {{0, 499}, false},   {{849, 499}, false},
      {{5, 5}, false},     {{425, 0}, true},    {{0, 250}, true},    {{849, 250}, true},
      {{425, 499}, true},  {{37, 37}, true},    {{811, 461}, true},  {{850, 250}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(region.contains(c.Point), c.Inside) << c.Point.x() << "," << c.Point.y();
}

TEST(WindowShape, EmptyOrSmallWindows) {
  EXPECT_TRUE(RoundedWindowRegion(0, 500).isEmpty());
  // A window smaller than the corner ellipse is a single ellipse.
  EXPECT_EQ(RoundedWindowRegion(40, 30).boundingRect(), QRect(0, 0, 40, 30));
}

TEST(WindowShape, CentringTruncatesTowardZero) {
  EXPECT_EQ(CentredPosition(QSize(850, 500), QRect(0, 0, 1280, 1024)), QPoint(215, 262));
  EXPECT_EQ(CentredPosition(QSize(850, 500), QRect(0, 0, 1281, 1025)), QPoint(215, 262));
  // A screen to the right of another: measured from its own corner.
  EXPECT_EQ(CentredPosition(QSize(850, 500), QRect(1920, 0, 1920, 1080)), QPoint(1920 + 535, 290));
  // A window larger than the screen goes up and left, also truncated.
  EXPECT_EQ(CentredPosition(QSize(851, 501), QRect(0, 0, 800, 400)), QPoint(-25, -50));
}

TEST(InputTranslation, ShiftStateBits) {
  struct {
    Qt::MouseButtons Buttons;
    Qt::KeyboardModifiers Modifiers;
    TShiftState Expected;
  } cases[] = {
      {Qt::NoButton, Qt::NoModifier, 0},
      {Qt::LeftButton, Qt::NoModifier, 8},
      {Qt::RightButton, Qt::NoModifier, 16},
      {Qt::MiddleButton, Qt::NoModifier, 32},
      {Qt::LeftButton | Qt::RightButton, Qt::NoModifier, 24},
      {Qt::NoButton, Qt::ShiftModifier, 1},
      {Qt::NoButton, Qt::AltModifier, 2},
      {Qt::NoButton, Qt::ControlModifier, 4},
      {Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, 13},
      // Buttons and keys the program has no bit for are left out.
      {Qt::BackButton, Qt::MetaModifier | Qt::KeypadModifier, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ShiftStateFromQt(c.Buttons, c.Modifiers), c.Expected);
}

TEST(InputTranslation, ReleaseCarriesTheButtonsStillHeld) {
  // Both buttons were down; the left one comes up.
  const QMouseEvent release(QEvent::MouseButtonRelease, QPointF(30, 40), QPointF(30, 40), QPointF(130, 140),
                            Qt::LeftButton, Qt::RightButton, Qt::ShiftModifier);
  const TPointerEvent event = PointerEventFromQt(TPointerAction::Up, release);
  EXPECT_EQ(event.Action, TPointerAction::Up);
  EXPECT_EQ(event.X, 30);
  EXPECT_EQ(event.Y, 40);
  EXPECT_EQ(event.Shift, kRightButton | kShiftKey);
}

TEST(InputTranslation, WheelCountsWholeNotches) {
  struct {
    std::initializer_list<int> Deltas;
    std::initializer_list<int> Notches;
  } cases[] = {
      {{120}, {1}},
      {{-120}, {-1}},
      {{240}, {2}},
      {{60, 60}, {0, 1}},
      {{40, 40, 40, 40}, {0, 0, 1, 0}},
      // A turn back starts afresh instead of paying back the old remainder.
      {{60, -120}, {0, -1}},
      {{-60, 30, 90}, {0, 0, 1}},
  };
  for (const auto& c : cases) {
    TWheelAccumulator wheel;
    auto notch = c.Notches.begin();
    for (int delta : c.Deltas) EXPECT_EQ(wheel.AddDelta(delta), *notch++) << "delta " << delta;
  }
}

TEST(Animation, StepPerTick) {
  EXPECT_NEAR(AnimationStep(1), 0.286, 0.001);
  EXPECT_NEAR(AnimationStep(2), 1.146, 0.001);
  // About 9.5 degrees a second at one tick every 30 ms.
  EXPECT_NEAR(AnimationStep(1) * 1000 / 30, 9.5, 0.1);
}

// Ticks on a fake clock: each tick's turn is the step for the time since
// the tick before, whatever the ticks' spacing.
TEST(Animation, TurnFollowsTheTimeThatPassed) {
  struct {
    const char* What;
    std::vector<std::int64_t> TicksMs;
    int Mode;
    double TicksWorth;  // the whole turn, in steps of the mode
  } cases[] = {
      {"first tick goes one step", {1000}, 1, 1},
      {"ticks on time", {0, 30, 60, 90}, 1, 4},
      {"slow frames turn as far", {0, 90, 180}, 2, 7},
      {"quick ticks turn less each", {0, 10, 20, 30}, 1, 2},
      {"a frozen clock adds nothing", {500, 500, 500}, 2, 1},
      {"a long stall counts as a second", {0, 60000}, 1, 1 + 1000.0 / 30},
      {"slow frames of a loaded machine still count whole", {0, 700, 1400}, 2, 1 + 1400.0 / 30},
      {"a clock that goes back adds nothing", {100, 40}, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    TAnimationPace pace;
    double turned = 0;
    for (std::int64_t t : c.TicksMs) turned += pace.Advance(t, c.Mode);
    EXPECT_NEAR(turned, c.TicksWorth * AnimationStep(c.Mode), 1e-9);
  }
  // A second of ticks 100 ms apart turns the view as far as 33 ticks on time.
  TAnimationPace slow, onTime;
  double slowTurn = 0, onTimeTurn = 0;
  for (int t = 0; t <= 990; t += 30) onTimeTurn += onTime.Advance(t, 1);
  for (int t = 0; t <= 1000; t += 100) slowTurn += slow.Advance(t, 1);
  EXPECT_NEAR(slowTurn - AnimationStep(1), 1000.0 / 30 * AnimationStep(1), 1e-9);
  EXPECT_NEAR(onTimeTurn - AnimationStep(1), 990.0 / 30 * AnimationStep(1), 1e-9);
  // Stopping forgets the last tick: the next one is a first one again.
  TAnimationPace paused;
  paused.Advance(0, 1);
  paused.Stop();
  EXPECT_NEAR(paused.Advance(5000, 1), AnimationStep(1), 1e-12);
}

TEST(FileFilter, PairsBecomeQtFilters) {
  EXPECT_EQ(QtFileFilter("Quintrel|*.quintrel"), "Quintrel (*.quintrel)");
  EXPECT_EQ(QtFileFilter("Pictures|*.jpg;*.jpeg|All|*"), "Pictures (*.jpg *.jpeg);;All (*)");
  EXPECT_EQ(QtFileFilter("*.jpg"), "*.jpg");
  // A name without its pattern is dropped rather than shown half.
  EXPECT_EQ(QtFileFilter("Quintrel|*.quintrel|Broken"), "Quintrel (*.quintrel)");
}

TEST(Gauge, ColoursRunFromRedToGreen) {
  EXPECT_EQ(GaugeColor(0), QColor(Qt::red));
  EXPECT_EQ(GaugeColor(30), QColor(Qt::red));
  EXPECT_EQ(GaugeColor(50), QColor(Qt::yellow));
  EXPECT_EQ(GaugeColor(70), QColor(0, 255, 0));
  EXPECT_EQ(GaugeColor(100), QColor(0, 255, 0));
  const QColor between = GaugeColor(40);
  EXPECT_EQ(between.red(), 255);
  EXPECT_GT(between.green(), 0);
  EXPECT_LT(between.green(), 255);
}

TEST(Gauge, PercentOfTheMaximum) {
  struct {
    double Position, Maximum;
    int Percent;
  } cases[] = {{0, 100, 0}, {50, 200, 25}, {199, 200, 99}, {300, 200, 100}, {-5, 100, 0}, {10, 0, 0}};
  for (const auto& c : cases) {
    TGauge gauge;
    gauge.SetProgress(c.Position, c.Maximum);
    EXPECT_EQ(gauge.Percent(), c.Percent) << c.Position << " of " << c.Maximum;
  }
}

}  // namespace
}  // namespace quintrel
