// "BGNDA": the meadow panorama on the 360-degree cylinder around the scene:
// hazy far hills, greener near hills, tree lines, a few farmsteads and the
// meadow, over a clear sky (its mask is zero, so the sky cone shows). Every
// layer repeats with the width, so the seam cannot be seen. No lettering:
// the cylinder may be seen from either side.
#include <cmath>
#include <numbers>

#include "tools/assetgen/Generator.h"
#include "tools/assetgen/raster/Noise.h"

namespace quintrel::assetgen {
namespace {

using raster::Paint;
using raster::Path;
using raster::Random;
using raster::TileableFbm;
using raster::Vec2;

constexpr int kWidth = assets::kPanoramaWidth;
constexpr int kHeight = assets::kPanoramaColourHeight;
constexpr double kHorizon = assets::kPanoramaHorizonRow;

// A band from a periodic skyline down to below the horizon.
Path Skyline(const std::function<double(double x)>& top) {
  Path p;
  p.MoveTo(0, kHeight + 1);
  for (int x = 0; x <= kWidth; x += 2) p.LineTo(x, top(x));
  p.LineTo(kWidth, kHeight + 1);
  p.Close();
  return p;
}

// The same shape at x - width and x + width too, for things near the seam.
void FillWrapped(Canvas& c, const Path& p, const Paint& paint, double x0, double x1) {
  c.Fill(p, paint);
  if (x0 < 0) c.Fill(p.Transformed(raster::Affine::Translate(kWidth, 0)), paint);
  if (x1 > kWidth) c.Fill(p.Transformed(raster::Affine::Translate(-kWidth, 0)), paint);
}

// A rolling skyline: a few sines of whole periods around the cylinder (so it
// closes on itself) with random phases, and a little fine noise. About -1..1.
double Ridge(double x, int firstPeriods, int seed) {
  double sum = 0, amplitude = 0.55;
  for (int k = 0; k < 4; ++k) {
    const int periods = firstPeriods + k * (firstPeriods + 1) + k * k;
    const double phase = raster::LatticeValue(k, seed, 7) * 2 * std::numbers::pi;
    sum += amplitude * std::sin(2 * std::numbers::pi * periods * x / kWidth + phase);
    amplitude *= 0.5;
  }
  return sum + 0.08 * TileableFbm(x, 17.3, kWidth, 64, 48, 4, 2, 0.5, seed);
}

void Tree(Canvas& c, Random& random, double x, double base, double height, bool poplar, float haze) {
  const Rgba leaf = Mix(Rgba::Hex(0x2F5A2A), Rgba::Hex(0x7E98A0), haze);
  const Rgba lit = Mix(Rgba::Hex(0x4F7F3A), Rgba::Hex(0x93ABB2), haze);
  const Rgba trunk = Mix(Rgba::Hex(0x4A3A2C), Rgba::Hex(0x7E98A0), haze);
  const double width = poplar ? height * 0.28 : height * random.Range(0.55, 0.8);
  Path stem;
  stem.AddRect(x - 0.8, base - height * 0.35, 1.6, height * 0.35);
  FillWrapped(c, stem, trunk, x - 2, x + 2);
  Path crown;
  const int blobs = poplar ? 3 : 5;
  for (int i = 0; i < blobs; ++i) {
    const double bx = x + random.Range(-0.28, 0.28) * width;
    const double by = base - height * (poplar ? 0.3 + 0.2 * i : random.Range(0.45, 0.75));
    const double r = poplar ? width * 0.5 : width * random.Range(0.3, 0.42);
    crown.AddEllipse(bx, by, r, poplar ? r * 1.9 : r * 0.95);
  }
  // Light from the upper left.
  const Paint paint = Paint::Linear({x - width / 2, base - height}, {x + width / 2, base},
                                    {{0, lit}, {0.55, leaf}, {1, Shade(leaf, -0.15f)}});
  FillWrapped(c, crown, paint, x - width, x + width);
}

void Farmstead(Canvas& c, double x, double base, double scale) {
  const Rgba wall = Rgba::Hex(0xE8E2D6), roof = Rgba::Hex(0x9C4A36), shade = Rgba::Hex(0xB9B2A4);
  Path body;
  body.AddRect(x, base - 7 * scale, 16 * scale, 7 * scale);
  c.Fill(body, wall);
  Path side;
  side.AddRect(x + 11 * scale, base - 7 * scale, 5 * scale, 7 * scale);
  c.Fill(side, shade);
  Path top;
  top.AddPolygon({{x - 1 * scale, base - 7 * scale}, {x + 4 * scale, base - 12 * scale},
                  {x + 17 * scale, base - 12 * scale}, {x + 17 * scale, base - 7 * scale}});
  c.Fill(top, roof);
  Path barn;
  barn.AddRect(x + 20 * scale, base - 9 * scale, 14 * scale, 9 * scale);
  c.Fill(barn, Rgba::Hex(0x8C6A4E));
  Path barnRoof;
  barnRoof.AddPolygon({{x + 19 * scale, base - 9 * scale}, {x + 27 * scale, base - 14 * scale},
                       {x + 35 * scale, base - 9 * scale}});
  c.Fill(barnRoof, Rgba::Hex(0x5F5A56));
}

}  // namespace

void MakePanorama(const Context&, Output& output) {
  Canvas c(kWidth, kHeight);
  Random random(2024);

  // Far hills, blue with distance.
  c.Fill(Skyline([](double x) { return kHorizon - 36 - 30 * Ridge(x, 3, 301); }),
         Paint::Linear({0, kHorizon - 60}, {0, kHorizon}, {{0, Rgba::Hex(0x9DB3C4)}, {1, Rgba::Hex(0xB5C7D2)}}));
  // Near hills.
  c.Fill(Skyline([](double x) { return kHorizon - 14 - 14 * Ridge(x, 5, 311); }),
         Paint::Linear({0, kHorizon - 30}, {0, kHorizon}, {{0, Rgba::Hex(0x7E9E84)}, {1, Rgba::Hex(0x93AE8C)}}));

  // Tree lines: clusters along the horizon with open meadow between them.
  for (int cluster = 0; cluster < 14; ++cluster) {
    const double centre = random.Range(0, kWidth);
    const int trees = 6 + random.Below(14);
    const double spread = random.Range(40, 140);
    const float haze = static_cast<float>(random.Range(0.0, 0.35));
    for (int i = 0; i < trees; ++i) {
      const double x = centre + random.Range(-spread, spread);
      const double height = random.Range(14, 30) * (1 - haze * 0.6);
      Tree(c, random, x, kHorizon + random.Range(-1, 2), height, random.Uniform() < 0.22, haze);
    }
  }
  for (int i = 0; i < 4; ++i) Farmstead(c, random.Range(60, kWidth - 120), kHorizon + 1, random.Range(0.9, 1.3));
  // A few lone trees in the open.
  for (int i = 0; i < 10; ++i)
    Tree(c, random, random.Range(0, kWidth), kHorizon + 2, random.Range(18, 34), random.Uniform() < 0.3, 0.0f);

  // The meadow: lighter and hazier towards the horizon, mown stripes nearer.
  Path meadow;
  meadow.AddRect(0, kHorizon, kWidth, kHeight - kHorizon);
  c.Fill(meadow, Paint::Function([](double x, double y) {
    const double t = (y - kHorizon) / (kHeight - kHorizon);
    const double patch = TileableFbm(x, y, kWidth, kHeight, 16, 2, 3, 0.5, 320);
    Rgba green = Mix(Rgba::Hex(0x8CAE6A), Rgba::Hex(0x5C8A3C), static_cast<float>(t));
    return Shade(green, static_cast<float>(0.06 * patch));
  }));
  output.OpacityHalfPng("BGNDA", c, {{"horizon", {0, static_cast<int>(kHorizon), kWidth, 1}}});
}

}  // namespace quintrel::assetgen
