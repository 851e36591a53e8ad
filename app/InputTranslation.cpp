// Qt's pointer events turned into the program's own.
#include "app/InputTranslation.h"

#include <cmath>

#include <QMouseEvent>

namespace quintrel {

TShiftState ShiftStateFromQt(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  TShiftState shift = 0;
  if (buttons & Qt::LeftButton) shift |= kLeftButton;
  if (buttons & Qt::RightButton) shift |= kRightButton;
  if (buttons & Qt::MiddleButton) shift |= kMiddleButton;
  if (modifiers & Qt::ShiftModifier) shift |= kShiftKey;
  if (modifiers & Qt::AltModifier) shift |= kAltKey;
  if (modifiers & Qt::ControlModifier) shift |= kCtrlKey;
  return shift;
}

QPoint InterfacePixel(const QPointF& position) {
  return QPoint(static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y())));
}

TPointerEvent PointerEventFromQt(TPointerAction action, const QMouseEvent& event) {
  TPointerEvent result;
  result.Action = action;
  const QPoint position = InterfacePixel(event.position());
  result.X = position.x();
  result.Y = position.y();
  // Qt's buttons() already holds the state after the event: the pressed
  // button is in it at a press, the released one is gone at a release.
  result.Shift = ShiftStateFromQt(event.buttons(), event.modifiers());
  return result;
}

int TWheelAccumulator::AddDelta(int delta) {
  // A turn the other way starts afresh rather than first paying back the
  // remainder of the old direction.
  if ((delta > 0 && pending_ < 0) || (delta < 0 && pending_ > 0)) pending_ = 0;
  pending_ += delta;
  const int notches = pending_ / kWheelNotch;  // truncates toward zero
  pending_ -= notches * kWheelNotch;
  return notches;
}

}  // namespace quintrel
