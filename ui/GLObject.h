// The base of every interface element drawn over the 3D view: a name to find
// it by, a kind, a visible flag, a colour and the owner layout whose position
// offsets it. Derived elements answer pointer events (behaviour, their own
// .cpp) and draw themselves (WidgetDrawing.cpp, the only file with GL calls).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/Input.h"

namespace quintrel {

struct TGLTexture;
class TGLLayout;

// The element kinds; the numbers are the ones the program has always used
// (9 belongs to the geometry container and never appears in a layout).
enum class TElementKind : std::uint8_t {
  Sprite = 1,
  Text = 2,
  Button = 3,
  Panel = 4,
  Slider = 5,
  CheckBox = 6,
  RadioButton = 7,
  Plot = 8,
};

// Whether a programmatic change of a control calls its callbacks. The design
// tool brings its controls in line with the building with Notify::No, so the
// callbacks (which write the building) do not run again.
enum class Notify { No, Yes };

struct TColor4 {
  std::uint8_t R = 255, G = 255, B = 255, A = 255;
};

// A rectangle in pixels. Hit tests count a point on the border as inside
// (X <= x <= X + W), which is how every element has always been hit.
struct TRect {
  int X = 0, Y = 0, W = 0, H = 0;

  constexpr bool Contains(int px, int py) const { return X <= px && px <= X + W && Y <= py && py <= Y + H; }
  constexpr TRect Offset(int dx, int dy) const { return {X + dx, Y + dy, W, H}; }
  friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

class TGLObject {
 public:
  using ClickAtFn = std::function<void(TGLObject* element, int x, int y, TShiftState shift)>;

  TGLObject(TElementKind kind, std::string name) : Name(std::move(name)), Kind(kind) {}
  virtual ~TGLObject() = default;
  TGLObject(const TGLObject&) = delete;
  TGLObject& operator=(const TGLObject&) = delete;

  std::string Name;  // identifier within the layout, never shown
  TElementKind Kind;
  bool Visible = true;  // invisible elements are neither drawn nor hit
  TGLLayout* Owner = nullptr;
  TColor4 Color;
  ClickAtFn OnClickAt;  // read by sprites only

  // Event coordinates are relative to the owner layout (the layout subtracts
  // its position); the result true means "handled": the layout offers the
  // event to nobody else.
  virtual void SetPosition(int x, int y) {}
  virtual void Draw() {}
  virtual void DrawHover() {}
  virtual void DrawLate() {}  // never called by the toolkit itself
  virtual bool MouseDown(int x, int y, TShiftState shift) { return false; }
  virtual bool MouseMove(int x, int y, TShiftState shift) { return false; }
  virtual bool MouseUp(int x, int y, TShiftState shift) { return false; }
  virtual bool Wheel(int delta, int x, int y) { return false; }
  virtual bool IsButton() const { return false; }
  virtual void SetTexture(TGLTexture* texture) {}

  // The element's rectangle relative to the owner: where it is hit and where
  // it is drawn, from one computation. Empty for an element without one.
  virtual TRect Bounds() const { return {}; }

  // The owner layout's position truncated toward zero, (0, 0) without owner:
  // what drawing adds to the element's own coordinates.
  void OwnerOffset(int& ox, int& oy) const;
};

// Sets the element's colour (0 .. 255 each).
void SetColor(TGLObject& element, int r, int g, int b, int a);

// The integer part of x toward zero, held inside the int range (positions
// far outside any screen must not overflow the conversion).
int TruncateToInt(double x);

}  // namespace quintrel
