// What the drawing measured of itself, for the diagnostics overlay
// (Ctrl+Shift+K): frame times and rate, the last display-list rebuild, and
// the solids and faces the scene's lists hold. One instance, FrameStats();
// times come in as seconds of a monotonic clock, so tests can feed any.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace quintrel {

class TFrameStats {
 public:
  // How many of the latest frames the mean time is taken over.
  static constexpr std::size_t kMeanFrames = 60;

  // A frame that began at `startSeconds` took `seconds`.
  void FrameDrawn(double startSeconds, double seconds);
  // The scene's lists were compiled anew, taking `seconds`; the solids and
  // faces counted meanwhile replace those of the rebuild before.
  void BeginListRebuild();
  void ListsRebuilt(double seconds);
  // Solids and faces going into the lists being compiled.
  void CountDrawn(std::size_t solids, std::size_t faces);

  // Frames begun within the second up to the latest one's start (a frame
  // older than that does not count, so an idle view shows few).
  int FramesPerSecond() const;
  double LastFrameMs() const { return lastFrameMs_; }
  double MeanFrameMs() const;
  double LastRebuildMs() const { return lastRebuildMs_; }
  std::size_t Solids() const { return solids_; }
  std::size_t Faces() const { return faces_; }
  int FrameCount() const { return frameCount_; }

  // The OpenGL implementation, read once from the first context.
  std::string GLRenderer;
  std::string GLVersion;

 private:
  std::deque<double> starts_;     // the last second's frame starts
  std::deque<double> durations_;  // the latest kMeanFrames frames
  double lastFrameMs_ = 0;
  double lastRebuildMs_ = 0;
  std::size_t solids_ = 0, faces_ = 0;
  std::size_t countingSolids_ = 0, countingFaces_ = 0;
  int frameCount_ = 0;
};

TFrameStats& FrameStats();

}  // namespace quintrel
