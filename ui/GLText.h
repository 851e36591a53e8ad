// A line of text in the screen font, with a shadow; optionally clickable (a
// link), in which case it is drawn light yellow and still lets the click pass
// on to the elements below it.
#pragma once

#include <functional>
#include <string>

#include "ui/GLObject.h"

namespace quintrel {

class TGLText : public TGLObject {
 public:
  using ClickFn = std::function<void(TGLText* text, int x, int y)>;

  TGLText(std::string name, int x, int y, double scale);

  std::string Caption;
  double Scale = 1.0;  // the font is drawn at Scale x 0.5 of its 60-pixel cells
  int X = 0, Y = 0;
  // The extent of the caption as last drawn (0 before the first draw); the
  // hit area follows what was actually printed.
  int TextWidth = 0, TextHeight = 0;
  ClickFn OnClick;

  // Hit area and drawing origin, relative to the owner.
  TRect Bounds() const override { return {X, Y, TextWidth, TextHeight}; }

  // Calls OnClick on a hit; always false, so the click is offered further.
  bool MouseDown(int x, int y, TShiftState shift) override;
  void Draw() override;
};

}  // namespace quintrel
