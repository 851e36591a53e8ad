// A check box: the box picture with a caption to its right. A click anywhere
// on the row (W wide, 30 high) toggles it.
//
// Behaviour (x, y relative to the owner):
//
//   event  condition                   result  effect
//   Down   invisible / outside         false   -
//   Down   inside, OnClick set         true    Checked inverted; OnClick(box, previous)
//   Down   inside, no OnClick          false   Checked inverted (the click goes on)
#pragma once

#include <functional>
#include <string>

#include "ui/GLObject.h"

namespace quintrel {

class TGLCheckBox : public TGLObject {
 public:
  using ClickFn = std::function<void(TGLCheckBox* box, bool previousChecked)>;

  TGLCheckBox(std::string name, int x, int y, int w, double scale);

  std::string Caption;
  double Scale = 1.0;
  int X = 0, Y = 0, W = 0;
  bool Checked = false;
  ClickFn OnClick;

  static constexpr int kRowHeight = 30;
  static constexpr int kBoxSize = 30;  // the picture, at the row's corner
  static constexpr int kCaptionOffset = 40;

  // Hit area (the whole row) and drawing origin, relative to the owner.
  TRect Bounds() const override { return {X, Y, W, kRowHeight}; }

  // Sets the state without a click. Notify::Yes calls OnClick(box, previous)
  // as a click would, but only when the state changes.
  void SetChecked(bool checked, Notify notify);

  bool MouseDown(int x, int y, TShiftState shift) override;
  void Draw() override;
};

}  // namespace quintrel
