// Behaviour of the slider (its drawing is in WidgetDrawing.cpp).
#include "ui/GLSlider.h"

#include <cmath>

#include "core/Rounding.h"
#include "ui/Panels.h"

namespace quintrel {

TGLSlider::TGLSlider(std::string name, int x, int y, int w, int h, int min, int max, int step, int value)
    : TGLObject(TElementKind::Slider, std::move(name)),
      X(x),
      Y(y),
      W(w),
      H(h),
      Min(min),
      Max(max),
      Value(value),
      Step(step),
      KnobTexture(Panels ? Panels->Textures[kPanelsCurrentAtlas] : nullptr) {}

double TGLSlider::ValueAt(int x) const {
  if (!HasRange()) return Min;
  return Min + static_cast<double>(x - X) * (static_cast<double>(Max) - Min) / W;
}

int TGLSlider::Clamped(double v) const {
  // Compared one bound at a time so that a range given upside down (Min >
  // Max) still yields a value instead of undefined behaviour.
  if (!(v >= Min)) v = Min;  // also catches NaN
  if (v > Max) v = Max;
  return TruncateToInt(v);
}

int TGLSlider::PositionOf(long long value) const {
  if (!HasRange()) return X;
  return X + static_cast<int>(static_cast<long long>(W) * (value - Min) / (static_cast<long long>(Max) - Min));
}

std::vector<int> TGLSlider::TickPositions(int spacing) const {
  std::vector<int> positions;
  if (spacing <= 0 || !HasRange()) return positions;
  for (long long t = static_cast<long long>(Snap(Min, spacing)); t <= Max; t += spacing)
    positions.push_back(PositionOf(t));
  return positions;
}

void TGLSlider::SetValue(int value, Notify notify) {
  Value = Clamped(value);
  if (notify == Notify::Yes && OnChange) OnChange(this);
}

void TGLSlider::EndDrag() {
  Dragging = false;
  if (OnRelease) OnRelease(this);
}

bool TGLSlider::MouseDown(int x, int y, TShiftState shift) {
  if (!Visible) return false;
  Hover = false;
  if (!Bounds().Contains(x, y)) return false;
  Hover = true;
  Value = Clamped(ValueAt(x));
  Dragging = true;
  if (OnChange) OnChange(this);
  return true;
}

bool TGLSlider::MouseMove(int x, int y, TShiftState shift) {
  if (!Visible) return false;
  Hover = Bounds().Contains(x, y);
  if (!Dragging) return false;
  if (!HasLeftButton(shift)) {
    // A drag without the button: its release was taken by another layout
    // (or left the window). Ending it here keeps the slider from swallowing
    // every later move and from jumping at the next release it sees.
    EndDrag();
    return false;
  }
  if (x < X - kDragMargin || x > X + W + kDragMargin) return true;
  Value = Clamped(Snap(ValueAt(x), Step));
  if (OnChange) OnChange(this);
  return true;
}

bool TGLSlider::MouseUp(int x, int y, TShiftState shift) {
  if (!Visible || !Dragging) return false;
  Value = Clamped(Snap(ValueAt(x), Step));
  EndDrag();
  return true;
}

void ClampSlider(TGLSlider& slider) { slider.SetValue(slider.Value, Notify::Yes); }

}  // namespace quintrel
