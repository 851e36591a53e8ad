// Flag drawings in their official colours, simplified where a few pixels
// cannot hold the detail (no coats of arms).
#include "tools/assetgen/Flags.h"

#include <cmath>
#include <numbers>

namespace quintrel::assetgen {
namespace {

using raster::Affine;
using raster::Path;
using raster::Vec2;

// Fills a rectangle given in the units of the layer's current transform, which grid() sets to the
// flag's own design grid for each case.
void Band(Canvas& c, double x, double y, double w, double h, Rgba colour) {
  Path p;
  p.AddRect(x, y, w, h);
  c.Fill(p, colour);
}

// Builds 2 * points vertices that alternate between the outer radius r and r * inner, starting
// straight up at -pi/2 and stepping pi / points. For example, points 5 gives 10 vertices 36
// degrees apart: the even ones on r and the odd ones on r * inner.
void Star(Canvas& c, double cx, double cy, double r, int points, double inner, Rgba colour) {
  std::vector<Vec2> pts;
  for (int i = 0; i < points * 2; ++i) {
    const double a = -std::numbers::pi / 2 + std::numbers::pi * i / points;
    const double radius = i % 2 == 0 ? r : r * inner;
    pts.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
  }
  Path p;
  p.AddPolygon(pts);
  c.Fill(p, colour);
}

// The Union Flag on a 60 x 30 grid mapped onto the canvas transform.
void UnionFlag(Canvas& c) {
  const Rgba blue = Rgba::Hex(0x012169), red = Rgba::Hex(0xC8102E), white = Rgba::Hex(0xFFFFFF);
  // Draws the blue field over the whole 60 x 30 grid, then white diagonals 6 units wide from
  // corner to corner, before the red saltire goes on top.
  Band(c, 0, 0, 60, 30, blue);
  Path diagonals;
  diagonals.AddBar({0, 0}, {60, 30}, 6);
  diagonals.AddBar({0, 30}, {60, 0}, 6);
  c.Fill(diagonals, white);
  // The red saltire is counterchanged: on each arm it runs beside the centre
  // line on the same turning side, so the white is broader above it at the hoist.
  const Vec2 centre{30, 15};
  // Each arm is a 2-unit strip from the centre to a corner, pushed towards the left normal of its
  // direction. For the corner (0, 0), d = (-30, -15) and l ≈ 33.5, so left ≈ (-0.45, 0.89): the
  // strip lies below that diagonal.
  for (Vec2 corner : {Vec2{0, 0}, Vec2{60, 0}, Vec2{60, 30}, Vec2{0, 30}}) {
    const Vec2 d = corner - centre;
    const double l = d.Length();
    const Vec2 left{d.y / l, -d.x / l};
    Path arm;
    arm.AddPolygon({centre, corner, corner + left * 2, centre + left * 2});
    c.Fill(arm, red);
  }
  // The white cross is 10 units wide and the red cross inside it 6, which leaves a 2-unit white
  // edge on each side. Both are drawn after the saltire, so they cover it at the centre.
  Path cross;
  cross.AddRect(25, 0, 10, 30);
  cross.AddRect(0, 10, 60, 10);
  c.Fill(cross, white);
  Path redCross;
  redCross.AddRect(27, 0, 6, 30);
  redCross.AddRect(0, 12, 60, 6);
  c.Fill(redCross, red);
}

}  // namespace

void DrawFlag(Canvas& canvas, Country country, double x, double y, double w, double h) {
  // Drawn on its own layer and cut to the rectangle, so the saltires and
  // stars never spill out.
  const Affine saved = canvas.transform;
  // The rectangle's bounds under the canvas transform give the layer's pixel box. It is clamped at
  // 0 on the left and top and at the canvas size on the right and bottom, with one pixel added
  // after ceil.
  double x0, y0, x1, y1;
  Path box;
  box.AddRect(x, y, w, h);
  box.Bounds(saved, x0, y0, x1, y1);
  const int lx = std::max(0, static_cast<int>(std::floor(x0))), ly = std::max(0, static_cast<int>(std::floor(y0)));
  Canvas layer(std::min(canvas.Width(), static_cast<int>(std::ceil(x1)) + 1) - lx,
               std::min(canvas.Height(), static_cast<int>(std::ceil(y1)) + 1) - ly);
  // A rectangle that lies wholly off the canvas gives an empty layer, and nothing is drawn.
  if (layer.Width() <= 0 || layer.Height() <= 0) return;
  // toLayer maps flag-local units, with the origin at (x, y), to layer pixels. grid() then scales
  // a gw x gh design grid onto w x h: grid(3, 2) on a 30 x 20 rectangle makes one unit 10 pixels.
  const Affine toLayer = Affine::Translate(-lx, -ly) * saved * Affine::Translate(x, y);
  auto grid = [&](double gw, double gh) { layer.transform = toLayer * Affine::Scale(w / gw, h / gh); };

  switch (country) {
    case Country::Poland:
      grid(8, 5);
      Band(layer, 0, 0, 8, 2.5, Rgba::Hex(0xFFFFFF));
      Band(layer, 0, 2.5, 8, 2.5, Rgba::Hex(0xDC143C));
      break;
    case Country::Germany:
      grid(5, 3);
      Band(layer, 0, 0, 5, 1, Rgba::Hex(0x000000));
      Band(layer, 0, 1, 5, 1, Rgba::Hex(0xDD0000));
      Band(layer, 0, 2, 5, 1, Rgba::Hex(0xFFCE00));
      break;
    case Country::France:
      grid(3, 2);
      Band(layer, 0, 0, 1, 2, Rgba::Hex(0x002654));
      Band(layer, 1, 0, 1, 2, Rgba::Hex(0xFFFFFF));
      Band(layer, 2, 0, 1, 2, Rgba::Hex(0xCE1126));
      break;
    case Country::Italy:
      grid(3, 2);
      Band(layer, 0, 0, 1, 2, Rgba::Hex(0x008C45));
      Band(layer, 1, 0, 1, 2, Rgba::Hex(0xF4F5F0));
      Band(layer, 2, 0, 1, 2, Rgba::Hex(0xCD212A));
      break;
    case Country::Spain:
      grid(3, 2);
      Band(layer, 0, 0, 3, 0.5, Rgba::Hex(0xAA151B));
      Band(layer, 0, 0.5, 3, 1, Rgba::Hex(0xF1BF00));
      Band(layer, 0, 1.5, 3, 0.5, Rgba::Hex(0xAA151B));
      break;
    case Country::UnitedKingdom:
      grid(60, 30);
      UnionFlag(layer);
      break;
    case Country::Usa: {
      grid(1.9, 1.0);
      // Thirteen stripes of 1/13 each; the extra 0.001 of height overlaps each stripe into the
      // next.
      for (int i = 0; i < 13; ++i)
        Band(layer, 0, i / 13.0, 1.9, 1 / 13.0 + 0.001, i % 2 == 0 ? Rgba::Hex(0xB22234) : Rgba::Hex(0xFFFFFF));
      // The canton is 0.76 wide and seven stripes (7/13) high.
      Band(layer, 0, 0, 0.76, 7 / 13.0, Rgba::Hex(0x3C3B6E));
      // Nine rows of stars alternate between 6 and 5 stars. Odd rows are shifted right by half a
      // column (0.063), and rows are 0.054 apart.
      for (int row = 0; row < 9; ++row)
        for (int col = 0; col < (row % 2 == 0 ? 6 : 5); ++col)
          Star(layer, 0.063 + col * 0.126 + (row % 2 ? 0.063 : 0), 0.054 * (row + 1) - 0.0, 0.026, 5, 0.4,
               Rgba::Hex(0xFFFFFF));
      break;
    }
    case Country::Australia: {
      grid(2, 1);
      Band(layer, 0, 0, 2, 1, Rgba::Hex(0x012169));
      // Scaling by 1/60 maps the Union Flag's 60 x 30 grid onto 1 x 0.5 of the 2 x 1 flag, the
      // upper-left quarter. The outer transform is restored before the stars are drawn.
      const Affine outer = layer.transform;
      layer.transform = outer * Affine::Scale(1 / 60.0);  // the canton: a quarter, 60 x 30 units
      UnionFlag(layer);
      layer.transform = outer;
      const Rgba white = Rgba::Hex(0xFFFFFF);
      // Five seven-point stars of two sizes and one small five-point star, all on the 2 x 1 grid.
      Star(layer, 0.5, 0.75, 0.15, 7, 0.45, white);
      Star(layer, 1.5, 0.83, 0.075, 7, 0.45, white);
      Star(layer, 1.5, 0.17, 0.075, 7, 0.45, white);
      Star(layer, 1.22, 0.42, 0.075, 7, 0.45, white);
      Star(layer, 1.75, 0.37, 0.075, 7, 0.45, white);
      Star(layer, 1.63, 0.55, 0.04, 5, 0.45, white);
      break;
    }
  }
  // Keep only the rectangle.
  layer.transform = toLayer;
  // Sets layer.transform back to toLayer so that the rectangle (0, 0, w, h) below is in flag-local
  // units, not the last grid's. Erasing the mask of this huge square, which has the flag's
  // rectangle as its second contour, clears whatever the drawing put outside the flag.
  Path outside;
  outside.AddRect(-1e4, -1e4, 2e4, 2e4);
  outside.AddRect(0, 0, w, h, true);
  layer.Erase(layer.MaskOf(outside));
  // Composites the layer at its pixel offset. The canvas's own transform is only read, never
  // changed.
  canvas.Draw(layer, lx, ly);
}

}  // namespace quintrel::assetgen
