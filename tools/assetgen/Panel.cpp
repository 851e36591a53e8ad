// "PNLA": the nine-slice plate of every background panel. The toolkit tints it
// dark grey at half opacity; the picture gives the rounded corners, a slightly
// lighter rim and an even centre that stretches without banding.
#include "tools/assetgen/Theme.h"
#include "tools/assetgen/Generator.h"

namespace quintrel::assetgen {

void MakePanel(const Context&, Output& output) {
  const int size = assets::kPanelSize;
  Canvas c(size, size);
  using raster::Path;
  // The corner radius stays inside the 24-pixel corner squares drawn unscaled.
  const double radius = 14;
  Path plate;
  plate.AddRoundRect(0.5, 0.5, size - 1, size - 1, radius);
  c.Fill(plate, Rgba::Grey(0.82f));
  Path inner;
  inner.AddRoundRect(2, 2, size - 4, size - 4, radius - 1.5);
  c.FillMask(c.MaskOf(plate).Subtract(c.MaskOf(inner)), theme::kWhite);
  output.OpacityHalfPng("PNLA", c,
                        {{"Corner", {0, 0, assets::kPanelCorner, assets::kPanelCorner}},
                         {"Centre", {assets::kPanelCorner, assets::kPanelCorner, size - 2 * assets::kPanelCorner,
                                     size - 2 * assets::kPanelCorner}}});
}

}  // namespace quintrel::assetgen
