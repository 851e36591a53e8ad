// The repeating surface textures of the scene: timber, grass, concrete,
// paving bricks, solid and multiwall polycarbonate. Every one wraps in both
// directions (all noise repeats with the picture), and the ones tinted by a
// colour slot stay light and low in contrast.
#include <cmath>
#include <numbers>

#include "tools/assetgen/Generator.h"
#include "tools/assetgen/raster/Noise.h"

namespace quintrel::assetgen {
namespace {

using raster::Paint;
using raster::Path;
using raster::Random;
using raster::TileableCells;
using raster::TileableFbm;
using raster::Vec2;

constexpr double kTwoPi = 2 * std::numbers::pi;

Canvas PerPixel(int w, int h, const std::function<Rgba(double x, double y)>& colour) {
  Canvas c(w, h);
  c.FillAll(Paint::Function(colour));
  return c;
}

// Glued laminated timber: the grain runs along x (the long way of beams and
// rafters); eight lamellae, each cut differently from its log: some show close
// straight rings, some the broad arches of a flat-sawn board.
Canvas Wood() {
  const int n = 512;
  const int lamellae = 8;
  const double height = static_cast<double>(n) / lamellae;
  return PerPixel(n, n, [&](double x, double y) {
    const int lamella = static_cast<int>(y / height) % lamellae;
    const double local = std::fmod(y, height) / height;
    const double tone = raster::LatticeValue(lamella, 0, 11) - 0.5;
    const double rings = 3 + std::floor(raster::LatticeValue(lamella, 1, 11) * 5);  // across the lamella
    const double arch = raster::LatticeValue(lamella, 2, 11) * 1.6;                  // flat-sawn figure
    const double figure = TileableFbm(x, y, n, n, 2, 8, 2, 0.5, 20 + lamella);
    const double waver = TileableFbm(x, y, n, n, 6, 24, 2, 0.5, 40 + lamella);
    const double u = local * rings + arch * figure + 0.25 * waver + tone * 7;
    const double ring = 0.5 + 0.5 * std::cos(kTwoPi * u);
    const double fibre = TileableFbm(x, y, n, n, 4, 128, 2, 0.6, 33);
    const double blotch = TileableFbm(x, y, n, n, 3, 6, 3, 0.5, 44);
    double v = 0.86 + 0.04 * tone - 0.06 * std::pow(ring, 4) + 0.018 * fibre + 0.02 * blotch;
    // Faint glue line between lamellae.
    const double edge = std::min(local, 1 - local) * height;
    if (edge < 1.2) v -= 0.05 * (1.2 - edge);
    return Rgba{static_cast<float>(v), static_cast<float>(v * 0.88), static_cast<float>(v * 0.72), 1};
  });
}

// Lawn seen from above: patches of lighter and darker green under thousands
// of short blades.
Canvas Grass() {
  const int n = 512;
  Canvas c = PerPixel(n, n, [&](double x, double y) {
    const double patch = TileableFbm(x, y, n, n, 4, 4, 4, 0.55, 5);
    const double fine = TileableFbm(x, y, n, n, 64, 64, 2, 0.5, 6);
    const Rgba dark = Rgba::Hex(0x3F6B2A), light = Rgba::Hex(0x6E9C45);
    Rgba base = Mix(dark, light, static_cast<float>(0.5 + 0.45 * patch));
    return Shade(base, static_cast<float>(0.10 * fine));
  });
  Random random(1234);
  const Rgba blades[] = {Rgba::Hex(0x4E7F31), Rgba::Hex(0x5F9138), Rgba::Hex(0x7AA94C), Rgba::Hex(0x3A6226),
                         Rgba::Hex(0x8DB85A)};
  for (int i = 0; i < 9000; ++i) {
    const Vec2 p{random.Range(0, n), random.Range(0, n)};
    const double angle = random.Range(0, kTwoPi);
    const double length = random.Range(4, 11);
    const Vec2 d{std::cos(angle) * length, std::sin(angle) * length};
    const Rgba colour = blades[random.Below(5)].WithAlpha(static_cast<float>(random.Range(0.45, 0.85)));
    // Drawn at every wrapped position that reaches into the picture.
    for (int ox = -1; ox <= 1; ++ox)
      for (int oy = -1; oy <= 1; ++oy) {
        const Vec2 a = p + Vec2{ox * 1.0 * n, oy * 1.0 * n};
        const Vec2 b = a + d;
        if (std::max(a.x, b.x) < -2 || std::min(a.x, b.x) > n + 2 || std::max(a.y, b.y) < -2 ||
            std::min(a.y, b.y) > n + 2)
          continue;
        Path blade;
        blade.AddPolygon({a + Vec2{-d.y, d.x} * (0.06), b, a - Vec2{-d.y, d.x} * (0.06)});
        c.Fill(blade, colour);
      }
  }
  return c;
}

// Poured concrete: mottled grey, fine grit and small pores; the joint of the
// slab runs along the picture's border.
Canvas Concrete() {
  const int n = 512;
  return PerPixel(n, n, [&](double x, double y) {
    const double mottle = TileableFbm(x, y, n, n, 3, 3, 5, 0.55, 71);
    const double grit = raster::LatticeValue(static_cast<int>(x), static_cast<int>(y), 72) - 0.5;
    double nearest, second, id;
    TileableCells(x, y, n, n, 48, 48, 73, nearest, second, id);
    double v = 0.70 + 0.05 * mottle + 0.035 * grit;
    if (nearest < 0.12 && id < 0.35) v -= 0.10 * (0.12 - nearest) / 0.12;  // pores
    if (id > 0.93 && nearest < 0.25) v += 0.04;                           // light aggregate
    const double edge = std::min({x, y, n - x, n - y});
    if (edge < 2.5) v -= 0.16 * (2.5 - edge) / 2.5;
    return Rgba{static_cast<float>(v * 0.99), static_cast<float>(v * 0.98), static_cast<float>(v * 0.96), 1};
  });
}

// Paving bricks in running bond, 128 x 64 pixels each (about 22 x 11 cm at the
// program's 0.9 m per picture), sand in the joints and bevelled edges.
Canvas Brick() {
  const int n = 512, bw = 128, bh = 64;
  const Rgba palette[] = {Rgba::Hex(0x9A5A44), Rgba::Hex(0x8A4F3C), Rgba::Hex(0xA86A50), Rgba::Hex(0x7E4A3A),
                          Rgba::Hex(0x96624E)};
  return PerPixel(n, n, [&](double x, double y) {
    const int row = static_cast<int>(y / bh);
    const double shifted = x + (row % 2) * bw / 2.0;
    const int col = static_cast<int>(std::floor(shifted / bw));
    const double lx = std::fmod(shifted, bw), ly = std::fmod(y, bh);
    const int wrappedCol = ((col % (n / bw)) + n / bw) % (n / bw);
    const int id = (row * 7 + wrappedCol * 3) % 5;
    const double noise = TileableFbm(x, y, n, n, 16, 16, 3, 0.5, 90);
    const double edge = std::min({lx, ly, bw - lx, bh - ly});
    const Rgba sand = Shade(Rgba::Hex(0xB9AD96), static_cast<float>(0.06 * noise));
    if (edge < 2.0) return sand;
    Rgba brick = Shade(palette[id], static_cast<float>(0.07 * noise + 0.05 * (raster::LatticeValue(row, wrappedCol, 91) - 0.5)));
    // Bevel: lit from the top left.
    if (edge < 6.0) {
      const double t = (6.0 - edge) / 4.0;
      const bool lit = (lx < 6 || ly < 6) && !(bw - lx < 6 || bh - ly < 6);
      brick = Shade(brick, static_cast<float>((lit ? 0.12 : -0.18) * t));
    }
    return brick;
  });
}

// Solid polycarbonate or acrylic: nearly white with faint streaks; the pane's
// own tint and opacity come from its colour.
Canvas SolidSheet() {
  const int n = 256;
  return PerPixel(n, n, [&](double x, double y) {
    const double streak = TileableFbm(x, y, n, n, 12, 2, 3, 0.5, 120);
    const double haze = TileableFbm(x, y, n, n, 3, 3, 3, 0.5, 121);
    const double v = 0.95 + 0.018 * streak + 0.012 * haze;
    return Rgba{static_cast<float>(v), static_cast<float>(v), static_cast<float>(std::min(1.0, v + 0.01)), 1};
  });
}

// Multiwall polycarbonate: nearly white with fine ribs across x (each roof
// strip spreads the picture across itself, so the ribs stay faint).
Canvas MultiwallSheet() {
  const int n = 512;
  return PerPixel(n, n, [&](double x, double y) {
    const double rib = std::fmod(x, 32.0);
    double v = 0.95 + 0.01 * TileableFbm(x, y, n, n, 4, 4, 3, 0.5, 130);
    if (rib < 1.5) v -= 0.05;
    else if (rib < 3.0) v += 0.02;
    return Rgba{static_cast<float>(v), static_cast<float>(v), static_cast<float>(std::min(1.0, v + 0.012)), 1};
  });
}

}  // namespace

void MakeMaterials(const Context&, Output& output) {
  output.Jpeg("WOOD", Wood().ToRgb8(), 90);
  output.MarkRepeating();
  output.Jpeg("GRASS", Grass().ToRgb8(), 88);
  output.MarkRepeating();
  output.Jpeg("CONCRETE", Concrete().ToRgb8(), 88);
  output.MarkRepeating();
  output.Png("BRICK", Brick().ToRgb8());
  output.MarkRepeating();
  output.Jpeg("GLASS", SolidSheet().ToRgb8(), 92);
  output.MarkRepeating();
  output.Jpeg("POLYCARBON", MultiwallSheet().ToRgb8(), 92);
  output.MarkRepeating();
}

}  // namespace quintrel::assetgen
