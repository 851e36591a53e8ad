// Start-up timing for scripts/measure-startup.sh.
#include "app/StartupTiming.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <QCoreApplication>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

namespace quintrel {
namespace {

// Milliseconds since the kernel started this process (its start time and
// the system's uptime, both from /proc); -1 where /proc does not tell.
long MillisecondsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string line;
  if (!std::getline(stat, line)) return -1;
  // The command name may hold blanks: count fields after its closing ')'.
  const std::size_t close = line.rfind(')');
  if (close == std::string::npos) return -1;
  unsigned long long startTicks = 0;
  int field = 2;
  const char* p = line.c_str() + close + 1;
  while (*p != '\0' && field < 22) {
    while (*p == ' ') ++p;
    ++field;
    if (field == 22) {
      startTicks = std::strtoull(p, nullptr, 10);
      break;
    }
    while (*p != '\0' && *p != ' ') ++p;
  }
  std::ifstream uptimeFile("/proc/uptime");
  double uptime = 0;
  if (!(uptimeFile >> uptime)) return -1;
  const long ticksPerSecond = sysconf(_SC_CLK_TCK);
  if (ticksPerSecond <= 0 || startTicks == 0) return -1;
  return static_cast<long>((uptime - double(startTicks) / ticksPerSecond) * 1000.0);
}

// Processor time the process has used so far (all its threads, the
// renderer's included), in milliseconds: on a busy machine it tells what
// the start-up costs better than the wall clock does.
long ProcessorMilliseconds() {
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return -1;
  return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000L +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000L;
}

}  // namespace

TStartupTiming& StartupTiming() {
  static TStartupTiming timing;
  return timing;
}

void TStartupTiming::Start() { sinceMain_.start(); }

void TStartupTiming::StepDone(const char* step) {
  if (sinceMain_.isValid()) steps_.push_back({step, sinceMain_.elapsed(), ProcessorMilliseconds()});
}

void TStartupTiming::FrameShown() {
  if (!finished_ || reported_) return;
  reported_ = true;
  const char* report = std::getenv("QUINTREL_STARTUP_REPORT");
  if (report == nullptr || *report == '\0') return;
  std::fprintf(stderr,
               "startup: first frame after %lld ms since main, %ld ms since process start, %ld ms processor time\n",
               static_cast<long long>(sinceMain_.elapsed()), MillisecondsSinceProcessStart(), ProcessorMilliseconds());
  std::string steps = "startup steps (ms since main / processor ms):";
  for (const TStep& step : steps_)
    steps += " " + step.Name + "=" + std::to_string(step.Wall) + "/" + std::to_string(step.Processor);
  std::fprintf(stderr, "%s\n", steps.c_str());
  std::fflush(stderr);
  if (std::strcmp(report, "exit") == 0) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

}  // namespace quintrel
