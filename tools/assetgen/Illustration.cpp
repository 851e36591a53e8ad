// The garden scene: sky, hills, lawn, trees, paving, the carport and a car.
#include "tools/assetgen/Illustration.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/assetgen/Theme.h"
#include "tools/assetgen/raster/Noise.h"

namespace quintrel::assetgen {
namespace {

using raster::Affine;
using raster::Paint;
using raster::Path;
using raster::Random;
using raster::Vec2;

constexpr double kPi = std::numbers::pi;

// The two points share x = 0, so the colour changes only with y: `top` at y0 and `bottom` at y1.
Paint Vertical(double y0, double y1, Rgba top, Rgba bottom) {
  return Paint::Linear({0, y0}, {0, y1}, {{0, top}, {1, bottom}});
}

// Four overlapping ellipses are filled as a single mask, so their overlaps are not darkened, and
// the mask is blurred once. The blur of 3 drawing units is multiplied by the transform's largest
// scale so the softness stays in proportion at any size.
void Cloud(Canvas& c, double x, double y, double s) {
  Path p;
  p.AddEllipse(x, y, 60 * s, 22 * s);
  p.AddEllipse(x - 35 * s, y + 4 * s, 34 * s, 16 * s);
  p.AddEllipse(x + 18 * s, y - 14 * s, 36 * s, 24 * s);
  p.AddEllipse(x + 50 * s, y + 2 * s, 30 * s, 15 * s);
  c.FillMask(c.MaskOf(p).Blurred(3 * c.transform.MaxScale(), c.Width(), c.Height()), Rgba::Hex(0xFFFFFF, 0.85f));
}

// `h` is the whole height above `base`. The trunk takes the lowest 45 percent, and the top of the
// main crown ellipse reaches base - 0.68h - 0.32h = base - h. The crown's gradient runs from upper
// left to lower right.
void RoundTree(Canvas& c, double x, double base, double h) {
  Path trunk;
  trunk.AddRoundRect(x - h * 0.04, base - h * 0.45, h * 0.08, h * 0.45, 2);
  c.Fill(trunk, Rgba::Hex(0x6B4E36));
  Path crown;
  crown.AddEllipse(x, base - h * 0.68, h * 0.34, h * 0.32);
  crown.AddEllipse(x - h * 0.2, base - h * 0.55, h * 0.22, h * 0.2);
  crown.AddEllipse(x + h * 0.2, base - h * 0.56, h * 0.24, h * 0.21);
  c.Fill(crown, Paint::Linear({x - h * 0.3, base - h}, {x + h * 0.3, base - h * 0.35},
                              {{0, Rgba::Hex(0x6FA552)}, {1, Rgba::Hex(0x3E7234)}}));
}

// Each ridge is a closed polygon sampled every 10 units from -50 to 1050 along a sum of two sines,
// then dropped to a flat foot. At x = 0 the far ridge sits at 352 - 24 sin(1.2) ≈ 329.6. The far
// ridge is filled first so the near one covers its foot.
void Hills(Canvas& c) {
  Path far;
  far.MoveTo(-50, 420).LineTo(-50, 350);
  for (int x = -50; x <= 1050; x += 10)
    far.LineTo(x, 352 - 24 * std::sin(x * 0.006 + 1.2) - 10 * std::sin(x * 0.017));
  far.LineTo(1050, 420).Close();
  c.Fill(far, Vertical(320, 400, Rgba::Hex(0xA9C3D3), Rgba::Hex(0xC2D6E0)));
  Path near;
  near.MoveTo(-50, 440).LineTo(-50, 385);
  for (int x = -50; x <= 1050; x += 10) near.LineTo(x, 388 - 18 * std::sin(x * 0.008 + 3.0) - 6 * std::sin(x * 0.023));
  near.LineTo(1050, 440).Close();
  c.Fill(near, Vertical(360, 420, Rgba::Hex(0x95BA84), Rgba::Hex(0x86AE72)));
}

// Timber members with a lit face.
void Beam(Canvas& c, double x0, double y0, double x1, double y1, double thickness, float shade = 0) {
  // The gradient spans the bar's vertical extent widened by half the thickness, so a level beam
  // shades light to dark across its full depth.
  Path p;
  p.AddBar({x0, y0}, {x1, y1}, thickness);
  c.Fill(p, Vertical(std::min(y0, y1) - thickness / 2, std::max(y0, y1) + thickness / 2,
                     Shade(theme::kTimberLight, shade), Shade(theme::kTimberDark, shade)));
}
// The gradient runs across the post's width, lit on the left, mid-tone at 40 percent and dark on
// the right. `shade` moves all three stops; the back frame uses negative values.
void Post(Canvas& c, double x, double top, double bottom, double width, float shade = 0) {
  Path p;
  p.AddRect(x - width / 2, top, width, bottom - top);
  c.Fill(p, Paint::Linear({x - width / 2, 0}, {x + width / 2, 0},
                          {{0, Shade(theme::kTimberLight, shade)}, {0.4, Shade(theme::kTimber, shade)},
                           {1, Shade(theme::kTimberDark, shade)}}));
}

// The profile is designed 260 units long, and `s` rescales it: for a length of 250, s ≈ 0.96. P
// turns profile coordinates, with y measured upwards from `base`, into canvas points. The blurred
// shadow is filled first so the body covers it.
void Car(Canvas& c, double x, double base, double length, Rgba paint) {
  const double s = length / 260;
  auto P = [&](double px, double py) { return Vec2{x + px * s, base - py * s}; };
  Path shadow;
  shadow.AddEllipse(x + 130 * s, base + 2 * s, 150 * s, 12 * s);
  c.FillMask(c.MaskOf(shadow).Blurred(4 * s * c.transform.MaxScale(), c.Width(), c.Height()),
             Rgba::Hex(0x000000, 0.35f));
  Path body;
  // The outline runs from the rear bottom (8, 22) over the roof peak at y 100 to the front (256,
  // 22). Close then joins the two ends along y 22, the wheels' centre line.
  body.MoveTo(P(8, 22).x, P(8, 22).y);
  body.CubicTo(P(4, 45).x, P(4, 45).y, P(20, 58).x, P(20, 58).y, P(55, 62).x, P(55, 62).y);
  body.CubicTo(P(80, 95).x, P(80, 95).y, P(110, 100).x, P(110, 100).y, P(150, 100).x, P(150, 100).y);
  body.CubicTo(P(190, 100).x, P(190, 100).y, P(210, 80).x, P(210, 80).y, P(228, 62).x, P(228, 62).y);
  body.CubicTo(P(250, 58).x, P(250, 58).y, P(258, 48).x, P(258, 48).y, P(256, 22).x, P(256, 22).y);
  body.Close();
  c.Fill(body, Vertical(base - 100 * s, base - 20 * s, Shade(paint, 0.15f), Shade(paint, -0.15f)));
  Path glass;
  glass.MoveTo(P(70, 64).x, P(70, 64).y);
  glass.CubicTo(P(88, 88).x, P(88, 88).y, P(110, 92).x, P(110, 92).y, P(148, 92).x, P(148, 92).y);
  glass.LineTo(P(148, 64).x, P(148, 64).y).Close();
  // Both windows are subpaths of one path. The gap between profile x 148 and 156 is left in body
  // colour as the pillar.
  glass.MoveTo(P(156, 64).x, P(156, 64).y);
  glass.LineTo(P(156, 92).x, P(156, 92).y);
  glass.CubicTo(P(185, 92).x, P(185, 92).y, P(200, 80).x, P(200, 80).y, P(214, 64).x, P(214, 64).y);
  glass.Close();
  c.Fill(glass, Vertical(base - 92 * s, base - 64 * s, Rgba::Hex(0x9DB7C9), Rgba::Hex(0x4A6173)));
  // Tyres of radius 24 centred on y 22 reach 2 units below `base`, where the shadow ellipse is
  // centred.
  for (double wx : {60.0, 204.0}) {
    Path tyre;
    tyre.AddCircle(P(wx, 22).x, P(wx, 22).y, 24 * s);
    c.Fill(tyre, Rgba::Hex(0x25282C));
    Path hub;
    hub.AddCircle(P(wx, 22).x, P(wx, 22).y, 12 * s);
    c.Fill(hub, Rgba::Hex(0xB8C0C8));
  }
  Path light;
  light.AddRoundRect(P(246, 50).x, P(246, 50).y, 9 * s, 7 * s, 2 * s);
  c.Fill(light, Rgba::Hex(0xFFF1C9));
}

// The top edge is inset 40 and the bottom edge pushed out 30, which gives a trapezoid that widens
// towards the viewer.
void Paving(Canvas& c, double x0, double x1, double top, double bottom) {
  Path pad;
  pad.AddPolygon({{x0 + 40, top}, {x1 - 40, top}, {x1 + 30, bottom}, {x0 - 30, bottom}});
  c.Fill(pad, Vertical(top, bottom, Rgba::Hex(0xD9D3C8), Rgba::Hex(0xC8C0B2)));
  // Joints of the paving, fanning out with the perspective.
  for (int i = 1; i < 12; ++i) {
    // Joint i meets the same fraction t of the top and bottom edges, so the 11 joints split the
    // pad into 12 strips that fan out.
    const double t = i / 12.0;
    Path joint;
    joint.MoveTo(x0 + 40 + (x1 - x0 - 80) * t, top).LineTo(x0 - 30 + (x1 - x0 + 60) * t, bottom);
    c.Stroke(joint, 1.2, Rgba::Hex(0xB3AA9A));
  }
  for (int i = 1; i < 5; ++i) {
    // Spacing by (i/5)(0.7 + 0.3 i/5) widens the rows towards the bottom: i = 1 gives 0.152 and i
    // = 4 gives 0.752. The line is then stretched 70 per unit of t to meet the slanted sides.
    const double yy = top + (bottom - top) * (i / 5.0) * (0.7 + 0.3 * i / 5.0);
    const double t = (yy - top) / (bottom - top);
    Path joint;
    joint.MoveTo(x0 + 40 - 70 * t, yy).LineTo(x1 - 40 + 70 * t, yy);
    c.Stroke(joint, 1.2, Rgba::Hex(0xB3AA9A));
  }
}

// Painter's order: paving, shadow, back frame, roof, rafters and car come before the front frame,
// which overlaps them all. The back posts stop at 478 instead of 540, so they read as farther
// away.
void ArchedCarport(Canvas& c) {
  const double ground = 540, backGround = 478;
  Paving(c, 240, 800, 470, 565);
  // Shadow of the roof on the paving.
  Path shadow;
  shadow.AddPolygon({{300, 490}, {760, 490}, {800, 548}, {250, 548}});
  c.FillMask(c.MaskOf(shadow).Blurred(10 * c.transform.MaxScale(), c.Width(), c.Height()), Rgba::Hex(0x000000, 0.16f));
  // Back frame.
  Post(c, 360, 282, backGround, 14, -0.12f);
  Post(c, 772, 282, backGround, 14, -0.12f);
  Beam(c, 338, 282, 794, 282, 14, -0.12f);
  // Roof surface between the back and the front arch (translucent sheet).
  Path roof;
  const int steps = 48;
  // Angles π to 2π give the upper half of an ellipse, since sin is negative there. The back arch
  // is centred at (566, 276) and the front arch at (504, 296).
  for (int i = 0; i <= steps; ++i) {
    const double a = kPi + kPi * i / steps;
    const Vec2 p{566 + 236 * std::cos(a), 276 + 112 * std::sin(a)};
    if (i == 0)
      roof.MoveTo(p.x, p.y);
    else
      roof.LineTo(p.x, p.y);
  }
  // Walking the front arch in reverse closes the band between the two arches without the outline
  // crossing itself.
  for (int i = steps; i >= 0; --i) {
    const double a = kPi + kPi * i / steps;
    roof.LineTo(504 + 236 * std::cos(a), 296 + 112 * std::sin(a));
  }
  roof.Close();
  c.Fill(roof, Paint::Linear({300, 170}, {700, 300},
                             {{0, Rgba::Hex(0xEAF5FB, 0.78f)}, {0.5, Rgba::Hex(0xC9E2EE, 0.62f)},
                              {1, Rgba::Hex(0xEAF5FB, 0.78f)}}));
  // Rafters across the roof.
  for (int i = 0; i <= 8; ++i) {
    // Each of the nine rafters joins the same angle on the front and back arch, including both
    // ends.
    const double a = kPi + kPi * i / 8;
    Path rafter;
    rafter.MoveTo(504 + 236 * std::cos(a), 296 + 112 * std::sin(a)).LineTo(566 + 236 * std::cos(a),
                                                                             276 + 112 * std::sin(a));
    c.Stroke(rafter, 5, Shade(theme::kTimber, -0.05f));
  }
  // Car under the roof.
  Car(c, 388, 528, 250, Rgba::Hex(0x5D7186));
  // Front frame: posts, arch and beam.
  Post(c, 290, 290, ground, 20);
  Post(c, 718, 290, ground, 20);
  Path arch;
  // The outer half-ellipse is followed by the inner one in reverse, leaving a rib 14 units thick
  // at the feet and 12 at the crown.
  arch.ArcTo(504, 296, 236, 112, kPi, 2 * kPi);
  arch.ArcTo(504, 296, 222, 100, 2 * kPi, kPi);
  arch.Close();
  c.Fill(arch, Vertical(180, 300, theme::kTimberLight, theme::kTimber));
  Beam(c, 262, 298, 746, 298, 18);
  // Knee braces.
  Beam(c, 290, 340, 330, 300, 9);
  Beam(c, 718, 340, 678, 300, 9);
}

// The four front posts mark three bays. The back posts and the roof's far edge are shifted by (50,
// -22) to suggest depth.
void ModularCarport(Canvas& c) {
  const double ground = 540, backGround = 482;
  Paving(c, 140, 880, 472, 566);
  Path shadow;
  shadow.AddPolygon({{190, 492}, {860, 492}, {890, 548}, {150, 548}});
  c.FillMask(c.MaskOf(shadow).Blurred(10 * c.transform.MaxScale(), c.Width(), c.Height()), Rgba::Hex(0x000000, 0.16f));
  const double front[] = {180, 420, 660, 900}, depthX = 50, depthY = -22;
  for (double x : front) Post(c, x + depthX, 300 + depthY, backGround, 12, -0.12f);
  // Flat roof slab in perspective, translucent sheets between rafters.
  Path roof;
  roof.AddPolygon({{160, 292}, {920, 292}, {920 + depthX, 292 + depthY}, {160 + depthX, 292 + depthY}});
  c.Fill(roof, Rgba::Hex(0xDCEEF6, 0.7f));
  // Thirteen rafters are spaced 760 / 12 ≈ 63.3 units apart, with one at each end.
  for (int i = 0; i <= 12; ++i) {
    const double x = 160 + 760 * i / 12.0;
    Path rafter;
    rafter.MoveTo(x, 292).LineTo(x + depthX, 292 + depthY);
    c.Stroke(rafter, 4, Shade(theme::kTimber, -0.05f));
  }
  Beam(c, 160 + depthX, 292 + depthY, 920 + depthX, 292 + depthY, 10, -0.12f);
  // The cars are drawn after the roof and back posts but before the front posts and beam, which
  // overlap them.
  Car(c, 215, 528, 180, Rgba::Hex(0x5D7186));
  Car(c, 455, 528, 180, Rgba::Hex(0xB8BEC4));
  Car(c, 695, 528, 180, Rgba::Hex(0x8A4B3C));
  for (double x : front) Post(c, x, 300, ground, 18);
  Beam(c, 150, 300, 930, 300, 18);
  // Each post gets a brace towards every neighbouring bay, so both end posts have one brace and
  // the inner posts have two.
  for (double x : front) {
    if (x > 180) Beam(c, x, 340, x - 32, 302, 8);
    if (x < 900) Beam(c, x, 340, x + 32, 302, 8);
  }
}

}  // namespace

// The scene is drawn into a layer just the size of the box's pixel bounds, clipped to the canvas.
// Everything outside the box is then erased, and the layer is drawn onto the canvas. An empty
// overlap draws nothing.
void DrawCarportScene(Canvas& canvas, SceneKind kind, double x, double y, double w, double h, double carportAt) {
  const Affine saved = canvas.transform;
  double bx0, by0, bx1, by1;
  Path box;
  box.AddRect(x, y, w, h);
  box.Bounds(saved, bx0, by0, bx1, by1);
  const int lx = std::max(0, static_cast<int>(std::floor(bx0))), ly = std::max(0, static_cast<int>(std::floor(by0)));
  const int lw = std::min(canvas.Width(), static_cast<int>(std::ceil(bx1))) - lx;
  const int lh = std::min(canvas.Height(), static_cast<int>(std::ceil(by1))) - ly;
  if (lw <= 0 || lh <= 0) return;
  Canvas layer(lw, lh);
  // The carport spans about 560 (arched) or 800 (modular) of the plan's 1000.
  const double carportWidth = kind == SceneKind::Arched ? 620 : 860;
  const double carportMiddle = kind == SceneKind::Arched ? 515 : 540;
  // The larger of w/1000 and h/600 makes the plan cover the box, and the cap w/carportWidth keeps
  // the carport within the width. For an arched 500 x 600 box, max(0.5, 1) = 1 is capped to
  // 500/620 ≈ 0.806, and the sky rectangle fills the space above.
  const double scale = std::min(std::max(w / 1000, h / 600), w / carportWidth);
  // Keep the plan's garden (drawn from -50 to 1050) over the whole box.
  const double ox = std::clamp(x + w * carportAt - carportMiddle * scale, x + w - 1040 * scale, x + 40 * scale);
  // The plan's bottom, at y 600, sits on the box's bottom.
  const double oy = y + (h - 600 * scale);
  // The plan is scaled, then placed, then passed through the caller's transform, and finally
  // shifted so that pixel (lx, ly) becomes the layer's origin.
  layer.transform = Affine::Translate(-lx, -ly) * saved * Affine::Translate(ox, oy) * Affine::Scale(scale);

  Path sky;
  // The sky reaches up to -800 so that tall boxes, where the plan is scaled to the width, stay
  // filled.
  sky.AddRect(-60, -800, 1120, 1220);
  layer.Fill(sky, Vertical(-100, 400, Rgba::Hex(0x5E9DD0), Rgba::Hex(0xDDEEF7)));
  Path sun;
  sun.AddCircle(840, 90, 70);
  layer.FillMask(layer.MaskOf(sun).Blurred(40 * layer.transform.MaxScale(), lw, lh), Rgba::Hex(0xFFFFFF, 0.55f));
  Cloud(layer, 200, 110, 1.1);
  Cloud(layer, 640, 70, 0.8);
  Cloud(layer, 930, 180, 0.7);
  Hills(layer);
  Path lawn;
  lawn.AddRect(-60, 398, 1120, 400);
  layer.Fill(lawn, Vertical(398, 600, Rgba::Hex(0x86BA5E), Rgba::Hex(0x5C9643)));
  RoundTree(layer, 70, 420, 230);
  RoundTree(layer, 950, 410, 190);
  RoundTree(layer, 880, 400, 120);
  if (kind == SceneKind::Arched)
    ArchedCarport(layer);
  else
    ModularCarport(layer);
  // Keep only the box.
  layer.transform = Affine::Translate(-lx, -ly) * saved;
  Path outside;
  outside.AddRect(x - 1e4, y - 1e4, w + 2e4, h + 2e4);
  outside.AddRect(x, y, w, h, true);
  layer.Erase(layer.MaskOf(outside));
  canvas.Draw(layer, lx, ly);
}

}  // namespace quintrel::assetgen
