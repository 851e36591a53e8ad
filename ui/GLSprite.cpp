// Behaviour of the sprite (its drawing is in WidgetDrawing.cpp).
#include "ui/GLSprite.h"

namespace quintrel {

// DstW and DstH start as the source size, so Bounds is SrcW x SrcH until a caller changes them.
TGLSprite::TGLSprite(std::string name, int x, int y, int srcX, int srcY, int srcW, int srcH,
                     const TGLTexture* texture, int turned)
    : TGLObject(TElementKind::Sprite, std::move(name)),
      X(x),
      Y(y),
      SrcX(srcX),
      SrcY(srcY),
      SrcW(srcW),
      SrcH(srcH),
      DstW(srcW),
      DstH(srcH),
      Texture(texture),
      Turned(turned) {}

void TGLSprite::SetPosition(int x, int y) {
  X = x;
  Y = y;
}

// OnClickAt receives coordinates relative to the owner layout, not to the sprite. The border
// counts as inside, so a sprite with zero size still takes a click on its corner point.
bool TGLSprite::MouseDown(int x, int y, TShiftState shift) {
  if (!Visible || !OnClickAt || !Bounds().Contains(x, y)) return false;
  OnClickAt(this, x, y, shift);
  return true;
}

}  // namespace quintrel
