// Behaviour of the text element (its drawing is in WidgetDrawing.cpp).
#include "ui/GLText.h"

namespace quintrel {

TGLText::TGLText(std::string name, int x, int y, double scale)
    : TGLObject(TElementKind::Text, std::move(name)), Scale(scale), X(x), Y(y) {}

bool TGLText::MouseDown(int x, int y, TShiftState shift) {
  if (Visible && OnClick && Bounds().Contains(x, y)) OnClick(this, x, y);
  return false;
}

}  // namespace quintrel
