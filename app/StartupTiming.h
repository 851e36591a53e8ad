// How long the program takes from its start to the first frame on screen.
// With QUINTREL_STARTUP_REPORT set in the environment the program writes
// one line to standard error when that frame has been shown
// ("startup: first frame after N ms since main, M ms since process start,
// P ms processor time"),
// then one line with the time (wall clock and processor) at which each
// start-up step ended, and, for
// the value "exit", ends; scripts/measure-startup.sh reads them.
#pragma once

#include <string>
#include <vector>

#include <QElapsedTimer>

namespace quintrel {

class TStartupTiming {
 public:
  // Starts the clock (main calls it first).
  void Start();
  // A start-up step ended (its milliseconds since main are kept).
  void StepDone(const char* step);
  // The start-up sequence has run; the next frame shown is the first one.
  void StartupFinished() { finished_ = true; }
  // A frame reached the screen. Reports once, after StartupFinished.
  void FrameShown();

 private:
  QElapsedTimer sinceMain_;
  struct TStep {
    std::string Name;
    long long Wall = 0;
    long Processor = 0;
  };
  std::vector<TStep> steps_;
  bool finished_ = false;
  bool reported_ = false;
};

TStartupTiming& StartupTiming();

}  // namespace quintrel
