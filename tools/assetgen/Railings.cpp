// "RAILINGS": the three railing designs of the add-on page, in timber: the
// chosen design (row 35) in full colour with an accent underline, the others
// (row 140) greyed. Drawn at 0.65 of their size, so members stay broad.
#include <stdexcept>

#include "tools/assetgen/Generator.h"
#include "tools/assetgen/Theme.h"

namespace quintrel::assetgen {
namespace {

using raster::Paint;
using raster::Path;
using raster::Vec2;

class Timber {
 public:
  explicit Timber(Canvas& c) : c_(c) {}
  // A vertical member, lit from the left.
  void Post(double x, double top, double bottom, double width) {
    Path p;
    p.AddRoundRect(x - width / 2, top, width, bottom - top, 1.5);
    c_.Fill(p, Paint::Linear({x - width / 2, 0}, {x + width / 2, 0},
                             {{0, theme::kTimberLight}, {0.35, theme::kTimber}, {1, theme::kTimberDark}}));
  }
  // A horizontal member, lit from above.
  void Rail(double left, double right, double y, double height) {
    Path p;
    p.AddRoundRect(left, y - height / 2, right - left, height, 1.5);
    c_.Fill(p, Paint::Linear({0, y - height / 2}, {0, y + height / 2},
                             {{0, theme::kTimberLight}, {0.4, theme::kTimber}, {1, theme::kTimberDark}}));
  }
  void Brace(Vec2 a, Vec2 b, double width) {
    Path p;
    p.AddBar(a, b, width);
    c_.Fill(p, Paint::Linear({0, a.y}, {0, b.y}, {{0, theme::kTimber}, {1, Shade(theme::kTimber, -0.12f)}}));
  }

 private:
  Canvas& c_;
};

constexpr double kTop = 12, kBottom = 80;  // rails of the 228 x 94 picture

void CrossPanels(Canvas& c) {
  Timber t(c);
  const double posts[] = {12, 114, 216};
  for (int i = 0; i < 2; ++i) {
    const double l = posts[i] + 5, r = posts[i + 1] - 5;
    t.Brace({l, kTop + 5}, {r, kBottom - 5}, 7);
    t.Brace({r, kTop + 5}, {l, kBottom - 5}, 7);
  }
  t.Rail(6, 222, kBottom - 2, 8);
  t.Rail(4, 224, kTop, 10);
  for (double x : posts) t.Post(x, kTop - 4, 88, 11);
}

void Boards(Canvas& c) {
  Timber t(c);
  t.Rail(6, 222, 24, 7);
  t.Rail(6, 222, kBottom - 6, 7);
  for (double x = 24; x < 208; x += 12.4) t.Post(x, kTop + 4, kBottom + 2, 9);
  t.Rail(4, 224, kTop, 10);
  for (double x : {12.0, 216.0}) t.Post(x, kTop - 4, 88, 11);
}

void Louvres(Canvas& c) {
  Timber t(c);
  const double posts[] = {12, 114, 216};
  for (int i = 0; i < 2; ++i)
    for (double y = kTop + 11; y < kBottom - 2; y += 9.5) {
      // A slat tilted down towards the viewer: lit upper face, shaded lower edge.
      Path slat;
      const double l = posts[i] + 5, r = posts[i + 1] - 5;
      slat.AddPolygon({{l, y - 3}, {r, y - 3}, {r, y + 3}, {l, y + 3}});
      c.Fill(slat, Paint::Linear({0, y - 3}, {0, y + 3},
                                 {{0, theme::kTimberLight}, {0.6, theme::kTimber}, {1, theme::kTimberDark}}));
    }
  t.Rail(4, 224, kTop, 10);
  t.Rail(6, 222, kBottom + 2, 7);
  for (double x : posts) t.Post(x, kTop - 4, 88, 11);
}

Canvas Design(std::string_view name, bool chosen) {
  Canvas c(228, 94);
  // A soft ground shadow under the railing.
  Path ground;
  ground.AddRoundRect(6, 86, 216, 5, 2.5);
  c.FillMask(c.MaskOf(ground).Blurred(3, 228, 94), Rgba::Hex(0x000000, 0.35f));
  if (name == "W1") CrossPanels(c);
  else if (name == "W2") Boards(c);
  else if (name == "W3") Louvres(c);
  else throw std::logic_error("no railing " + std::string(name));
  if (chosen) {
    Path underline;
    underline.AddRoundRect(40, 90, 148, 3.5, 1.75);
    c.Fill(underline, theme::kAccent);
  } else {
    // Greyed: the colour half drained, as the page also draws it fainter.
    c.Modulate([&](int x, int y) {
      const Rgba colour = c.ColourAt(x, y);
      const float grey = Luma(colour);
      const auto factor = [&](float channel) { return channel > 0 ? (grey * 0.75f + channel * 0.25f) / channel : 1.0f; };
      return Rgba{factor(colour.r), factor(colour.g), factor(colour.b), 1.0f};
    });
  }
  return c;
}

}  // namespace

void MakeRailings(const Context&, Output& output) {
  Canvas c(assets::kRailings.width, assets::kRailings.height);
  for (const assets::AtlasPart& part : assets::kRailingParts) {
    const bool dimmed = part.name.ends_with("Dimmed");
    const std::string_view design = part.name.substr(0, 2);
    c.Draw(Design(design, !dimmed), part.rect.x, part.rect.y);
  }
  output.Png(std::string(assets::kRailings.family), c.ToRgba8(), MarksOf(assets::kRailingParts));
}

}  // namespace quintrel::assetgen
