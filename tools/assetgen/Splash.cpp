// The start-up splash (849 x 498, with a plain band where the progress gauge
// is painted) and its English and German title pictures, which cover the
// splash's Polish title line exactly: they are cut from the same background.
#include "tools/assetgen/Brand.h"
#include "tools/assetgen/Illustration.h"
#include "tools/assetgen/Theme.h"

namespace quintrel::assetgen {
namespace {

using raster::FitOptions;
using raster::Paint;
using raster::Path;
using raster::Utf32;

Canvas Background(const Context& context) {
  const int w = assets::kSplashWidth, h = assets::kSplashHeight;
  Canvas c(w, h);
  DrawCarportScene(c, SceneKind::Arched, 0, 0, w, h, 0.7);
  // The left side fades from the navy of the brand into the scene.
  Path veil;
  veil.AddRect(0, 0, w, h);
  c.Fill(veil, Paint::Linear({0, 0}, {w * 0.85, 0},
                             {{0, theme::kNavy}, {0.25, theme::kNavy.WithAlpha(0.97f)},
                              {0.4, theme::kNavy.WithAlpha(0.86f)}, {0.55, theme::kNavy.WithAlpha(0.58f)},
                              {0.7, theme::kNavy.WithAlpha(0.26f)}, {1, theme::kNavy.WithAlpha(0.0f)}}));
  DrawClientLogo(c, context, 40, 34, 260, 50, LogoStyle::OnDark, false);
  const auto product = Utf32(kProductName);
  c.Fill(raster::TextLine(context.bold, product, 92, 36, 238), theme::kWhite);
  Path rule;
  rule.AddRoundRect(40, 326, 110, 6, 3);
  c.Fill(rule, theme::kAccent);
  // The gauge's band: plain, full width, so the bar reads cleanly.
  const assets::Rect band = assets::kSplashProgressBand;
  Path strip;
  strip.AddRect(0, band.y - 14, w, band.h + 28);
  c.Fill(strip, theme::kNavyDark.WithAlpha(0.82f));
  c.Fill(raster::TextLine(context.regular, U"v.4.05", 15, w - 40, band.y + band.h / 2.0 + 5.5, raster::Align::Right),
         Rgba::Hex(0xC9D6E3));
  return c;
}

void Title(Canvas& c, const Context& context, const std::string& text, double x, double y) {
  const assets::Rect r = assets::kSplashTitleOnSplash;
  FitOptions options;
  options.maxSize = 30;
  options.align = raster::Align::Left;
  const auto fitted = raster::FitText(context.regular, Utf32(text), r.w - 4, r.h, options);
  c.Fill(raster::LayoutText(context.regular, fitted, x + 4, y, r.w - 4, r.h, options), Rgba::Hex(0xE8EEF4));
}

}  // namespace

void MakeSplash(const Context& context, Output& output) {
  const Canvas background = Background(context);
  const assets::Rect r = assets::kSplashTitleOnSplash;
  Canvas splash = background;
  Title(splash, context, context.Text("Zadaszenia i wiaty", "PL"), r.x, r.y);
  output.Jpeg("SPLASH", splash.ToRgb8(), 90);
  for (const char* language : {"EN", "DE"}) {
    Canvas title = background.Crop(r.x, r.y, r.w, r.h);
    Title(title, context, context.Text("Zadaszenia i wiaty", language), 0, 0);
    output.Png(std::string("SPLASHTITLE") + language, title.ToRgb8(), {}, language);
  }
}

void MakeLogo(const Context& context, Output& output) {
  // Light on clear: it sits on the navy title row of the quote e-mail.
  Canvas logo(197, 35);
  DrawClientLogo(logo, context, 2, 1, 193, 33, LogoStyle::OnDark, false);
  output.Png("LOGO", logo.ToRgba8());
}

}  // namespace quintrel::assetgen
