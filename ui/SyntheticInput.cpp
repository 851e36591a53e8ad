// Synthetic clicks and drags for tests, routed like real pointer input.
#include "ui/SyntheticInput.h"

namespace quintrel {

bool ElementCentre(const TGLLayout& layout, std::string_view name, int& x, int& y) {
  const TGLObject* element = layout.FindElement(name);
  if (!element) return false;
  // Bounds() are relative to the layout, so the layout's offset is added to match the pixels the
  // routing hit-tests.
  const TRect r = element->Bounds().Offset(layout.OffsetX(), layout.OffsetY());
  // Integer halves round down: an element at X 10 with W 5 gives x 12.
  x = r.X + r.W / 2;
  y = r.Y + r.H / 2;
  return true;
}

TGLLayout* ClickAt(const TMKList<TGLLayout>& layouts, int x, int y, TShiftState buttons) {
  TGLLayout* taker = OfferMouseDown(layouts, x, y, buttons);
  // The release is offered even when no layout took the press. Only the mouse bits are cleared,
  // because a release carries the buttons still held, so modifier keys in `buttons` stay.
  OfferMouseUp(layouts, x, y, buttons & ~kMouseButtons);
  return taker;
}

TGLLayout* ClickElement(const TMKList<TGLLayout>& layouts, const TGLLayout& layout, std::string_view name,
                        TShiftState buttons) {
  int x = 0, y = 0;
  if (!ElementCentre(layout, name, x, y)) return nullptr;
  return ClickAt(layouts, x, y, buttons);
}

bool ClickElement(TGLLayout& layout, std::string_view name, TShiftState buttons) {
  TMKList<TGLLayout> only(false);
  only.Add(&layout);
  return ClickElement(only, layout, name, buttons) != nullptr;
}

void DragAlong(TGLLayout& layout, int x0, int y, std::initializer_list<int> path) {
  layout.MouseDown(x0, y, kLeftButton);
  int last = x0;
  for (int x : path) {
    layout.MouseMove(x, y, kLeftButton);
    last = x;
  }
  // With an empty path the release lands at x0, where the press began.
  layout.MouseUp(last, y, 0);
}

}  // namespace quintrel
