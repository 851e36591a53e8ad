// A picture cut from a texture (or an outline when there is none), drawn at
// its own size, scaled to DstW x DstH, or turned a quarter clockwise; it takes
// clicks only when OnClickAt is set.
#pragma once

#include <string>

#include "ui/GLObject.h"

namespace quintrel {

class TGLSprite : public TGLObject {
 public:
  // The destination size starts equal to the source size.
  TGLSprite(std::string name, int x, int y, int srcX, int srcY, int srcW, int srcH, const TGLTexture* texture,
            int turned);

  int X = 0, Y = 0;
  int SrcX = 0, SrcY = 0, SrcW = 0, SrcH = 0;  // picture pixels, rows from the top
  int DstW = 0, DstH = 0;
  const TGLTexture* Texture = nullptr;  // not owned; may be null
  // 1: the source rectangle is read SrcH wide and SrcW high and drawn a
  // quarter turn clockwise into SrcW x SrcH (only at the source size).
  int Turned = 0;

  // Hit area and drawing destination, relative to the owner.
  TRect Bounds() const override { return {X, Y, DstW, DstH}; }

  void SetPosition(int x, int y) override;
  // Calls OnClickAt(sprite, x, y, shift) on a hit and takes the click; a
  // sprite without OnClickAt lets every click through.
  bool MouseDown(int x, int y, TShiftState shift) override;
  void Draw() override;
};

}  // namespace quintrel
