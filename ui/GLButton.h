// A push button: a picture from an atlas (a cell of a grid, or the pixels at
// an offset), tinted by its state, with an optional selection background, a
// typed-value marker and a hover tip. It acts on the press.
//
// Behaviour (x, y relative to the owner; "inside" is Bounds(), border included):
//
//   event  condition            result  effect
//   Down   invisible            false   Pressed cleared
//   Down   outside              false   Pressed cleared
//   Down   inside, greyed       true    Pressed cleared; no handler runs
//   Down   inside               true    Pressed set; OnClick, then OnClickFn
//   Move   any                  -       LastX, LastY = x, y; Hover cleared
//   Move   invisible / outside  false   -
//   Move   inside               true    Hover cleared on every button of the
//                                       owner, then set on this one
//   Up     any                  inside  Pressed cleared (true only when
//                                       visible and inside)
//
// Selected, EditMarker and Greyed are set by the design tool, never by events.
#pragma once

#include <functional>

#include "ui/GLObject.h"

namespace quintrel {

class TGLButton : public TGLObject {
 public:
  using ClickFn = std::function<void(TGLButton* sender)>;
  using HoverFn = std::function<void(TGLButton* button, int unused, int x, int y)>;

  // The picture: with Col and Row >= 0 the cell (Col, Row) of a grid of
  // w x h cells of `texture`; a negative Col or Row means the pixel offset
  // (-Col, -Row) instead (a button at atlas pixel (413, 381) has Col -413 and
  // Row -381). A null texture draws no picture.
  TGLButton(int x, int y, int w, int h, int col, int row, TGLTexture* texture);

  TGLTexture* Texture = nullptr;  // not owned
  int X = 0, Y = 0, Col = 0, Row = 0, W = 0, H = 0;
  int LastX = 0, LastY = 0;  // the pointer as last seen by MouseMove
  ClickFn OnClick;           // the object-bound handler, called first
  ClickFn OnClickFn;         // the plain handler, called second
  HoverFn OnHover;           // called by DrawHover with the pointer in overlay pixels
  bool Pressed = false;
  bool Selected = false;
  bool Hover = false;
  bool EditMarker = false;  // the value behind the button can be typed in
  bool Greyed = false;      // shown dim and not pressable: nothing to do now

  // Hit area, picture and selection background, relative to the owner.
  TRect Bounds() const override { return {X, Y, W, H}; }
  // The typed-value marker: 29 x 29 at the right edge.
  TRect EditMarkerBounds() const { return {X + W - kEditMarkerSize, Y, kEditMarkerSize, kEditMarkerSize}; }
  static constexpr int kEditMarkerSize = 29;

  bool MouseDown(int x, int y, TShiftState shift) override;
  bool MouseMove(int x, int y, TShiftState shift) override;
  bool MouseUp(int x, int y, TShiftState shift) override;
  bool IsButton() const override { return true; }
  // Re-skins the button, unless it was made without a picture.
  void SetTexture(TGLTexture* texture) override;
  void Draw() override;
  void DrawHover() override;

  // Runs the click handlers as a press would (for keyboard actions and
  // tests); does nothing to Pressed.
  void Click();
};

}  // namespace quintrel
