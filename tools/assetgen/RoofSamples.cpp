// "COLORS": the roof-tint samples of the colour page, drawn untinted and
// stretched to the swatch size, so each carries its own colour. Solid sheets
// are smooth with a soft glare; multiwall sheets show their ribs.
#include <stdexcept>

#include "tools/assetgen/Generator.h"
#include "tools/assetgen/Theme.h"
#include "tools/assetgen/raster/Noise.h"

namespace quintrel::assetgen {
namespace {

using raster::Paint;
using raster::Path;

struct Tint {
  Rgba colour;
  float glare;  // strength of the light reflection
};

Tint TintOf(std::string_view part) {
  if (part.ends_with("Opal")) return {Rgba{0.96f, 0.96f, 0.94f, 0.96f}, 0.35f};
  if (part.ends_with("Clear")) return {Rgba{0.80f, 0.90f, 0.96f, 0.42f}, 0.75f};
  if (part.ends_with("Amber")) return {Rgba{0.95f, 0.63f, 0.16f, 0.88f}, 0.45f};
  if (part.ends_with("Smoked")) return {Rgba{0.36f, 0.35f, 0.34f, 0.86f}, 0.40f};
  if (part.ends_with("Bronze")) return {Rgba{0.56f, 0.38f, 0.22f, 0.88f}, 0.40f};
  throw std::logic_error("no tint for " + std::string(part));
}

Canvas Sample(const assets::AtlasPart& part) {
  const int w = part.rect.w, h = part.rect.h;
  Canvas c(w, h);
  const Tint tint = TintOf(part.name);
  const bool multiwall = part.name.starts_with("Multiwall");
  // Two clear pixels all round: the samples are stretched, and two of them
  // share their edge columns.
  Path sheet;
  sheet.AddRoundRect(2, 2, w - 4, h - 4, 3);
  const Rgba top = Shade(tint.colour, 0.12f), bottom = Shade(tint.colour, -0.10f);
  c.Fill(sheet, Paint::Linear({0, 2}, {0, h - 2.0}, {{0, top}, {1, bottom}}));
  if (multiwall) {
    // Ribs of the chambers, every 9 pixels, each with a lit and a shaded side.
    for (double x = 6; x < w - 4; x += 9) {
      Path lit, shade;
      lit.AddRect(x, 2, 1.2, h - 4);
      shade.AddRect(x + 1.2, 2, 1.4, h - 4);
      c.FillMask(c.MaskOf(lit).Intersect(c.MaskOf(sheet)), Rgba::Hex(0xFFFFFF, 0.35f));
      c.FillMask(c.MaskOf(shade).Intersect(c.MaskOf(sheet)), Rgba::Hex(0x000000, 0.16f));
    }
  }
  // A broad diagonal glare and a thin sharp one.
  const double slope = 0.55;
  auto band = [&](double centre, double width, float strength) {
    Path b;
    b.AddPolygon({{centre - width / 2, 0}, {centre + width / 2, 0}, {centre + width / 2 - h * slope, h * 1.0},
                  {centre - width / 2 - h * slope, h * 1.0}});
    c.FillMask(c.MaskOf(b).Intersect(c.MaskOf(sheet)), Rgba::Hex(0xFFFFFF, strength));
  };
  band(w * 0.42, w * 0.22, 0.22f * tint.glare);
  band(w * 0.62, 3, 0.55f * tint.glare);
  // Lit upper edge.
  Path edge;
  edge.AddRoundRect(2, 2, w - 4, 3, 2);
  c.Fill(edge, Rgba::Hex(0xFFFFFF, 0.35f));
  return c;
}

}  // namespace

void MakeRoofSamples(const Context&, Output& output) {
  Canvas c(assets::kRoofSamples.width, assets::kRoofSamples.height);
  for (const assets::AtlasPart& part : assets::kRoofSampleParts) c.Draw(Sample(part), part.rect.x, part.rect.y);
  output.Png(std::string(assets::kRoofSamples.family), c.ToRgba8(), MarksOf(assets::kRoofSampleParts));
}

}  // namespace quintrel::assetgen
