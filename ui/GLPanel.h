// A background plate: the panel picture nine-sliced over its rectangle, in
// the element's colour. Panels never take events; the layout's own area is
// what swallows clicks on them.
#pragma once

#include <string>

#include "ui/GLObject.h"

namespace quintrel {

class TGLPanel : public TGLObject {
 public:
  TGLPanel(int w, int h);

  int X = 0, Y = 0, W = 0, H = 0;

  // Drawing rectangle, relative to the owner.
  TRect Bounds() const override { return {X, Y, W, H}; }

  void SetPosition(int x, int y) override;
  void Draw() override;
};

}  // namespace quintrel
