// Rounding routines.
#include "core/Rounding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace quintrel {

double RoundHalfUp(double x) {
  double lower = std::floor(x);
  return x - lower < 0.5 ? lower : std::ceil(x);
}

double Snap(double x, double step) {
  if (step == 0) return x;
  double q = x / step;
  double lower = std::floor(q);
  return q - lower >= 0.5 ? std::ceil(q) * step : lower * step;
}

double RoundDecimals(double x, int n) {
  if (n <= 0 || !std::isfinite(x)) return x;
  // The text carries 20 significant digits. Digits beyond the 17th cannot
  // change which double is read back, so only the decimal count matters here;
  // 1100 decimals already hold every double exactly.
  int decimals = std::min(n, 1100);
  std::string text(320 + decimals, '\0');
  auto written = std::to_chars(text.data(), text.data() + text.size(), x, std::chars_format::fixed, decimals);
  if (written.ec != std::errc()) return x;
  double value = x;
  auto read = std::from_chars(text.data(), written.ptr, value);
  if (read.ec != std::errc()) return x;
  // "-0.00" reads back as -0; a rounded zero has no sign on the label.
  return value == 0 ? 0.0 : value;
}

}  // namespace quintrel
