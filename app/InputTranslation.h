// Qt's pointer events turned into the program's own (ui/Input.h): the held
// buttons and modifier keys as the shift-state bit set, positions in client
// pixels, and wheel turns counted in whole notches.
#pragma once

#include <QPoint>
#include <QPointF>
#include <Qt>

#include "ui/Input.h"

class QMouseEvent;
class QWheelEvent;

namespace quintrel {

// The shift-state bits for the buttons and modifier keys Qt reports held.
TShiftState ShiftStateFromQt(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

// The interface pixel a widget position lies in. Qt hands positions in its
// device-independent pixels, fractional on a scaled display (a device pixel
// at ratio 2 is half an interface pixel); the pixel that contains the point
// is the one the interface drew there.
QPoint InterfacePixel(const QPointF& position);

// A press, move, release or double click at the event's widget position.
TPointerEvent PointerEventFromQt(TPointerAction action, const QMouseEvent& event);

// Adds up wheel turns until they make whole notches, so a touchpad's
// fine-grained scrolling moves the camera no faster than a mouse wheel.
class TWheelAccumulator {
 public:
  // The whole notches (signed, positive away from the user) that `delta`
  // (eighths of a degree) completes; the remainder is kept for later.
  int AddDelta(int delta);
  void Reset() { pending_ = 0; }

 private:
  int pending_ = 0;
};

}  // namespace quintrel
