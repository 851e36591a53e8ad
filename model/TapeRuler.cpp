// Sorting a tape's marks for drawing its chain from the far end.
#include "model/TapeRuler.h"

#include <utility>

namespace quintrel {

void TTapeRuler::SortMarks() {
  const int n = Marks.Count();
  if (n < 2) return;
  // Adjacent exchanges only, so equal marks never pass each other.
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (int i = 0; i + 1 < n; ++i) {
      double* a = Marks.Get(i);
      double* b = Marks.Get(i + 1);
      if (*a < *b) {
        std::swap(*a, *b);
        swapped = true;
      }
    }
  }
}

}  // namespace quintrel
