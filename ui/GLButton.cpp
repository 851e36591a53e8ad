// Behaviour of the push button (its drawing is in WidgetDrawing.cpp).
#include "ui/GLButton.h"

#include "ui/GLLayout.h"

namespace quintrel {

// The name starts empty; Adopt in TGLLayout sets it when the layout adds the button.
TGLButton::TGLButton(int x, int y, int w, int h, int col, int row, TGLTexture* texture)
    : TGLObject(TElementKind::Button, std::string()), Texture(texture), X(x), Y(y), Col(col), Row(row), W(w), H(h) {}

// Either handler may be unset, and a click with neither set does nothing.
void TGLButton::Click() {
  if (OnClick) OnClick(this);
  if (OnClickFn) OnClickFn(this);
}

bool TGLButton::MouseDown(int x, int y, TShiftState shift) {
  // Cleared first, so a press that misses or hits a greyed button still drops the pressed look of
  // an earlier one.
  Pressed = false;
  if (!Visible || !Bounds().Contains(x, y)) return false;
  // A greyed button still takes its press, so nothing behind it gets one.
  if (Greyed) return true;
  Pressed = true;
  Click();
  return true;
}

bool TGLButton::MouseMove(int x, int y, TShiftState shift) {
  // Stored before any check, so DrawHover uses the latest pointer even for a move that leaves the
  // button.
  LastX = x;
  LastY = y;
  Hover = false;
  if (!Visible || !Bounds().Contains(x, y)) return false;
  // Only buttons of the same owner are cleared, so at most one button per layout shows a hover
  // tip.
  if (Owner) {
    for (int i = 0; i < Owner->Elements.Count(); ++i) {
      TGLObject* element = Owner->Elements.Get(i);
      if (element->IsButton()) static_cast<TGLButton*>(element)->Hover = false;
    }
  }
  Hover = true;
  return true;
}

bool TGLButton::MouseUp(int x, int y, TShiftState shift) {
  // Any release clears Pressed, so a press dragged off the button does not stay pressed.
  Pressed = false;
  return Visible && Bounds().Contains(x, y);
}

void TGLButton::DrawHover() {
  if (!Hover || !OnHover) return;
  int ox = 0, oy = 0;
  // LastX and LastY are relative to the owner, and the owner's offset turns them into the overlay
  // pixels OnHover expects.
  OwnerOffset(ox, oy);
  OnHover(this, 0, LastX + ox, LastY + oy);
}

void TGLButton::SetTexture(TGLTexture* texture) {
  if (Texture) Texture = texture;
}

}  // namespace quintrel
