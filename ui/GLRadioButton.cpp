// Behaviour of the radio button (its drawing is in WidgetDrawing.cpp).
#include "ui/GLRadioButton.h"

#include "ui/GLLayout.h"

namespace quintrel {

TGLRadioButton::TGLRadioButton(std::string name, int x, int y, int w, double scale)
    : TGLObject(TElementKind::RadioButton, std::move(name)), Scale(scale), X(x), Y(y), W(w) {}

// UncheckGroup also clears this button, so Checked must be set afterwards. Without an owner only
// this button changes.
void TGLRadioButton::Select(Notify notify) {
  if (Owner) Owner->UncheckGroup(Group);
  Checked = true;
  if (notify == Notify::Yes && OnClick) OnClick(this);
}

bool TGLRadioButton::MouseDown(int x, int y, TShiftState shift) {
  if (!Visible || !Bounds().Contains(x, y)) return false;
  Select(Notify::No);
  // Without OnClick the button still gets checked. It returns false, so later elements and the
  // layout's area still see the click.
  if (!OnClick) return false;
  OnClick(this);
  return true;
}

}  // namespace quintrel
