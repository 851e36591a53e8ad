// The pictograms, each a few strokes and fills on the 48-unit grid.
#include "tools/assetgen/Icons.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace quintrel::assetgen {
namespace {

using raster::Affine;
using raster::Canvas;
using raster::Mask;
using raster::Path;
using raster::Rgba;
using raster::Vec2;

constexpr double kPi = std::numbers::pi;

// Draws in one ink on one canvas, in units of the 48-unit grid mapped by the canvas transform.
// Every stroke width passes through W, so thin lines stay visible when an icon is drawn small.
class Pen {
 public:
  Pen(Canvas& canvas, Rgba ink, double pixelsPerUnit) : c_(canvas), ink_(ink), ppu_(pixelsPerUnit) {}

  // Stroke widths in grid units, held to a legible minimum in pixels.
  double W(double units) const { return std::max(units, 1.8 / ppu_); }

  // An open polyline through the points, which must not be empty because points[0] is read first.
  // round and alpha are passed straight to Stroke.
  void Line(std::vector<Vec2> points, double width, float alpha = 1, bool round = true) {
    Path p;
    p.MoveTo(points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) p.LineTo(points[i].x, points[i].y);
    c_.Stroke(p, W(width), ink_, round, alpha);
  }
  void StrokePath(const Path& p, double width, float alpha = 1) { c_.Stroke(p, W(width), ink_, true, alpha); }
  void Fill(const Path& p, float alpha = 1) { c_.Fill(p, ink_, alpha); }
  void FillMask(const Mask& m, float alpha = 1) { c_.FillMask(m, ink_, alpha); }
  // Because DrawIcon draws on a separate layer, erasing here cuts only into the parts of the same
  // icon drawn earlier.
  void Erase(const Path& p) { c_.Erase(c_.MaskOf(p)); }
  // Outline of a closed shape as the shape minus its inset copy, which keeps
  // corners crisp.
  void Ring(const Path& outer, const Path& inner, float alpha = 1) {
    // Subtracting the inner mask from the outer one leaves just the band between the two shapes.
    c_.FillMask(c_.MaskOf(outer).Subtract(c_.MaskOf(inner)), ink_, alpha);
  }
  // Fills a triangle whose tip is at tip and that points away from from. The base lies length
  // units back along u, with halfWidth units on each side along the normal n. from must differ
  // from tip, since l divides.
  void Arrowhead(Vec2 tip, Vec2 from, double length, double halfWidth) {
    const Vec2 d = tip - from;
    const double l = d.Length();
    const Vec2 u = d * (1 / l), n{-u.y, u.x};
    const Vec2 base = tip - u * length;
    Path p;
    p.AddPolygon({tip, base + n * halfWidth, base - n * halfWidth});
    Fill(p);
  }
  // A dimension line with arrowheads and end ticks.
  void Dimension(Vec2 a, Vec2 b, double tick) {
    const Vec2 d = b - a;
    const Vec2 u = d * (1 / d.Length()), n{-u.y, u.x};
    // The shaft stops 3.5 units short of each end so its round caps stay inside the 5-unit
    // arrowheads. The ticks then cross each end along the normal, tick units to each side, with
    // square ends.
    Line({a + u * 3.5, b - u * 3.5}, 2.2);
    Arrowhead(a, b, 5, 3);
    Arrowhead(b, a, 5, 3);
    Line({a - n * tick, a + n * tick}, 1.8, 1, false);
    Line({b - n * tick, b + n * tick}, 1.8, 1, false);
  }

  Canvas& canvas() { return c_; }

 private:
  Canvas& c_;
  Rgba ink_;
  double ppu_;
};

// Small path builders, so that the icon cases can pass shapes inline.
Path RoundRect(double x, double y, double w, double h, double r) {
  Path p;
  p.AddRoundRect(x, y, w, h, r);
  return p;
}
Path Circle(double x, double y, double r) {
  Path p;
  p.AddCircle(x, y, r);
  return p;
}
Path Polygon(std::vector<Vec2> points) {
  Path p;
  p.AddPolygon(points);
  return p;
}

// The outline runs from the point at cy - 1.9 r along cubic shoulders to the sides at cy. The arc
// from 0 to pi then closes the round bottom, and a mirrored cubic returns to the point.
void Droplet(Pen& pen, double cx, double cy, double r) {
  Path p;
  p.MoveTo(cx, cy - 1.9 * r);
  p.CubicTo(cx + 0.35 * r, cy - 1.2 * r, cx + r, cy - 0.7 * r, cx + r, cy);
  p.ArcTo(cx, cy, r, r, 0, kPi);
  p.CubicTo(cx - r, cy - 0.7 * r, cx - 0.35 * r, cy - 1.2 * r, cx, cy - 1.9 * r);
  p.Close();
  // A gap around the drop keeps it apart from what it overlaps.
  Path gap;
  // The drop is enlarged 1.45 times so that its point at (cx, cy - 0.25 r) lands on (cx, cy). That
  // leaves a gap of about 0.81 r below, 0.49 r above and 0.45 r at the sides. The erase comes
  // before the fill so the drop itself survives.
  gap.Append(p, Affine::Translate(cx, cy) * Affine::Scale(1.45) * Affine::Translate(-cx, -cy + 0.25 * r));
  pen.Erase(gap);
  pen.Fill(p);
}

void Mouse(Pen& pen, int highlight) {
  // highlight: 0 left button, 1 right button, 2 wheel, 3 click
  const Path body = RoundRect(11, 3, 26, 42, 13);
  // The body gets a faint fill and a ring outline. The middle line and the crossbar at y 20 split
  // off the two buttons.
  pen.Fill(body, 0.12f);
  pen.Ring(body, RoundRect(14, 6, 20, 36, 10));
  pen.Line({{24, 4}, {24, 19}}, 2.4);
  pen.Line({{12, 20}, {36, 20}}, 2.4);
  // The pressed button, solid.
  Path left, right;
  // Each button's top follows a quarter of the ellipse centred at (24, 16) with radii 11.5 and 12.
  // The left one runs from pi to 1.5 pi, and the right one from 2 pi back to 1.5 pi, its mirror.
  left.MoveTo(12.5, 19).LineTo(12.5, 15).ArcTo(24, 16, 11.5, 12, 1.0 * std::numbers::pi, 1.5 * std::numbers::pi);
  left.LineTo(23, 19).Close();
  right.MoveTo(35.5, 19).LineTo(35.5, 15).ArcTo(24, 16, 11.5, 12, 2.0 * std::numbers::pi, 1.5 * std::numbers::pi);
  right.LineTo(25, 19).Close();
  // Values 0 and 3 fill the left button, 1 the right, and 2 cuts a slot and draws a narrower wheel
  // in it. Any other value leaves the mouse plain.
  if (highlight == 0 || highlight == 3) pen.Fill(left);
  if (highlight == 1) pen.Fill(right);
  if (highlight == 2) {
    pen.Erase(RoundRect(20.5, 8, 7, 14, 3.5));
    pen.Fill(RoundRect(21.8, 9.5, 4.4, 11, 2.2));
  }
  if (highlight == 3) {
    pen.Line({{5, 5}, {8.5, 9}}, 2.4);
    pen.Line({{1.5, 14}, {7, 15}}, 2.4);
  }
}

// There are 32 points, four per tooth, at angles (i - 0.5) * 11.25 degrees. Points 0 and 1 of each
// four lie on radius 20 and the other two on 15.5, so each tooth's tip is centred on a multiple of
// 45 degrees.
void Gear(Pen& pen) {
  std::vector<Vec2> points;
  const int teeth = 8;
  for (int i = 0; i < teeth * 4; ++i) {
    const double a = 2 * kPi * (i - 0.5) / (teeth * 4);
    const double r = (i % 4 == 0 || i % 4 == 1) ? 20 : 15.5;
    points.push_back({24 + r * std::cos(a), 24 + r * std::sin(a)});
  }
  pen.Fill(Polygon(points));
  pen.Erase(Circle(24, 24, 7));
}

}  // namespace

// Maps the 48-unit grid onto the size x size box at (x, y) under the canvas transform.
void DrawIcon(Canvas& canvas, Icon icon, double x, double y, double size, Rgba ink) {
  const Affine saved = canvas.transform;
  const Affine toCanvas = saved * Affine::Translate(x, y) * Affine::Scale(size / 48.0);
  // A separate layer over the icon's box, so erasing (gaps between parts)
  // never cuts into what is already on the canvas.
  double bx0 = 1e300, by0 = 1e300, bx1 = -1e300, by1 = -1e300;
  // The layer covers the grid padded by 4 units on every side (-4 to 52), so strokes and caps past
  // the grid's edge stay on it. For example, size 48 at (10, 10) with no transform gives pixels 6
  // to 62.
  for (Vec2 corner : {Vec2{-4, -4}, Vec2{52, -4}, Vec2{-4, 52}, Vec2{52, 52}}) {
    const Vec2 p = toCanvas.Apply(corner);
    bx0 = std::min(bx0, p.x);
    by0 = std::min(by0, p.y);
    bx1 = std::max(bx1, p.x);
    by1 = std::max(by1, p.y);
  }
  const int lx0 = std::max(0, static_cast<int>(std::floor(bx0)));
  const int ly0 = std::max(0, static_cast<int>(std::floor(by0)));
  const int lx1 = std::min(canvas.Width(), static_cast<int>(std::ceil(bx1)));
  const int ly1 = std::min(canvas.Height(), static_cast<int>(std::ceil(by1)));
  // An icon box that lies wholly off the canvas draws nothing.
  if (lx1 <= lx0 || ly1 <= ly0) return;
  Canvas layer(lx1 - lx0, ly1 - ly0);
  layer.transform = Affine::Translate(-lx0, -ly0) * toCanvas;
  Pen pen(layer, ink, size / 48.0 * saved.MaxScale());

  switch (icon) {
    case Icon::Carport: {
      pen.Fill(Polygon({{3, 15}, {45, 8}, {45, 13}, {3, 20}}));
      pen.Line({{9, 19}, {9, 41}}, 3.4, 1, false);
      pen.Line({{39, 14}, {39, 41}}, 3.4, 1, false);
      pen.Fill(Polygon({{15, 32}, {18.5, 26}, {30, 26}, {34, 32}}), 0.9f);
      pen.Fill(RoundRect(13, 31, 23, 7.5, 2.5));
      // Erasing circles of radius 4 before filling wheels of 2.8 leaves a 1.2-unit gap between
      // each wheel and the car.
      pen.Erase(Circle(18.5, 38.5, 4));
      pen.Erase(Circle(30.5, 38.5, 4));
      pen.Fill(Circle(18.5, 38.5, 2.8));
      pen.Fill(Circle(30.5, 38.5, 2.8));
      pen.Line({{3, 43.5}, {45, 43.5}}, 1.6, 0.6f);
      break;
    }
    case Icon::Dimensions: {
      pen.Ring(RoundRect(14, 5, 28, 27, 2), RoundRect(17, 8, 22, 21, 0.5));
      pen.Fill(RoundRect(17, 8, 22, 21, 0.5), 0.25f);
      pen.Dimension({14, 41}, {42, 41}, 3.5);
      pen.Dimension({6, 5}, {6, 32}, 3.5);
      break;
    }
    case Icon::Roof: {
      Path arch;
      // The arc from pi to 2 pi is the upper half of the ellipse. Closing the same arc gives the
      // faint area under it.
      arch.ArcTo(24, 30, 21, 19, kPi, 2 * kPi);
      pen.StrokePath(arch, 4.2);
      Path under;
      under.ArcTo(24, 30, 21, 19, kPi, 2 * kPi).Close();
      pen.Fill(under, 0.22f);
      // Five rafter ticks at the interior sixths of the half turn, each running from the outer
      // ellipse 4 units inward.
      for (int i = 1; i < 6; ++i) {
        const double a = kPi + kPi * i / 6;
        pen.Line({{24 + 21 * std::cos(a), 30 + 19 * std::sin(a)}, {24 + 17 * std::cos(a), 30 + 15 * std::sin(a)}},
                 1.8, 0.8f);
      }
      pen.Line({{6, 30}, {6, 43}}, 3.4, 1, false);
      pen.Line({{42, 30}, {42, 43}}, 3.4, 1, false);
      break;
    }
    case Icon::Palette: {
      Path palette;
      palette.AddEllipse(24, 24, 21, 18);
      pen.Fill(palette);
      // The thumb hole and the notch are cut from the lower right. Each paint well is erased at
      // radius 3.8 and refilled at 2.6 with alpha 0.45, which leaves a clear ring around a lighter
      // dot.
      pen.Erase(Circle(31, 33, 4.5));
      pen.Erase(Polygon({{31, 33}, {45, 30}, {45, 45}, {33, 45}}));
      for (Vec2 c : {Vec2{13, 22}, Vec2{19, 13}, Vec2{29, 12}, Vec2{36.5, 19}}) {
        pen.Erase(Circle(c.x, c.y, 3.8));
        pen.Fill(Circle(c.x, c.y, 2.6), 0.45f);
      }
      break;
    }
    case Icon::Plus: {
      pen.Ring(Circle(24, 24, 20), Circle(24, 24, 16.6));
      pen.Line({{24, 14}, {24, 34}}, 4.4);
      pen.Line({{14, 24}, {34, 24}}, 4.4);
      break;
    }
    case Icon::PriceTag: {
      const Path tag = Polygon({{25, 4}, {44, 4}, {44, 23}, {22, 45}, {3, 26}});
      pen.Fill(tag);
      pen.Erase(Circle(35.5, 12.5, 3.6));
      pen.Erase(Polygon({{18, 27}, {26, 19}, {28, 21}, {20, 29}}));
      pen.Erase(Polygon({{22, 31}, {30, 23}, {32, 25}, {24, 33}}));
      break;
    }
    case Icon::Camera: {
      pen.Fill(RoundRect(4, 14, 40, 27, 5));
      pen.Fill(Polygon({{15, 15}, {19, 8}, {30, 8}, {34, 15}}));
      // The lens is cut out at radius 10.5 and then rebuilt as a ring from 8.5 to 6 around a
      // half-opaque centre.
      pen.Erase(Circle(24, 27.5, 10.5));
      pen.Ring(Circle(24, 27.5, 8.5), Circle(24, 27.5, 6));
      pen.Fill(Circle(24, 27.5, 3.6), 0.55f);
      pen.Erase(RoundRect(35, 18, 5, 3.5, 1));
      break;
    }
    case Icon::Gear:
      Gear(pen);
      break;
    case Icon::Tape: {
      pen.Fill(Circle(16, 24, 13));
      pen.Erase(Circle(16, 24, 5));
      pen.Fill(Circle(16, 24, 2.2));
      pen.Fill(RoundRect(16, 31, 28, 6, 1));
      // Six slits 1.2 wide and 4 apart, starting at x 21, are cut into the tape's upper half.
      for (int i = 0; i < 6; ++i) pen.Erase(Polygon({{21.0 + i * 4, 31}, {22.2 + i * 4, 31}, {22.2 + i * 4, 34}, {21.0 + i * 4, 34}}));
      pen.Fill(RoundRect(42, 28, 3.5, 11, 1));
      break;
    }
    case Icon::Move: {
      pen.Line({{24, 9}, {24, 39}}, 3.6, 1, false);
      pen.Line({{9, 24}, {39, 24}}, 3.6, 1, false);
      pen.Arrowhead({24, 3}, {24, 24}, 9, 7);
      pen.Arrowhead({24, 45}, {24, 24}, 9, 7);
      pen.Arrowhead({3, 24}, {24, 24}, 9, 7);
      pen.Arrowhead({45, 24}, {24, 24}, 9, 7);
      break;
    }
    case Icon::Rotate: {
      const double a0 = -0.2 * kPi, a1 = 1.25 * kPi;
      Path arc;
      arc.ArcTo(24, 25, 16, 16, a0, a1);
      pen.StrokePath(arc, 4);
      // The head at the arc's end, along its clockwise tangent.
      const Vec2 end{24 + 16 * std::cos(a1), 25 + 16 * std::sin(a1)};
      const Vec2 tangent{-std::sin(a1), std::cos(a1)};
      pen.Arrowhead(end + tangent * 7, end - tangent * 4, 11, 7.5);
      pen.Fill(Circle(24, 25, 3));
      break;
    }
    case Icon::Zoom: {
      pen.Ring(Circle(20, 20, 15), Circle(20, 20, 11.4));
      pen.Line({{31, 31}, {42, 42}}, 6.5);
      pen.Line({{20, 13.5}, {20, 26.5}}, 3.2);
      pen.Line({{13.5, 20}, {26.5, 20}}, 3.2);
      break;
    }
    case Icon::Tick: {
      pen.Ring(Circle(24, 24, 20), Circle(24, 24, 16.6));
      pen.Line({{14, 25}, {21, 32}, {34, 17}}, 4.6);
      break;
    }
    case Icon::Back: {
      Path p;
      // The path goes right to (29, 16), then a half turn of radius 11.5 down to (29, 39), then
      // left to (14, 39).
      p.MoveTo(15, 16).LineTo(29, 16);
      p.ArcTo(29, 27.5, 11.5, 11.5, -0.5 * kPi, 0.5 * kPi);
      p.LineTo(14, 39);
      // An open line: strokes of a Path close nothing unless asked.
      pen.StrokePath(p, 4);
      // The head's base lands at x 16, so it overlaps the line's start at 15 and leaves no seam.
      pen.Arrowhead({4, 16}, {20, 16}, 12, 8);
      break;
    }
    case Icon::Trash: {
      pen.Line({{8, 12}, {40, 12}}, 3.6);
      pen.Ring(RoundRect(18, 5, 12, 8, 2), RoundRect(21, 8, 6, 6, 0));
      const Path body = Polygon({{11, 16}, {37, 16}, {34, 44}, {14, 44}});
      pen.Fill(body);
      // Three vertical slits are erased from the solid bin body.
      for (double lx : {19.0, 24.0, 29.0}) pen.Erase(RoundRect(lx - 1, 21, 2, 18, 1));
      break;
    }
    case Icon::Close: {
      pen.Line({{12, 12}, {36, 36}}, 4.8);
      pen.Line({{36, 12}, {12, 36}}, 4.8);
      break;
    }
    case Icon::Envelope: {
      pen.Fill(RoundRect(4, 11, 40, 28, 3.5));
      Path flap;
      flap.MoveTo(6, 13).LineTo(24, 28).LineTo(42, 13);
      // The flap and the lower folds are cut as stroked masks, not drawn, so they show as gaps in
      // the solid envelope. pen.W keeps even the cuts at the minimum width.
      pen.canvas().Erase(pen.canvas().StrokeMask(flap, pen.W(3.4)));
      Path lower;
      lower.MoveTo(6, 37).LineTo(18, 25);
      pen.canvas().Erase(pen.canvas().StrokeMask(lower, pen.W(2.4)));
      lower = Path();
      lower.MoveTo(42, 37).LineTo(30, 25);
      pen.canvas().Erase(pen.canvas().StrokeMask(lower, pen.W(2.4)));
      break;
    }
    case Icon::MainDimensions: {
      pen.Line({{10, 9}, {44, 9}}, 4.2, 1, false);
      pen.Line({{15, 9}, {15, 35}}, 3.4, 1, false);
      pen.Line({{39, 9}, {39, 35}}, 3.4, 1, false);
      pen.Dimension({15, 42}, {39, 42}, 3.5);
      pen.Dimension({5, 9}, {5, 35}, 3.5);
      break;
    }
    case Icon::PostPositions: {
      pen.Line({{3, 9}, {45, 9}}, 4.2, 1, false);
      for (double px : {8.0, 24.0, 40.0}) pen.Line({{px, 9}, {px, 33}}, 3.6, 1, false);
      pen.Dimension({8, 41}, {24, 41}, 3.5);
      pen.Dimension({24, 41}, {40, 41}, 3.5);
      break;
    }
    case Icon::RoofCovering: {
      const Path sheet = Polygon({{3, 22}, {27, 8}, {44, 17}, {20, 31}});
      pen.Fill(sheet, 0.9f);
      // Four seams at t = 0.2 to 0.8 run parallel to the sheet's short edge from (3, 22) to (20,
      // 31), each shifted by (24, -14) * t along the long edge.
      for (int i = 1; i < 5; ++i) {
        const double t = i / 5.0;
        pen.canvas().Erase(pen.canvas().StrokeMask(
            [&] {
              Path l;
              l.MoveTo(3 + 24 * t, 22 - 14 * t).LineTo(20 + 24 * t, 31 - 14 * t);
              return l;
            }(),
            pen.W(1.2)));
      }
      pen.Line({{20, 31}, {20, 43}}, 3, 0.7f, false);
      pen.Line({{44, 17}, {44, 29}}, 3, 0.7f, false);
      break;
    }
    case Icon::TimberFrame: {
      pen.Line({{4, 10}, {44, 10}}, 5, 1, false);
      pen.Line({{11, 10}, {11, 44}}, 5, 1, false);
      pen.Line({{37, 10}, {37, 44}}, 5, 1, false);
      pen.Line({{11, 22}, {22, 10}}, 3.2, 1, false);
      pen.Line({{37, 22}, {26, 10}}, 3.2, 1, false);
      break;
    }
    case Icon::Gutter: {
      pen.Fill(Polygon({{2, 8}, {30, 14}, {30, 18}, {2, 12}}), 0.8f);
      Path gutter;
      gutter.MoveTo(28, 14).LineTo(28, 17);
      gutter.ArcTo(35, 17, 7, 6, kPi, 0);
      gutter.LineTo(42, 14);
      pen.StrokePath(gutter, 3);
      pen.Line({{35, 23}, {35, 39}}, 5.5, 1, false);
      pen.Line({{35, 38}, {42, 44}}, 5.5, 1, false);
      break;
    }
    case Icon::Flashing: {
      pen.Fill(RoundRect(3, 3, 12, 42, 1), 0.3f);
      for (int row = 0; row < 7; ++row) pen.Line({{3.5, 8.0 + row * 6}, {14.5, 8.0 + row * 6}}, 1.1, 0.6f, false);
      pen.Fill(Polygon({{15, 26}, {45, 35}, {45, 40}, {15, 31}}), 0.6f);
      pen.Line({{17, 11}, {17, 21}, {42, 29}}, 3.6);
      break;
    }
    case Icon::WallPosts: {
      pen.Fill(RoundRect(3, 4, 10, 41, 1), 0.3f);
      for (int row = 0; row < 7; ++row) pen.Line({{3.5, 9.0 + row * 6}, {12.5, 9.0 + row * 6}}, 1.1, 0.6f, false);
      pen.Line({{13, 10}, {45, 10}}, 4, 1, false);
      pen.Line({{22, 10}, {22, 36}}, 4, 1, false);
      pen.Line({{38, 10}, {38, 36}}, 4, 1, false);
      pen.Dimension({13, 42}, {22, 42}, 3);
      break;
    }
    case Icon::SideWall: {
      pen.Line({{6, 8}, {6, 44}}, 4, 1, false);
      pen.Line({{42, 8}, {42, 44}}, 4, 1, false);
      pen.Line({{3, 9}, {45, 9}}, 4, 1, false);
      for (int i = 0; i < 5; ++i) pen.Fill(RoundRect(10.5 + i * 5.6, 13, 4.2, 29, 0.8), 0.9f);
      break;
    }
    case Icon::Landscape: {
      pen.Ring(RoundRect(3, 7, 42, 34, 4), RoundRect(6, 10, 36, 28, 2));
      pen.Fill(Polygon({{6, 38}, {18, 21}, {25, 30}, {31, 23}, {42, 38}}));
      pen.Fill(Circle(33, 16.5, 4));
      break;
    }
    case Icon::SunClock: {
      pen.Fill(Circle(18, 18, 8));
      for (int i = 0; i < 8; ++i) {
        const double a = 2 * kPi * i / 8;
        pen.Line({{18 + 11 * std::cos(a), 18 + 11 * std::sin(a)}, {18 + 15 * std::cos(a), 18 + 15 * std::sin(a)}},
                 2.6);
      }
      pen.Erase(Circle(32, 32, 14));
      pen.Ring(Circle(32, 32, 12), Circle(32, 32, 9.2));
      pen.Line({{32, 25}, {32, 32}, {37, 35}}, 2.6);
      break;
    }
    case Icon::MouseLeft:
      Mouse(pen, 0);
      break;
    case Icon::MouseRight:
      Mouse(pen, 1);
      break;
    case Icon::MouseWheel:
      Mouse(pen, 2);
      break;
    case Icon::MouseClick:
      Mouse(pen, 3);
      break;
    case Icon::Keyboard: {
      pen.Ring(RoundRect(2, 12, 44, 26, 4), RoundRect(4.8, 14.8, 38.4, 20.4, 2));
      for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 6; ++k) pen.Fill(RoundRect(7.5 + k * 5.6 + row * 2, 17.5 + row * 5.5, 4, 3.8, 0.8));
      pen.Fill(RoundRect(14, 29, 20, 3.6, 0.8));
      break;
    }
    case Icon::Pencil: {
      const Vec2 a{13, 35}, b{37, 11};
      // u is the unit direction from a to b and n its normal scaled to 5, so the body is 10 units
      // wide and its point reaches 9 units past a.
      const Vec2 u = (b - a) * (1 / (b - a).Length()), n{-u.y * 5, u.x * 5};
      pen.Fill(Polygon({a + n, b + n, b - n, a - n}));
      pen.Fill(Polygon({a + n, a - n, a - u * 9}));
      // The erased band runs from 5 to 3.2 units before b and spans n * 1.3, which is 6.5 units to
      // each side. That is wider than the body's half-width of 5, so it cuts clean across the
      // pencil.
      pen.canvas().Erase(pen.canvas().MaskOf(Polygon({b - u * 5 + n * 1.3, b - u * 3.2 + n * 1.3, b - u * 3.2 - n * 1.3,
                                                      b - u * 5 - n * 1.3})));
      break;
    }
    case Icon::PhotoFit: {
      pen.Ring(RoundRect(2, 6, 34, 28, 3), RoundRect(4.6, 8.6, 28.8, 22.8, 1.5));
      pen.Fill(Polygon({{5, 31}, {14, 19}, {20, 26}, {25, 21}, {33, 31}}), 0.6f);
      // The hexagon is cleared under the box's outline, which then goes on top.
      pen.Erase(Polygon({{26, 22}, {36, 16}, {46, 22}, {46, 36}, {36, 42}, {26, 36}}));
      pen.Line({{28, 23}, {36, 18.5}, {44, 23}, {36, 27.5}, {28, 23}}, 2.2);
      pen.Line({{28, 23}, {28, 34}, {36, 39}, {44, 34}, {44, 23}}, 2.2);
      pen.Line({{36, 27.5}, {36, 39}}, 2.2);
      break;
    }
    case Icon::Balustrade: {
      pen.Line({{8, 11}, {8, 43}}, 4, 1, false);
      pen.Line({{40, 11}, {40, 43}}, 4, 1, false);
      pen.Line({{4, 11}, {44, 11}}, 4.4, 1, false);
      pen.Line({{8, 37}, {40, 37}}, 3, 1, false);
      pen.Line({{10, 13}, {38, 35}}, 2.6);
      pen.Line({{38, 13}, {10, 35}}, 2.6);
      break;
    }
    case Icon::Louvres: {
      pen.Ring(RoundRect(7, 5, 34, 39, 2), RoundRect(10, 8, 28, 33, 0.5));
      for (int i = 0; i < 6; ++i) {
        // The six slats are 5.4 apart, each a quadrilateral that rises 3 units from left to right.
        const double ly = 12 + i * 5.4;
        pen.Fill(Polygon({{10, ly + 2}, {38, ly - 1}, {38, ly + 1.6}, {10, ly + 4.6}}));
      }
      break;
    }
    case Icon::WingPanel: {
      pen.Line({{12, 5}, {12, 44}}, 5, 1, false);
      pen.Ring(RoundRect(16, 9, 25, 32, 1.5), RoundRect(18.8, 11.8, 19.4, 26.4, 0.5));
      for (int i = 0; i < 3; ++i) pen.Fill(RoundRect(20.5 + i * 6.2, 13.5, 3.6, 23, 0.6), 0.6f);
      pen.Fill(RoundRect(13.5, 14, 4, 3, 0.8));
      pen.Fill(RoundRect(13.5, 33, 4, 3, 0.8));
      break;
    }
    case Icon::TopBeam: {
      pen.Line({{12, 16}, {12, 44}}, 4, 0.55f, false);
      pen.Line({{36, 16}, {36, 44}}, 4, 0.55f, false);
      pen.Fill(RoundRect(3, 9, 42, 7, 1.2));
      pen.Line({{12, 25}, {19, 16}}, 2.6, 0.55f, false);
      pen.Line({{36, 25}, {29, 16}}, 2.6, 0.55f, false);
      break;
    }
    case Icon::Pillar: {
      pen.Fill(RoundRect(19, 10, 10, 30, 1));
      pen.Fill(RoundRect(15, 6, 18, 4.5, 1));
      pen.Fill(RoundRect(13, 40, 22, 4.5, 1));
      pen.Erase(RoundRect(23.2, 13, 1.6, 24, 0.8));
      break;
    }
    case Icon::Triangle: {
      pen.Line({{2, 43}, {45, 9}}, 4.2, 1, false);
      const Path infill = Polygon({{9, 40}, {40, 15.5}, {40, 40}});
      pen.Fill(infill, 0.3f);
      pen.Ring(infill, Polygon({{16.5, 37.5}, {37.5, 21}, {37.5, 37.5}}));
      // Struts stand at x 21.5, 27 and 32.5. Each runs up from y 38 to near the inner triangle's
      // slope, which falls about 0.79 per unit.
      for (int i = 1; i < 4; ++i) {
        const double lx = 16 + i * 5.5;
        pen.Line({{lx, 38}, {lx, 38 - (lx - 16) * 0.79 + 0.5}}, 1.5, 0.8f, false);
      }
      pen.Line({{40, 13}, {40, 45}}, 3.6, 1, false);
      break;
    }
    case Icon::Minimise:
      pen.Line({{14, 32}, {34, 32}}, 4.2);
      break;
    case Icon::Window: {
      pen.Ring(RoundRect(9, 11, 30, 26, 2.5), RoundRect(11.8, 19, 24.4, 15.2, 0.5));
      break;
    }
    case Icon::Info: {
      pen.Ring(Circle(24, 24, 20), Circle(24, 24, 16.6));
      pen.Fill(Circle(24, 14.5, 3));
      pen.Fill(RoundRect(21.2, 20, 5.6, 16, 1.4));
      break;
    }
    case Icon::Droplet:
      Droplet(pen, 24, 30, 13);
      break;
    case Icon::Undo: {
      // A hook turning back to the left: the step goes back.
      Path p;
      p.MoveTo(16, 17).LineTo(28, 17);
      p.ArcTo(28, 28, 11, 11, -0.5 * kPi, 0.5 * kPi);
      p.LineTo(18, 39);
      pen.StrokePath(p, 4);
      pen.Arrowhead({5, 17}, {21, 17}, 12, 8);
      break;
    }
    case Icon::Redo: {
      // The same hook mirrored: the step comes again.
      Path p;
      p.MoveTo(32, 17).LineTo(20, 17);
      // The arc runs from 1.5 pi down to 0.5 pi, decreasing, so it turns round the left side where
      // Undo's arc turns round the right.
      p.ArcTo(20, 28, 11, 11, 1.5 * kPi, 0.5 * kPi);
      p.LineTo(30, 39);
      pen.StrokePath(p, 4);
      pen.Arrowhead({43, 17}, {27, 17}, 12, 8);
      break;
    }
  }
  // Composites the finished layer at its pixel offset. The canvas transform is read but never
  // changed.
  canvas.Draw(layer, lx0, ly0);
}

}  // namespace quintrel::assetgen
