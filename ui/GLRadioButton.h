// A radio button: one of a group (a number shared by the buttons of one
// layout); choosing it clears the others of its group in the same layout.
//
// Behaviour (x, y relative to the owner):
//
//   event  condition                   result  effect
//   Down   invisible / outside         false   -
//   Down   inside, OnClick set         true    group cleared, Checked set; OnClick(button)
//   Down   inside, no OnClick          false   group cleared, Checked set (the click goes on)
#pragma once

#include <functional>
#include <string>

#include "ui/GLObject.h"

namespace quintrel {

class TGLRadioButton : public TGLObject {
 public:
  using ClickFn = std::function<void(TGLRadioButton* button)>;

  TGLRadioButton(std::string name, int x, int y, int w, double scale);

  std::string Caption;
  double Scale = 1.0;
  int X = 0, Y = 0, W = 0;
  int Group = 0;
  bool Checked = false;
  ClickFn OnClick;

  static constexpr int kRowHeight = 30;
  static constexpr int kButtonSize = 25;  // the picture, at the row's corner; the
                                          // caption sits as a check box's

  // Hit area (the whole row) and drawing origin, relative to the owner.
  TRect Bounds() const override { return {X, Y, W, kRowHeight}; }

  // Chooses this button as a click would: clears the other buttons of the
  // group in the owner layout and checks this one. Notify::Yes then calls
  // OnClick.
  void Select(Notify notify);

  bool MouseDown(int x, int y, TShiftState shift) override;
  void Draw() override;
};

}  // namespace quintrel
