// The drawing's measurements for the diagnostics overlay.
#include "render/FrameStats.h"

#include <numeric>

namespace quintrel {

void TFrameStats::FrameDrawn(double startSeconds, double seconds) {
  ++frameCount_;
  lastFrameMs_ = seconds * 1000;
  // The new start goes in, then starts at least one second older are dropped: with 0.0 and 0.5
  // held and a frame starting at 1.0, 0.0 goes (0.0 <= 0.0) and two remain, so FramesPerSecond
  // counts starts in (latest - 1, latest].
  starts_.push_back(startSeconds);
  while (!starts_.empty() && starts_.front() <= startSeconds - 1.0) starts_.pop_front();
  durations_.push_back(seconds);
  // One push per frame, so at most one pop keeps the window at kMeanFrames durations.
  if (durations_.size() > kMeanFrames) durations_.pop_front();
}

void TFrameStats::BeginListRebuild() {
  // The sums restart so CountDrawn adds up only this rebuild; Solids and Faces keep the previous
  // totals until ListsRebuilt copies these.
  countingSolids_ = 0;
  countingFaces_ = 0;
}

void TFrameStats::ListsRebuilt(double seconds) {
  lastRebuildMs_ = seconds * 1000;
  solids_ = countingSolids_;
  faces_ = countingFaces_;
}

void TFrameStats::CountDrawn(std::size_t solids, std::size_t faces) {
  countingSolids_ += solids;
  countingFaces_ += faces;
}

int TFrameStats::FramesPerSecond() const { return static_cast<int>(starts_.size()); }

double TFrameStats::MeanFrameMs() const {
  if (durations_.empty()) return 0;
  // Seconds summed, scaled to milliseconds and divided by the count: durations 0.010 and 0.020
  // give 30 / 2 = 15 ms.
  return std::accumulate(durations_.begin(), durations_.end(), 0.0) * 1000 / static_cast<double>(durations_.size());
}

TFrameStats& FrameStats() {
  static TFrameStats stats;
  return stats;
}

}  // namespace quintrel
