// Behaviour of the panel: only its position (its drawing is in WidgetDrawing.cpp).
#include "ui/GLPanel.h"

namespace quintrel {

TGLPanel::TGLPanel(int w, int h) : TGLObject(TElementKind::Panel, std::string()), W(w), H(h) {}

void TGLPanel::SetPosition(int x, int y) {
  X = x;
  Y = y;
}

}  // namespace quintrel
