// A horizontal slider over whole numbers: a track with tick marks and a knob.
// A press jumps to the pointer; dragging snaps to Step; the release reports
// the final value. The slider keeps no pointer capture: a drag follows the
// pointer only while it stays within 10 pixels of the track's ends.
//
// Behaviour (x, y relative to the owner; v(x) = Min + (x - X)(Max - Min) / W
// in floating point; "clamped" = held in [Min, Max] and truncated to whole):
//
//   state     event  condition                      result    effect
//   any       Down   invisible                      false     -
//   any       Down   outside Bounds()               false     Hover cleared
//   any       Down   inside                         true      Hover set; Value = v(x) clamped (no
//                                                             snapping); Dragging; OnChange
//   any       Move   invisible                      false     -
//   idle      Move   any                            false     Hover = inside
//   dragging  Move   left held, X-10 <= x <= X+W+10 true      Hover = inside; Value =
//                                                             Snap(v(x), Step) clamped; OnChange
//   dragging  Move   left held, further out         true      Hover = inside (value kept)
//   dragging  Move   left button no longer held     false     the release went elsewhere: drag
//                                                             ended at the current value; OnRelease
//   any       Up     invisible                      false     -
//   dragging  Up     any                            true      Value = Snap(v(x), Step) clamped;
//                                                             OnRelease; drag ended
//   idle      Up     any                            false     -
//
// A slider whose Max equals Min (or whose W is not positive) reads every
// position as Min and draws its knob at the left end.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/GLObject.h"

namespace quintrel {

class TGLSlider : public TGLObject {
 public:
  using SliderFn = std::function<void(TGLSlider* slider)>;

  // The knob picture comes from the current interface atlas (Panels slot 1)
  // at construction, when Panels exists.
  TGLSlider(std::string name, int x, int y, int w, int h, int min, int max, int step, int value);

  int X = 0, Y = 0, W = 0, H = 0;
  int Min = 0, Max = 0, Value = 0, Step = 0;
  int MinorTicks = 0, MajorTicks = 0;  // spacing in value units; 0 = none
  TGLTexture* KnobTexture = nullptr;   // not owned
  bool Dragging = false;
  bool Hover = false;
  SliderFn OnRelease;
  SliderFn OnChange;

  static constexpr int kDragMargin = 10;

  // Hit area, relative to the owner; the track runs along its middle row.
  TRect Bounds() const override { return {X, Y, W, H}; }
  // The value under position x (relative to the owner), not yet clamped.
  double ValueAt(int x) const;
  // v held in [Min, Max] and truncated toward zero.
  int Clamped(double v) const;
  // Where `value` lies on the track (relative to the owner, whole pixels):
  // ticks, the zero mark and the knob are drawn there, and ValueAt maps the
  // position back to the value (up to the truncation).
  int PositionOf(long long value) const;
  // PositionOf(Value): the knob's centre.
  int KnobX() const { return PositionOf(Value); }
  // The positions (relative to the owner) of the tick marks every `spacing`
  // value units from Snap(Min, spacing) up to Max; empty for spacing <= 0.
  std::vector<int> TickPositions(int spacing) const;

  // Sets Value (clamped) without touching Dragging; Notify::Yes calls OnChange.
  void SetValue(int value, Notify notify);

  bool MouseDown(int x, int y, TShiftState shift) override;
  bool MouseMove(int x, int y, TShiftState shift) override;
  bool MouseUp(int x, int y, TShiftState shift) override;
  void Draw() override;

 private:
  bool HasRange() const { return W > 0 && Max != Min; }
  void EndDrag();
};

// Clamps the slider's Value into [Min, Max] and calls OnChange if set.
void ClampSlider(TGLSlider& slider);

}  // namespace quintrel
