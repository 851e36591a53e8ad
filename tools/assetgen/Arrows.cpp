// "ARROWLEFT" and "ARROWRIGHT": the white ground arrow of the handles. The
// program lays the tile with s = 0 towards the side the value shrinks, so the
// left arrow points to the picture's left edge; the right one is its mirror.
#include "tools/assetgen/Generator.h"

namespace quintrel::assetgen {
namespace {

using raster::Path;

Canvas Arrow(bool pointsLeft) {
  const int n = 128;
  Canvas c(n, n);
  Path arrow;
  arrow.AddPolygon({{14, 64}, {60, 18}, {60, 44}, {114, 44}, {114, 84}, {60, 84}, {60, 110}});
  if (!pointsLeft) arrow = arrow.Transformed(raster::Affine{-1, 0, 0, 1, n, 0});
  // Rounded corners: the shape grown by a round-joined outline.
  const raster::Mask shape = c.MaskOf(arrow).Union(c.StrokeMask(arrow, 8));
  c.FillMask(shape, Rgba{1, 1, 1, 1});
  return c;
}

}  // namespace

void MakeArrows(const Context&, Output& output) {
  output.Png("ARROWLEFT", Arrow(true).ToRgba8());
  output.Png("ARROWRIGHT", Arrow(false).ToRgba8());
}

}  // namespace quintrel::assetgen
