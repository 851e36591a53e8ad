// The desktop's icons: the program's (the emblem on a navy tile) and its
// project files' (the emblem on a page), as PNGs at the icon theme's sizes
// and as one SVG each, all drawn from the same layers so that the sizes and
// the scalable icon never disagree.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/assetgen/Brand.h"
#include "tools/assetgen/Theme.h"

namespace quintrel::assetgen {
namespace {

using raster::Affine;
using raster::GradientStop;
using raster::Paint;
using raster::Path;
using raster::Vec2;

// Icons are designed on a 256-unit square.
constexpr double kDesign = 256;
// The sizes the icon theme gets as pictures (the SVG covers the rest).
constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

// One filled outline: a colour, or a linear gradient from `from` to `to`.
struct Layer {
  Path path;
  Rgba colour;
  std::vector<GradientStop> stops;  // empty for the plain colour
  Vec2 from, to;
};

Layer Solid(Path path, Rgba colour) { return {std::move(path), colour, {}, {}, {}}; }

Layer Gradient(Path path, Vec2 from, Vec2 to, std::vector<GradientStop> stops) {
  return {std::move(path), stops.front().colour, std::move(stops), from, to};
}

// The emblem's two parts placed in the square (x, y, size) of the design.
Path Placed(const Path& emblemPart, double x, double y, double size) {
  return emblemPart.Transformed(Affine::Translate(x, y) * Affine::Scale(size / 48.0));
}

// Below this many pixels the icons fill their square and the emblem grows, so
// that its posts stay wider than a pixel; the SVG is the large drawing.
constexpr int kSmallIcon = 24;

std::vector<Layer> ProgramIcon(int pixels) {
  const bool small = pixels <= kSmallIcon;
  const double inset = small ? 4 : 16, radius = small ? 48 : 52;
  Path tile;
  tile.AddRoundRect(inset, inset, kDesign - 2 * inset, kDesign - 2 * inset, radius);
  Path rim;  // a fine light edge inside the tile, so it holds on a dark panel
  rim.AddRoundRect(inset, inset, kDesign - 2 * inset, kDesign - 2 * inset, radius);
  rim.AddRoundRect(inset + 5, inset + 5, kDesign - 2 * inset - 10, kDesign - 2 * inset - 10, radius - 5, true);
  const double size = small ? 224 : 168, x = (kDesign - size) / 2, y = small ? 6 : 32;
  return {
      Gradient(tile, {0, inset}, {0, kDesign - inset}, {{0, theme::kNavyLight}, {1, theme::kNavyDark}}),
      Solid(rim, theme::kWhite.WithAlpha(0.14f)),
      Gradient(Placed(EmblemRoof(), x, y, size), {0, y + 10 * size / 48}, {0, y + 30 * size / 48},
               {{0, theme::kAccentLight}, {1, theme::kAccent}}),
      Solid(Placed(EmblemFrame(), x, y, size), theme::kWhite),
  };
}

std::vector<Layer> ProjectFileIcon(int pixels) {
  const bool small = pixels <= kSmallIcon;
  // A page with its top right corner folded over.
  const double left = small ? 24 : 40, top = small ? 4 : 16, right = kDesign - left, bottom = kDesign - top;
  const double fold = small ? 64 : 52, edge = small ? 10 : 5;
  Path border;
  border.AddPolygon({{left, top}, {right - fold, top}, {right, top + fold}, {right, bottom}, {left, bottom}});
  Path page;
  page.AddPolygon({{left + edge, top + edge},
                   {right - fold - edge * 0.4, top + edge},
                   {right - edge, top + fold + edge * 0.4},
                   {right - edge, bottom - edge},
                   {left + edge, bottom - edge}});
  Path flap;
  flap.AddPolygon({{right - fold, top}, {right, top + fold}, {right - fold, top + fold}});
  const double size = small ? 192 : 140, x = (kDesign - size) / 2, y = small ? 48 : 70;
  return {
      Solid(border, Rgba::Hex(0x8796A6)),
      Gradient(page, {0, top}, {0, bottom}, {{0, theme::kWhite}, {1, Rgba::Hex(0xE4EAF0)}}),
      Gradient(flap, {right - fold, top + fold}, {right - fold / 2, top + fold / 2},
               {{0, Rgba::Hex(0xC3CDD7)}, {1, Rgba::Hex(0xEEF2F6)}}),
      Gradient(Placed(EmblemRoof(), x, y, size), {0, y + 10 * size / 48}, {0, y + 30 * size / 48},
               {{0, theme::kAccentLight}, {1, theme::kAccentDark}}),
      Solid(Placed(EmblemFrame(), x, y, size), theme::kNavy),
  };
}

Canvas Raster(const std::vector<Layer>& layers, int size) {
  Canvas canvas(size, size);
  canvas.transform = Affine::Scale(size / kDesign);
  for (const Layer& layer : layers) {
    if (layer.stops.empty())
      canvas.Fill(layer.path, layer.colour);
    else
      canvas.Fill(layer.path, Paint::Linear(layer.from, layer.to, layer.stops));
  }
  return canvas;
}

std::string SvgColour(Rgba colour) {
  char text[8];
  const auto channel = [](float v) { return static_cast<int>(std::lround(raster::Clamp01(v) * 255)); };
  std::snprintf(text, sizeof text, "#%02X%02X%02X", channel(colour.r), channel(colour.g), channel(colour.b));
  return text;
}

std::string SvgNumber(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

std::string Svg(const std::vector<Layer>& layers, const std::string& title) {
  const std::string side = SvgNumber(kDesign);
  std::string defs, paths;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const Layer& layer = layers[i];
    std::string fill;
    if (layer.stops.empty()) {
      fill = "fill=\"" + SvgColour(layer.colour) + "\"";
      if (layer.colour.a < 1) fill += " fill-opacity=\"" + SvgNumber(layer.colour.a) + "\"";
    } else {
      const std::string id = "g" + std::to_string(i);
      defs += "    <linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"" +
              SvgNumber(layer.from.x) + "\" y1=\"" + SvgNumber(layer.from.y) + "\" x2=\"" + SvgNumber(layer.to.x) +
              "\" y2=\"" + SvgNumber(layer.to.y) + "\">\n";
      for (const GradientStop& stop : layer.stops) {
        defs += "      <stop offset=\"" + SvgNumber(stop.t) + "\" stop-color=\"" + SvgColour(stop.colour) + "\"";
        if (stop.colour.a < 1) defs += " stop-opacity=\"" + SvgNumber(stop.colour.a) + "\"";
        defs += "/>\n";
      }
      defs += "    </linearGradient>\n";
      fill = "fill=\"url(#" + id + ")\"";
    }
    paths += "  <path " + fill + " d=\"" + layer.path.SvgData() + "\"/>\n";
  }
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + side + "\" height=\"" + side + "\" viewBox=\"0 0 " +
         side + " " + side + "\">\n  <title>" + title + "</title>\n  <defs>\n" + defs + "  </defs>\n" + paths +
         "</svg>\n";
}

void Write(Output& output, const std::string& name, std::vector<Layer> (*icon)(int pixels),
           const std::string& title) {
  for (const int size : kSizes) output.Png(name + "-" + std::to_string(size), Raster(icon(size), size).ToRgba8());
  output.Svg(name, Svg(icon(static_cast<int>(kDesign)), title));
}

}  // namespace

void MakeDesktopIcons(const Context&, Output& output) {
  Write(output, "APPICON", ProgramIcon, kProductName);
  Write(output, "FILEICON", ProjectFileIcon, std::string(kProductName) + " project");
}

}  // namespace quintrel::assetgen
