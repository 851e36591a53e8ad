// The failure end of QUINTREL_VERIFY.
#include "core/Verify.h"

#include <cstdio>
#include <cstdlib>

namespace quintrel {

void VerifyFailed(const char* condition, const char* file, int line, const char* function) {
  // Plain stdio: the check may fail anywhere, also where the message sink or
  // the heap is not to be trusted any more.
  std::fprintf(stderr, "Internal check failed: %s (%s:%d, %s)\n", condition, file, line, function);
  std::fflush(stderr);
  std::abort();
}

}  // namespace quintrel
