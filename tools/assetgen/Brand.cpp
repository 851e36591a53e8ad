// Emblem, logo and window buttons.
#include "tools/assetgen/Brand.h"

#include <numbers>

#include "tools/assetgen/Icons.h"
#include "tools/assetgen/Theme.h"

namespace quintrel::assetgen {

using raster::Affine;
using raster::Paint;
using raster::Path;

// The roof band lies between two elliptical arcs with a common centre: out along the outer one
// (radii 22 by 20) and back along the inner one (16.5 by 14.5), so the band is 5.5 units thick
// both at its ends and at its crown.
Path EmblemRoof() {
  constexpr double kPi = std::numbers::pi;
  Path arch;
  arch.ArcTo(24, 30, 22, 20, kPi, 2 * kPi);
  arch.ArcTo(24, 30, 16.5, 14.5, 2 * kPi, kPi);
  arch.Close();
  return arch;
}

// Two 5-unit posts from y 29 to 45 and a ground bar from y 44 to 47, which overlaps the posts'
// feet by one unit so no gap shows between them.
Path EmblemFrame() {
  Path frame;
  frame.AddRoundRect(6.5, 29, 5, 16, 1);
  frame.AddRoundRect(36.5, 29, 5, 16, 1);
  frame.AddRoundRect(2, 44, 44, 3, 1.5);
  return frame;
}

// The emblem is drawn in 48-unit coordinates, placed after whatever transform the canvas already
// has and restored afterwards; for example size 96 gives k = 2.
void DrawEmblem(Canvas& canvas, double x, double y, double size, Rgba roof, Rgba posts) {
  const double k = size / 48.0;
  const Affine saved = canvas.transform;
  canvas.transform = saved * Affine::Translate(x, y) * Affine::Scale(k);
  canvas.Fill(EmblemRoof(), roof);
  canvas.Fill(EmblemFrame(), posts);
  canvas.transform = saved;
}

void DrawClientLogo(Canvas& canvas, const Context& context, double x, double y, double w, double h, LogoStyle style,
                    bool withProduct) {
  // Both OnDark and OnDarkHighlighted count as dark, so only OnLight switches the wordmark and the
  // posts to navy.
  const bool dark = style != LogoStyle::OnLight;
  const Rgba word = dark ? theme::kWhite : theme::kNavy;
  const Rgba roof = style == LogoStyle::OnDarkHighlighted ? theme::kAccentLight : theme::kAccent;
  const Rgba posts = dark ? theme::kWhite : theme::kNavy;
  const Rgba product = dark ? Rgba::Hex(0xC9D6E3) : theme::kMutedInk;

  const std::u32string name = raster::Utf32(kFirmName), productName = raster::Utf32(kProductName);
  // Layout at a nominal height of 48 units, then scaled into the box.
  const double emblem = 48, gap = 12, nameSize = 34, tracking = 0.06;
  const double nameWidth = context.bold.Advance(name, nameSize, tracking);
  double width = emblem + gap + nameWidth;
  const double productSize = 26;
  const double productWidth = context.regular.Advance(productName, productSize);
  if (withProduct) width += 2 * gap + 2 + productWidth;
  // k fits the nominal layout to both sides of the box; the height divides by 50 rather than 48 to
  // leave a unit of slack. For example a 300-unit-wide logo in a 400 by 70 box gives k = min(1.33,
  // 1.4) = 1.33, and top centres the 48 k height in the box.
  const double k = std::min(w / width, h / 50.0);
  const double top = y + (h - 48 * k) / 2;

  const Affine saved = canvas.transform;
  canvas.transform = saved * Affine::Translate(x, top) * Affine::Scale(k);
  if (style == LogoStyle::OnDarkHighlighted) {
    // A soft warm glow behind the mark says "this is a link".
    Path area;
    area.AddRoundRect(8, 10, width - 16, 28, 14);
    // The glow radius is multiplied by k and by the outer transform's scale, so it grows with the
    // drawn logo and does not stay a fixed number of units.
    canvas.Shadow(canvas.MaskOf(area), 14 * k * saved.MaxScale(), 0, 0, theme::kAccent.WithAlpha(0.2f));
  }
  DrawEmblem(canvas, 0, 0, emblem, roof, posts);
  // Half the cap height below y 24 puts the capitals' middle on the emblem's middle line.
  const double baseline = 24 + context.bold.CapHeight() * nameSize / 2;
  canvas.Fill(raster::TextLine(context.bold, name, nameSize, emblem + gap, baseline, raster::Align::Left, tracking),
              style == LogoStyle::OnDarkHighlighted ? theme::kAccentLight : word);
  if (withProduct) {
    // The divider sits one gap after the name's end plus another gap, matching the 2 * gap + 2
    // added to width for the divider and its spacing.
    const double divider = emblem + 2 * gap + nameWidth;
    Path line;
    line.AddRect(divider, 10, 2, 28);
    canvas.Fill(line, product.WithAlpha(0.6f));
    canvas.Fill(raster::TextLine(context.regular, productName, productSize, divider + 2 + gap,
                                 24 + context.regular.CapHeight() * productSize / 2),
                product);
  }
  canvas.transform = saved;
}

void DrawChromeButton(Canvas& canvas, ChromeButton button, double x, double y, double w, double h, bool hovered) {
  Path shape;
  if (button == ChromeButton::FullScreen)
    shape.AddRoundRect(x + 1, y + 1, w - 2, h - 2, 7);
  else
    shape.AddRoundRect(x + 0.5, y, w - 1, h - 1, 0, 0, 7, 7);  // a tab hanging from the top edge
  if (hovered) {
    canvas.Fill(shape, Paint::Linear({x, y}, {x, y + h}, {{0, theme::kAccentLight}, {1, theme::kAccent}}));
  } else {
    canvas.Fill(shape, Rgba::Hex(0xFFFFFF, 0.09f));
    Path inner;
    if (button == ChromeButton::FullScreen)
      inner.AddRoundRect(x + 2, y + 2, w - 4, h - 4, 6);
    else
      inner.AddRoundRect(x + 1.5, y - 1, w - 3, h - 2, 0, 0, 6, 6);
    canvas.FillMask(canvas.MaskOf(shape).Subtract(canvas.MaskOf(inner)), Rgba::Hex(0xFFFFFF, 0.16f));
  }
  const Rgba ink = hovered ? theme::kWhite : Rgba::Hex(0xE6EDF4, 0.9f);
  const double size = std::min(w, h) * (button == ChromeButton::FullScreen ? 0.78 : 0.82);
  const Icon icon = button == ChromeButton::Minimise ? Icon::Minimise
                    : button == ChromeButton::Close  ? Icon::Close
                                                     : Icon::Window;
  // A tab's shape spans y to y + h - 1, so its icon is lifted half a unit to stay centred on it.
  DrawIcon(canvas, icon, x + (w - size) / 2, y + (h - size) / 2 - (button == ChromeButton::FullScreen ? 0 : 0.5), size,
           ink);
}

}  // namespace quintrel::assetgen
