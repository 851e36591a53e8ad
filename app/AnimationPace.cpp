// The automatic turning's pace: degrees for the time that passed.
#include "app/AnimationPace.h"

#include <algorithm>

namespace quintrel {
namespace {

// 0.01 radian in degrees: the animation's turn per tick before its factor.
constexpr double kAnimationDegrees = 0.5729578;

}  // namespace

double AnimationStep(int mode) { return kAnimationDegrees * (mode == 2 ? 2.0 : 0.5); }

double TAnimationPace::Advance(std::int64_t nowMs, int mode) {
  const std::int64_t elapsed = lastMs_ ? std::clamp<std::int64_t>(nowMs - *lastMs_, 0, kLongestGapMs) : kTickMs;
  lastMs_ = nowMs;
  return AnimationStep(mode) * static_cast<double>(elapsed) / kTickMs;
}

}  // namespace quintrel
