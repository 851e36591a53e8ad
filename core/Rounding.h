// Rounding conventions: halves up, snapping to a step, and decimal rounding
// that makes a stored value exactly what its label shows.
#pragma once

namespace quintrel {

// The nearest whole number, halves towards +infinity (-2.5 gives -2).
double RoundHalfUp(double x);

// The nearest multiple of `step`, halves up; x itself when step is 0.
double Snap(double x, double step);

// x rounded to n decimals through its decimal text, so 3.449999... stored
// from a typed "3.45" comes back as the double nearest 3.45. x itself when
// n <= 0 or x is not finite. Independent of the process locale.
double RoundDecimals(double x, int n);

}  // namespace quintrel
