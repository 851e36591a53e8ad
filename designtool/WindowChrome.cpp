// Rectangles of the window controls and the help card.
#include "designtool/WindowChrome.h"

namespace quintrel {
namespace {

// The framed viewport stands this far from the client area's left and
// bottom edges (OpenGL counts y from the bottom).
constexpr int kFramedLeft = 26;
constexpr int kFramedBottom = 21;
constexpr int kFullBottom = 19;

constexpr int kFlagWidth = 53;
constexpr int kFlagHeight = 23;
constexpr int kFooterX = 30;

TPixelRect FromRight(const TPixelRect& r, int width) { return {width + r.x, r.y, r.w, r.h}; }

}  // namespace

TPixelRect ViewportInClient(const TSurface& s) {
  if (s.FullWindow) return {0, s.Height - kFullBottom - s.ViewHeight, s.ViewWidth, s.ViewHeight};
  return {kFramedLeft, s.Height - kFramedBottom - s.ViewHeight, s.ViewWidth, s.ViewHeight};
}

TPixelRect ChromeRect(TChromeControl control, const TSurface& s) {
  const int W = s.Width;
  const int H = s.Height;
  switch (control) {
    case TChromeControl::Minimise:
      return FromRight(assets::kMinimiseOnScreen, W);
    case TChromeControl::Close:
      return FromRight(assets::kCloseOnScreen, W);
    case TChromeControl::FullScreen:
      return FromRight(assets::kFullScreenOnScreen, W);
    case TChromeControl::ClientLogo:
      return assets::kClientLogoOnScreen;
    case TChromeControl::MakerLogo:
      // Only the top rows of the footer strip are on screen, and the credit
      // keeps to its left part.
      return {kFooterX, H - 15, assets::kFooterTextWidth, assets::kFooterVisibleRows};
    case TChromeControl::Info:
      // The hovered picture is one pixel larger than the plain one.
      return {W - 350, H - 19, 57, 19};
    case TChromeControl::FlagFrench:
      return {W - 90, H - 22, kFlagWidth, kFlagHeight};
    case TChromeControl::FlagEnglish:
      return {W - 145, H - 22, kFlagWidth, kFlagHeight};
    case TChromeControl::FlagGerman:
      return {W - 200, H - 22, kFlagWidth, kFlagHeight};
    case TChromeControl::FlagPolish:
      return {W - 255, H - 22, kFlagWidth, kFlagHeight};
  }
  return {};
}

bool InWindowMoveArea(const TSurface& s, int x, int y) {
  if (s.FullWindow || x < 0 || x >= s.Width || y < 0) return false;
  if (y >= ViewportInClient(s).y) return false;
  for (TChromeControl control : {TChromeControl::Minimise, TChromeControl::Close, TChromeControl::FullScreen,
                                 TChromeControl::ClientLogo})
    if (Inside(ChromeRect(control, s), x, y)) return false;
  return true;
}

int FlagLanguage(TChromeControl control) {
  switch (control) {
    case TChromeControl::FlagPolish:
      return 1;
    case TChromeControl::FlagEnglish:
      return 2;
    case TChromeControl::FlagGerman:
      return 3;
    case TChromeControl::FlagFrench:
      return 4;
    default:
      return 0;
  }
}

// In the full window the menu column, its sub-menus and the add-on columns
// stand within 290 pixels of the right edge: the card hangs left of them.
int CardOffsetX(const TSurface& s) { return s.FullWindow ? -80 : -50; }

THelpCardPicture HelpCardPicture(int card, const TSurface& s) {
  const int x = s.Width + CardOffsetX(s);
  switch (card) {
    case 1:
      return {{786, 260, 238, 126}, {x - 451, -1, 238, 126}, &assets::kHelpCardMouseAreas};
    case 2:
      return {{787, 2, 237, 126}, {x - 450, -1, 237, 126}, &assets::kHelpCardKeysAreas};
    default:
      return {{784, 129, 238, 126}, {x - 451, -101, 238, 126}, &assets::kHelpCardFoldedAreas};
  }
}

int HelpCardClick(int card, const TSurface& s, int x, int y) {
  const THelpCardPicture picture = HelpCardPicture(card, s);
  const int px = x - picture.Screen.x;
  const int py = y - picture.Screen.y;
  if (Inside(picture.Areas->tab1, px, py)) return 1;
  if (Inside(picture.Areas->tab2, px, py)) return 2;
  if (card != 0 && Inside(picture.Areas->close, px, py)) return 0;
  return -1;
}

}  // namespace quintrel
