// A full disk for one scope: the process may not grow any file beyond a few
// bytes (POSIX RLIMIT_FSIZE), so a write past that fails as it does when the
// disk is full. Works for root as well, unlike read-only folders.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace quintrel::testing {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit lowered = previous_;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
    // The signal would end the process; ignored, the write fails with EFBIG.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = SIG_DFL;
};

}  // namespace quintrel::testing
