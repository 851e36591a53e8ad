// Drawing of every element kind: the toolkit's only OpenGL calls. Each
// element draws at its Bounds() offset by its owner, the rectangle its
// behaviour is hit in. Drawn in the overlay pass: orthographic pixels with
// y downwards, identity model-view, depth test and culling off.
#include <GL/gl.h>

#include <algorithm>

#include "render/Font.h"
#include "render/Renderer.h"
#include "ui/AtlasParts.h"
#include "ui/GLButton.h"
#include "ui/GLCheckBox.h"
#include "ui/GLPanel.h"
#include "ui/GLPlot.h"
#include "ui/GLRadioButton.h"
#include "ui/GLSlider.h"
#include "ui/GLSprite.h"
#include "ui/GLText.h"
#include "ui/Panels.h"

namespace quintrel {
namespace {

constexpr double kCaptionZ = -2;
constexpr int kShadowOffset = 2;

TGLFont* ScreenFont() { return Renderer ? Renderer->Fonts[0].get() : nullptr; }
TGLTexture* CurrentAtlas() { return Panels ? Panels->Textures[kPanelsCurrentAtlas] : nullptr; }

void SetGLColor(const TColor4& c) { glColor4ub(c.R, c.G, c.B, c.A); }

// The picture `part` of `texture` at (x, y), at its own size.
void BlitPart(TGLTexture* texture, const assets::Rect& part, int x, int y) {
  if (Renderer) Renderer->BlitPixels(x, y, part.x, texture, part.h, part.w, part.y);
}

// A caption with its shadow: black at the element's alpha two pixels right
// and down, then the element's colour.
void PrintCaption(const std::string& caption, double scale, int x, int y, const TColor4& color) {
  TGLFont* font = ScreenFont();
  if (!font || caption.empty()) return;
  glColor4ub(0, 0, 0, color.A);
  Print(*font, caption, scale, x + kShadowOffset, y + kShadowOffset, kCaptionZ);
  SetGLColor(color);
  Print(*font, caption, scale, x, y, kCaptionZ);
}

// A check box or radio button: its picture at the row's corner and the
// caption to the right of it (both kinds place the caption alike).
void DrawPictureWithCaption(const TGLObject& element, const TRect& bounds, const assets::Rect& picture,
                            const std::string& caption, double scale) {
  int ox = 0, oy = 0;
  element.OwnerOffset(ox, oy);
  const TRect r = bounds.Offset(ox, oy);
  SetGLColor(element.Color);
  BlitPart(CurrentAtlas(), picture, r.X, r.Y);
  PrintCaption(caption, scale, r.X + TGLCheckBox::kCaptionOffset, r.Y, element.Color);
}

}  // namespace

void TGLText::Draw() {
  int ox = 0, oy = 0;
  OwnerOffset(ox, oy);
  const TRect r = Bounds().Offset(ox, oy);
  TGLFont* font = ScreenFont();
  if (!font) return;
  glColor4ub(0, 0, 0, Color.A);
  Print(*font, Caption, Scale, r.X + kShadowOffset, r.Y + kShadowOffset, kCaptionZ);
  // The hit area is what was printed.
  TextWidth = TruncateToInt(font->LastWidth);
  TextHeight = TruncateToInt(font->LastHeight);
  if (OnClick)
    glColor4ub(255, 255, 180, 255);
  else
    SetGLColor(Color);
  // Twice over itself: blended edges come out as firm as the shadow's.
  Print(*font, Caption, Scale, r.X, r.Y, kCaptionZ);
  Print(*font, Caption, Scale, r.X, r.Y, kCaptionZ);
}

void TGLSprite::Draw() {
  if (!Renderer) return;
  int ox = 0, oy = 0;
  OwnerOffset(ox, oy);
  const TRect r = Bounds().Offset(ox, oy);
  SetGLColor(Color);
  if (DstW == SrcW && DstH == SrcH)
    Renderer->BlitTurned(r.X, r.Y, SrcX, Turned, Texture, SrcH, SrcW, SrcY);
  else
    Renderer->BlitScaled(r.X, r.Y, SrcX, Texture, SrcH, SrcW, r.H, r.W, SrcY);
}

void TGLButton::Draw() {
  if (!Renderer) return;
  int ox = 0, oy = 0;
  OwnerOffset(ox, oy);
  const TRect r = Bounds().Offset(ox, oy);
  if (Selected)
    glColor4d(1, 0.4, 0, Pressed ? 0.5 : 1);
  else
    glColor4d(1, 1, Pressed ? 0 : 1, 0.8);
  if (EditMarker) {
    if (Hover)
      glColor4d(1, 0.5, 0, 1);
    else
      glColor4d(1, 1, 1, 0.8);
    const TRect marker = EditMarkerBounds().Offset(ox, oy);
    const assets::Rect& src = kEditMarkerPicture;
    Renderer->BlitScaled(marker.X, marker.Y, src.x, CurrentAtlas(), src.h, src.w, marker.H, marker.W, src.y);
  }
  if (Selected) {
    // Stretched under the picture in whatever colour is current.
    const assets::Rect& src = kSelectionBackgroundPicture;
    Renderer->BlitScaled(r.X, r.Y, src.x, CurrentAtlas(), src.h, src.w, r.H, r.W, src.y);
  }
  if (Greyed)
    glColor4d(0.5, 0.5, 0.5, 0.45);
  else if (Selected)
    glColor4d(1, 1, 0, 1);
  else if (Hover)
    glColor4d(1, 0.5, 0, 1);
  else
    glColor4d(1, 1, 1, 0.8);
  if (!Texture) return;
  if (Col < 0 || Row < 0)
    Renderer->BlitPixels(r.X, r.Y, -static_cast<double>(Col), Texture, r.H, r.W, -static_cast<double>(Row));
  else
    Renderer->BlitCell(r.X, r.Y, Col, Texture, r.H, r.W, Row);
}

void TGLCheckBox::Draw() {
  DrawPictureWithCaption(*this, Bounds(), Checked ? kCheckBoxCheckedPicture : kCheckBoxPicture, Caption, Scale);
}

void TGLRadioButton::Draw() {
  DrawPictureWithCaption(*this, Bounds(), Checked ? kRadioButtonCheckedPicture : kRadioButtonPicture, Caption, Scale);
}

void TGLSlider::Draw() {
  if (!Renderer) return;
  int ox = 0, oy = 0;
  OwnerOffset(ox, oy);
  const TRect r = Bounds().Offset(ox, oy);
  const int cy = TruncateToInt(r.Y + r.H * 0.5);
  SetGLColor(Color);
  glLineWidth(0.5f);
  for (int x : TickPositions(MinorTicks)) Renderer->DrawLine(ox + x, cy - 6, ox + x, cy + 3);
  glLineWidth(2.0f);
  for (int x : TickPositions(MajorTicks))
    if (ox + x >= r.X) Renderer->DrawLine(ox + x, cy - 6, ox + x, cy + 3);
  if (Min < 0 && 0 < Max) Renderer->DrawLine(ox + PositionOf(0), cy - 9, ox + PositionOf(0), cy + 3);
  if (Hover) glColor4ub(255, 200, 0, 255);
  Renderer->DrawFrameRect(r.X, cy - 3, r.X + r.W, cy + 3);
  glLineWidth(1.0f);
  const assets::Rect& knob = kSliderKnobPicture;
  Renderer->BlitPixels(ox + KnobX() - 9, cy - 8, knob.x, KnobTexture, knob.h, knob.w, knob.y);
}

void TGLPanel::Draw() {
  if (!Panels) return;
  int ox = 0, oy = 0;
  OwnerOffset(ox, oy);
  const TRect r = Bounds().Offset(ox, oy);
  SetGLColor(Color);
  BindTexture(Panels->PanelTexture);
  // Nine slices: 24-pixel corners from the plate's corner squares, edges
  // and centre stretched. A panel smaller than two corners shrinks them so
  // the slices never fold over.
  const int corner = std::max(0, std::min({assets::kPanelCorner, r.W / 2, r.H / 2}));
  const double c = static_cast<double>(assets::kPanelCorner) / assets::kPanelSize;  // 0.09375
  const double xs[4] = {double(r.X), double(r.X + corner), double(r.X + r.W - corner), double(r.X + r.W)};
  const double ys[4] = {double(r.Y), double(r.Y + corner), double(r.Y + r.H - corner), double(r.Y + r.H)};
  const double us[4] = {0, c, 1 - c, 1};
  const double vs[4] = {1, 1 - c, c, 0};  // rows from the top: v = 1 - row / height
  glBegin(GL_QUADS);
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      glTexCoord2d(us[i], vs[j]);
      glVertex3d(xs[i], ys[j], 0);
      glTexCoord2d(us[i + 1], vs[j]);
      glVertex3d(xs[i + 1], ys[j], 0);
      glTexCoord2d(us[i + 1], vs[j + 1]);
      glVertex3d(xs[i + 1], ys[j + 1], 0);
      glTexCoord2d(us[i], vs[j + 1]);
      glVertex3d(xs[i], ys[j + 1], 0);
    }
  }
  glEnd();
}

void TGLPlot::Draw() {
  if (!Renderer) return;
  int ox = 0, oy = 0;
  OwnerOffset(ox, oy);
  const TRect r = Bounds().Offset(ox, oy);
  const auto at = [&](double x, double value) {
    const TPoint2D p = PixelOf(x, value);
    return TPoint3D{p.x + ox, p.y + oy, 0};
  };
  glColor4d(0, 0, 0, 0.35);
  Renderer->FillRect(r.X, r.Y, r.X + r.W, r.Y + r.H);
  // The area under the curve, one upright strip per step.
  glColor4d(1, 0.85, 0.2, 0.35);
  glBegin(GL_QUADS);
  for (std::size_t i = 1; i < Points.size(); ++i) {
    const TPoint3D a = at(Points[i - 1].x, Points[i - 1].y), b = at(Points[i].x, Points[i].y);
    const TPoint3D a0 = at(Points[i - 1].x, 0), b0 = at(Points[i].x, 0);
    glVertex3d(a0.x, a0.y, 0);
    glVertex3d(b0.x, b0.y, 0);
    glVertex3d(b.x, b.y, 0);
    glVertex3d(a.x, a.y, 0);
  }
  glEnd();
  glLineWidth(1.0f);
  glColor4d(1, 1, 1, 0.5);
  for (double tick : Ticks) {
    const TPoint3D p = at(tick, 0);
    Renderer->DrawLine(p.x, p.y, p.x, p.y - 4);
  }
  const TPoint3D left = at(From, Level), right = at(To, Level);
  Renderer->StippleOn(0x0F0F, 1);
  Renderer->DrawLine(left.x, left.y, right.x, right.y);
  Renderer->StippleOff();
  std::vector<TPoint3D> curve;
  for (const TPoint2D& p : Points) curve.push_back(at(p.x, p.y));
  Renderer->DrawPolyline(curve.data(), static_cast<int>(curve.size()), 3, 1.5, 1, 0.85, 0.2);
  if (Marker) {
    const TPoint3D top = at(*Marker, 1), bottom = at(*Marker, 0);
    Renderer->DrawPolyline(std::vector<TPoint3D>{top, bottom}.data(), 2, 2, 2, 1, 0.5, 0);
    if (const std::optional<double> value = ValueAt(*Marker)) {
      const TPoint3D dot = at(*Marker, *value);
      glColor4d(1, 0.5, 0, 1);
      Renderer->FillRect(dot.x - 3, dot.y - 3, dot.x + 3, dot.y + 3);
    }
  }
  glLineWidth(1.0f);
  glColor4d(1, 1, 1, 0.6);
  Renderer->DrawFrameRect(r.X, r.Y, r.X + r.W, r.Y + r.H);
}

}  // namespace quintrel
