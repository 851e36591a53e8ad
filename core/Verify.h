// Always-on checks of what the code relies on: a built-in entry that must be
// in its table, an index that must lie inside it. A failed check is a bug in
// the program, never bad input (that returns a failure with its message), so
// it stops the program at once with the condition and the place instead of
// carrying on with a design that is quietly wrong. Unlike assert(), the check
// stays in release builds.
#pragma once

namespace quintrel {

// Writes "Internal check failed: <condition> (<file>:<line>, <function>)" to
// standard error and aborts.
[[noreturn]] void VerifyFailed(const char* condition, const char* file, int line, const char* function);

}  // namespace quintrel

#define QUINTREL_VERIFY(condition) \
  (static_cast<bool>(condition) ? static_cast<void>(0) \
                                : ::quintrel::VerifyFailed(#condition, __FILE__, __LINE__, __func__))
