// The interface plate.
#include "tools/assetgen/Theme.h"

namespace quintrel::assetgen::theme {

void DrawPlate(raster::Canvas& canvas, double x, double y, double w, double h, double radius) {
  using raster::Paint;
  using raster::Path;
  Path body;
  body.AddRoundRect(x, y, w, h, radius);
  canvas.Fill(body, Paint::Linear({x, y}, {x, y + h}, {{0, kPlateTop}, {1, kPlateBottom}}));
  // Fine rim: the body minus itself inset by one pixel.
  Path inner;
  inner.AddRoundRect(x + 1, y + 1, w - 2, h - 2, radius - 1);
  canvas.FillMask(canvas.MaskOf(body).Subtract(canvas.MaskOf(inner)), kPlateBorder);
  // A faint sheen over the upper third.
  Path sheen;
  sheen.AddRoundRect(x + 1, y + 1, w - 2, h * 0.42, radius - 1, radius - 1, 2, 2);
  canvas.Fill(sheen, Paint::Linear({x, y}, {x, y + h * 0.42}, {{0, kPlateSheen}, {1, kPlateSheen.WithAlpha(0)}}));
}

}  // namespace quintrel::assetgen::theme
