// The floating-point set-up after context creation. The program's numeric
// modes were x87 control words; here they become the C floating-point
// environment: pending exceptions cleared and every exception trap off.
// Precision cannot be lowered where doubles are computed in SSE registers
// (every x86-64 build), and the result says so rather than pretend.
#include "render/NumericMode.h"

#include <cfenv>
#include <cmath>

#include "core/Vector.h"

namespace quintrel {

int NumericMode = 2;

namespace {

void MaskAllExceptions() {
  std::feclearexcept(FE_ALL_EXCEPT);
#if defined(__GLIBC__)
  // A driver may have enabled traps; glibc can turn them off again.
  fedisableexcept(FE_ALL_EXCEPT);
#endif
}

}  // namespace

TNumericModeResult ApplyNumericMode(int mode) {
  TNumericModeResult result;
  result.Mode = mode;
  switch (mode) {
    case 1:
    case 2:
    case 4:
      MaskAllExceptions();
      result.ExceptionsMasked = true;
      result.Note = "All floating-point exceptions masked; full double precision.";
      break;
    case 3:
      MaskAllExceptions();
      result.ExceptionsMasked = true;
      result.ReducedPrecisionRequested = true;
      result.Note =
          "All floating-point exceptions masked. Single precision was asked for, but this platform computes "
          "doubles in SSE registers whose precision cannot be lowered: precision unchanged.";
      break;
    default:
      result.Note = "Floating-point set-up left as it is.";
      break;
  }
  return result;
}

TNumericTestResult RunNumericTest() {
  TNumericTestResult result;
  // volatile keeps the compiler from folding the test into a constant.
  volatile double a = 3.48;
  volatile double b = 0.92;
  result.Value = std::sqrt(Square(a) + Square(b));
  result.Deviation = std::fabs(result.Value - result.Expected);
  result.Passed = result.Deviation <= 1e-10;
  return result;
}

}  // namespace quintrel
