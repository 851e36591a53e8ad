// Undo and redo: the designs between the customer's steps, kept as inputs
// (plain values; photos share their pictures, so a step never copies one).
// What a step is not: the camera, the window mode, the photos' matched poses
// and the customer's quote data, which stay as they are when a step is undone.
#pragma once

#include <cstddef>
#include <deque>

#include "document/DesignInputs.h"

namespace quintrel {

// The same design as far as steps go: equal apart from the camera, window
// mode, photo poses and customer data.
bool SameDesignStep(const TDesignInputs& a, const TDesignInputs& b);

// `target` with what a step does not change taken from `current`: camera and
// window mode, the customer data, and the pose of every photo whose picture
// `current` also holds.
TDesignInputs KeepingUnstepped(const TDesignInputs& target, const TDesignInputs& current);

class TDesignHistory {
 public:
  // Steps that can be undone; older ones are forgotten.
  static constexpr int kDefaultSteps = 100;

  explicit TDesignHistory(int maxSteps = kDefaultSteps);

  // Forgets every step: `now` is the design, nothing to undo or redo.
  void Reset(TDesignInputs now);
  // The design after whatever the customer just did: a new step when it is
  // not the same design as now (the steps to redo are then dropped). True
  // when a step was recorded.
  bool Record(TDesignInputs now);

  bool CanUndo() const { return current_ > 0; }
  bool CanRedo() const { return current_ + 1 < states_.size(); }
  int UndoCount() const { return static_cast<int>(current_); }
  int RedoCount() const { return static_cast<int>(states_.size() - current_ - 1); }

  // The design to go back or forward to, which becomes the design now; null
  // (and no change) when there is none.
  const TDesignInputs* Undo();
  const TDesignInputs* Redo();
  // The design now, as the document reads after it was restored, so that a
  // value the regeneration settles does not count as a new step.
  void SettleCurrent(TDesignInputs now);

 private:
  std::deque<TDesignInputs> states_;
  std::size_t current_ = 0;
  std::size_t maxSteps_;
};

}  // namespace quintrel
