// Behaviour of the check box (its drawing is in WidgetDrawing.cpp).
#include "ui/GLCheckBox.h"

namespace quintrel {

TGLCheckBox::TGLCheckBox(std::string name, int x, int y, int w, double scale)
    : TGLObject(TElementKind::CheckBox, std::move(name)), Scale(scale), X(x), Y(y), W(w) {}

void TGLCheckBox::SetChecked(bool checked, Notify notify) {
  // The old state is kept so OnClick gets it, and setting the same state calls nothing.
  const bool previous = Checked;
  Checked = checked;
  if (notify == Notify::Yes && previous != checked && OnClick) OnClick(this, previous);
}

bool TGLCheckBox::MouseDown(int x, int y, TShiftState shift) {
  if (!Visible || !Bounds().Contains(x, y)) return false;
  const bool previous = Checked;
  Checked = !Checked;
  // The toggle comes before this check, so a box without a handler still flips but returns false,
  // leaving the press to the elements after it.
  if (!OnClick) return false;
  OnClick(this, previous);
  return true;
}

}  // namespace quintrel
