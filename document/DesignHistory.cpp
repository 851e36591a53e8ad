// The list of designs between steps and the rule of what makes a step.
#include "document/DesignHistory.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace quintrel {
namespace {

// The inputs with everything that is not a step set to fixed values.
TDesignInputs StepPart(TDesignInputs inputs) {
  // The default view supplies the fixed values; view fields not reset here still count toward a
  // step when they differ.
  const TViewState plain;
  inputs.View.RigAngle = plain.RigAngle;
  inputs.View.EyeHeight = plain.EyeHeight;
  inputs.View.Distance = plain.Distance;
  inputs.View.PanX = plain.PanX;
  inputs.View.PanY = plain.PanY;
  inputs.View.FullWindow = plain.FullWindow;
  inputs.QuoteForm = TBTLQuoteForm();
  // Only the poses are cleared; a photo's picture and its other inputs still count toward a step.
  for (TPhotoInput& photo : inputs.Photos) photo.Pose = TPhotoPose();
  return inputs;
}

}  // namespace

bool SameDesignStep(const TDesignInputs& a, const TDesignInputs& b) { return StepPart(a) == StepPart(b); }

TDesignInputs KeepingUnstepped(const TDesignInputs& target, const TDesignInputs& current) {
  TDesignInputs out = target;
  out.View.RigAngle = current.View.RigAngle;
  out.View.EyeHeight = current.View.EyeHeight;
  out.View.Distance = current.View.Distance;
  out.View.PanX = current.View.PanX;
  out.View.PanY = current.View.PanY;
  out.View.FullWindow = current.View.FullWindow;
  out.QuoteForm = current.QuoteForm;
  // Poses are matched by picture; a target photo whose picture `current` lacks keeps its own pose,
  // and with duplicate pictures the last match wins.
  for (TPhotoInput& photo : out.Photos)
    for (const TPhotoInput& now : current.Photos)
      if (now.Picture == photo.Picture) photo.Pose = now.Pose;
  return out;
}

// A limit of zero or less becomes one step; the single default design gives `current_` a valid
// state from the start.
TDesignHistory::TDesignHistory(int maxSteps) : maxSteps_(maxSteps > 0 ? static_cast<std::size_t>(maxSteps) : 1) {
  states_.emplace_back();
}

void TDesignHistory::Reset(TDesignInputs now) {
  states_.clear();
  states_.push_back(std::move(now));
  current_ = 0;
}

bool TDesignHistory::Record(TDesignInputs now) {
  // Comparison is with the current state, not the newest, so after an undo a change is judged
  // against the design shown.
  if (SameDesignStep(states_[current_], now)) {
    // Camera, poses and customer data move on without a step.
    states_[current_] = std::move(now);
    return false;
  }
  states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(current_) + 1, states_.end());
  states_.push_back(std::move(now));
  // At most maxSteps_ + 1 states are kept: with 100, 101 states allow 100 undos, and the oldest is
  // dropped.
  if (states_.size() > maxSteps_ + 1) states_.pop_front();
  current_ = states_.size() - 1;
  return true;
}

const TDesignInputs* TDesignHistory::Undo() {
  if (!CanUndo()) return nullptr;
  return &states_[--current_];
}

const TDesignInputs* TDesignHistory::Redo() {
  if (!CanRedo()) return nullptr;
  return &states_[++current_];
}

void TDesignHistory::SettleCurrent(TDesignInputs now) {
  // Ends the program rather than writing into an empty deque.
  if (states_.empty()) {
    std::fprintf(stderr, "design history without a current design\n");
    std::abort();
  }
  states_[current_] = std::move(now);
}

}  // namespace quintrel
