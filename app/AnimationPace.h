// The pace of the automatic turning (F7, F8): its rate per 30 ms tick
// applied to the time that really passed since the tick before, so that
// the view turns at the same speed when frames take longer than a tick.
#pragma once

#include <cstdint>
#include <optional>

namespace quintrel {

// The turn per 30 ms tick in degrees: 0.01 radian, doubled in mode 2 and
// halved otherwise.
double AnimationStep(int mode);

class TAnimationPace {
 public:
  // The nominal interval the step is measured for.
  static constexpr std::int64_t kTickMs = 30;
  // A longer gap (the program was held up by a blocking transfer, or the
  // machine slept) counts as this much, so that the view never leaps round;
  // slow frames of a loaded machine stay well below it.
  static constexpr std::int64_t kLongestGapMs = 1000;

  // Degrees to turn at a tick at `nowMs` (a monotonic clock) in `mode`
  // (1 slow, 2 fast): the first tick after the turning started goes one
  // step; later ticks go the step for each 30 ms since the one before.
  double Advance(std::int64_t nowMs, int mode);
  // The turning stopped (or paused): the next tick starts afresh.
  void Stop() { lastMs_.reset(); }

 private:
  std::optional<std::int64_t> lastMs_;
};

}  // namespace quintrel
