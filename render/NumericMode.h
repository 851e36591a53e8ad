// The floating-point set-up applied after the OpenGL context is made (a
// driver may change it while loading), and the numeric test that checks the
// precision the geometry is computed with.
#pragma once

#include <string>

namespace quintrel {

// 1, 2 and 4: full precision, all exceptions masked; 3: single precision
// asked for, all exceptions masked; anything else: nothing is changed.
// Start value 2.
extern int NumericMode;

struct TNumericModeResult {
  int Mode = 0;
  // Exceptions are masked (pending flags cleared) after the call.
  bool ExceptionsMasked = false;
  // The mode asks for reduced (24-bit) precision.
  bool ReducedPrecisionRequested = false;
  // The precision of double arithmetic actually changed. Never true on
  // x86-64 and other platforms whose doubles are computed in SSE or similar
  // registers, whose precision cannot be set.
  bool PrecisionChanged = false;
  // A sentence for the numeric test form (English, for the developer).
  std::string Note;
};

// Applies `mode` to the calling thread's floating-point environment.
TNumericModeResult ApplyNumericMode(int mode);

struct TNumericTestResult {
  double Value = 0;      // sqrt(3.48^2 + 0.92^2) as computed now
  double Expected = 3.59955552811733;
  double Deviation = 0;  // |Value - Expected|
  bool Passed = false;   // deviation at most 1e-10
};

// The numeric test of the test form.
TNumericTestResult RunNumericTest();

}  // namespace quintrel
