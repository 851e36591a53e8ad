// A measuring tape's marks: the positions along one chain of dimension lines
// that the carport fills after each regeneration and the renderer draws.
#pragma once

#include "core/MKList.h"

namespace quintrel {

class TTapeRuler {
 public:
  TTapeRuler() = default;
  TTapeRuler(const TTapeRuler&) = delete;
  TTapeRuler& operator=(const TTapeRuler&) = delete;

  void AddMark(double position) { Marks.Add(new double(position)); }
  void Clear() { Marks.Clear(); }
  int Count() const { return Marks.Count(); }
  // The mark at i, or 0 outside the list.
  double Mark(int i) const {
    const double* m = Marks.Get(i);
    return m ? *m : 0.0;
  }

  // Largest first; equal marks keep their order, so the chain's labels stay
  // put when two marks coincide.
  void SortMarks();

  TMKList<double> Marks;
};

}  // namespace quintrel
