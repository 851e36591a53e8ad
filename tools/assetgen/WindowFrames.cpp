// "TITLE" (the framed window, stretched from 1024 x 512 onto 850 x 500) and
// "FULLTITLE" (pieces of the full-window frame). Both are drawn in screen
// pixels through the transform their stretch undoes, so the logo and the
// buttons look right on screen and sit exactly under their hover sprites.
#include "tools/assetgen/Brand.h"
#include "tools/assetgen/Theme.h"

namespace quintrel::assetgen {
namespace {

using raster::Affine;
using raster::Paint;
using raster::Path;

constexpr double kHeaderHeight = 70;  // framed window: the view starts at 71

Paint HeaderPaint(double height) {
  return Paint::Linear({0, 0}, {0, height}, {{0, theme::kNavyLight}, {0.55, theme::kNavy}, {1, theme::kNavy}});
}

void Rect(Canvas& c, double x, double y, double w, double h, const Paint& paint) {
  Path p;
  p.AddRect(x, y, w, h);
  c.Fill(p, paint);
}

// The window controls at the right edge of a surface `width` wide.
void Controls(Canvas& c, double width) {
  auto at = [&](const assets::Rect& r, ChromeButton button) {
    DrawChromeButton(c, button, width + r.x, r.y, r.w, r.h, false);
  };
  at(assets::kMinimiseOnScreen, ChromeButton::Minimise);
  at(assets::kCloseOnScreen, ChromeButton::Close);
  at(assets::kFullScreenOnScreen, ChromeButton::FullScreen);
}

void Logo(Canvas& c, const Context& context) {
  const assets::Rect& r = assets::kClientLogoOnScreen;
  DrawClientLogo(c, context, r.x, r.y, r.w, r.h, LogoStyle::OnDark, true);
}

void MakeTitle(const Context& context, Output& output) {
  const assets::Rect window = assets::kTitleWindow;
  Canvas c(assets::kTitle.width, assets::kTitle.height);
  c.transform = Affine::Scale(static_cast<double>(assets::kTitle.width) / window.w,
                              static_cast<double>(assets::kTitle.height) / window.h);
  // Frame and side borders.
  Rect(c, 0, 0, window.w, window.h, theme::kNavyDark);
  // The view (x 26-822, y 71-479) is covered by the scene; a neutral grey
  // shows only while the first frame is being drawn.
  Rect(c, 26, kHeaderHeight, 796, 409, Rgba::Hex(0x39424C));
  Rect(c, 0, 0, window.w, kHeaderHeight, HeaderPaint(kHeaderHeight));
  Rect(c, 0, kHeaderHeight - 1.5, window.w, 2, theme::kAccent);
  // A plain bottom bar from above either reading of the surface height, under
  // the footer credit, the flags and the information icon.
  Rect(c, 0, 445, window.w, window.h - 445,
       Paint::Linear({0, 445}, {0, 500}, {{0, theme::kNavy}, {1, theme::kNavyDark}}));
  Logo(c, context);
  Controls(c, window.w);
  output.Png(std::string(assets::kTitle.family), c.ToRgb8(), MarksOf(assets::kTitleParts));
}

void MakeFullTitle(const Context& context, Output& output) {
  Canvas c(assets::kFullTitle.width, assets::kFullTitle.height);
  constexpr double kScreenHeader = 66;  // the header pieces are drawn 66 high
  const double sy = 68.0 / kScreenHeader;
  auto header = [&](double pictureX, double pictureW, double screenW) {
    // Plain header over the piece, with the accent line on its last rows
    // (row 67 is also the bottom bar's first row, which carries the same line).
    c.transform = Affine::Translate(pictureX, 0) * Affine::Scale(pictureW / screenW, sy);
    Rect(c, 0, 0, screenW + 1, kScreenHeader, HeaderPaint(kScreenHeader));
    Rect(c, 0, kScreenHeader - 2, screenW + 1, 2, theme::kAccent);
  };
  const assets::AtlasPart* parts = assets::kFullTitleParts;
  const assets::Rect left = parts[0].rect, filler = parts[1].rect, right = parts[2].rect;
  // The gap between the filler and the right head (never read) continues the header.
  header(filler.Right(), right.x - filler.Right(), assets::kFullHeaderFillerScreenWidth);
  header(filler.x, filler.w, assets::kFullHeaderFillerScreenWidth);
  header(left.x, left.w, assets::kFullHeaderLeftOnScreen.w);
  Logo(c, context);
  header(right.x, right.w, assets::kFullHeaderRightScreenWidth);
  Controls(c, assets::kFullHeaderRightScreenWidth);

  // Bottom bar: row 67 is the accent line, then the bar.
  c.transform = {};
  const assets::Rect bottomLeft = parts[3].rect;
  const int barTop = bottomLeft.y, barBottom = bottomLeft.Bottom();
  Path bar;
  bar.AddRect(0, barTop + 1, assets::kFullTitle.width, barBottom - barTop - 1);
  c.Fill(bar, Paint::Linear({0, static_cast<double>(barTop)}, {0, static_cast<double>(barBottom)},
                            {{0, theme::kNavy}, {1, theme::kNavyDark}}));
  Path line;
  line.AddRect(0, barTop, assets::kFullTitle.width, 1);
  c.Fill(line, theme::kAccent);
  output.Png(std::string(assets::kFullTitle.family), c.ToRgba8(), MarksOf(assets::kFullTitleParts));
}

}  // namespace

void MakeWindowFrames(const Context& context, Output& output) {
  MakeTitle(context, output);
  MakeFullTitle(context, output);
}

}  // namespace quintrel::assetgen
