// The base element's offset and colour, and the checked conversion of
// positions to whole pixels.
#include "ui/GLObject.h"

#include <limits>

#include "ui/GLLayout.h"

namespace quintrel {

void TGLObject::OwnerOffset(int& ox, int& oy) const {
  ox = Owner ? Owner->OffsetX() : 0;
  oy = Owner ? Owner->OffsetY() : 0;
}

void SetColor(TGLObject& element, int r, int g, int b, int a) {
  auto byte = [](int v) { return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
  element.Color = {byte(r), byte(g), byte(b), byte(a)};
}

int TruncateToInt(double x) {
  if (!(x == x)) return 0;  // NaN
  constexpr double lowest = std::numeric_limits<int>::min();
  constexpr double highest = std::numeric_limits<int>::max();
  if (x <= lowest) return std::numeric_limits<int>::min();
  if (x >= highest) return std::numeric_limits<int>::max();
  return static_cast<int>(x);
}

}  // namespace quintrel
