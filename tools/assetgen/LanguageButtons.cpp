// "LANGBUTTONS": the four language flags (dimmed for the other languages,
// framed for the current one) and the information icon; and "PLACEFLAGS",
// the small flags of the place list.
#include "tools/assetgen/Brand.h"
#include "tools/assetgen/Flags.h"
#include "tools/assetgen/Icons.h"
#include "tools/assetgen/Theme.h"

namespace quintrel::assetgen {
namespace {

using raster::Path;
using raster::Utf32;

// The current language gets a white frame and a 1.2-unit accent ring, made by cutting the inner
// rectangle out of the outer one. The others get a 45 percent black frame and a 35 percent navy
// veil over the flag. In both, the flag sits 3 units in from the 53 x 23 edge.
Canvas FlagButton(Country country, bool current) {
  Canvas c(53, 23);
  Path frame;
  frame.AddRoundRect(1, 1, 51, 21, 4);
  if (current) {
    c.Fill(frame, theme::kWhite);
    DrawFlag(c, country, 3, 3, 47, 17);
    Path accent;
    accent.AddRoundRect(1, 1, 51, 21, 4);
    accent.AddRoundRect(2.2, 2.2, 48.6, 18.6, 3, true);
    c.Fill(accent, theme::kAccent);
  } else {
    c.Fill(frame, Rgba::Hex(0x000000, 0.45f));
    DrawFlag(c, country, 3, 3, 47, 17);
    // The other languages sit back: a veil of the frame's navy.
    Path veil;
    veil.AddRect(3, 3, 47, 17);
    c.Fill(veil, theme::kNavyDark.WithAlpha(0.35f));
  }
  return c;
}

// The icon takes a square of side h - 2 at the left, and the hover disc fills that square. The
// word starts 5 units right of the icon; its baseline adds 1.3 times half the cap height to the
// mid-height, which roughly centres it vertically.
Canvas InfoButton(const Context& context, int w, int h, bool hovered) {
  Canvas c(w, h);
  const double size = h - 2;
  if (hovered) {
    Path disc;
    disc.AddCircle(1 + size / 2, h / 2.0, size / 2);
    c.Fill(disc, theme::kAccent);
  }
  DrawIcon(c, Icon::Info, 1, 1, size, theme::kWhite);
  const double textSize = h * 0.72;
  c.Fill(raster::TextLine(hovered ? context.bold : context.regular, U"info", textSize, size + 5,
                          h / 2.0 + context.regular.CapHeight() * textSize / 2 * 1.3),
         hovered ? theme::kAccentLight : theme::kWhite);
  return c;
}

}  // namespace

void MakeLanguageButtons(const Context& context, Output& output) {
  Canvas c(assets::kLanguageButtons.width, assets::kLanguageButtons.height);
  const Country order[] = {Country::Poland, Country::Germany, Country::UnitedKingdom, Country::France};
  // The parts table alternates for each country, dimmed at 2i and current at 2i + 1, in the order
  // of `order`; entries 8 and 9 are the info buttons.
  for (int i = 0; i < 4; ++i) {
    const assets::Rect other = assets::kLanguageButtonParts[2 * i].rect;
    const assets::Rect current = assets::kLanguageButtonParts[2 * i + 1].rect;
    c.Draw(FlagButton(order[i], false), other.x, other.y);
    c.Draw(FlagButton(order[i], true), current.x, current.y);
  }
  const assets::Rect info = assets::kLanguageButtonParts[8].rect, infoHover = assets::kLanguageButtonParts[9].rect;
  c.Draw(InfoButton(context, info.w, info.h, false), info.x, info.y);
  c.Draw(InfoButton(context, infoHover.w, infoHover.h, true), infoHover.x, infoHover.y);
  output.Png(std::string(assets::kLanguageButtons.family), c.ToRgba8(), MarksOf(assets::kLanguageButtonParts));
}

void MakePlaceFlags(const Context&, Output& output) {
  const int size = assets::kPlaceFlagSize;
  Canvas c(size * assets::kPlaceFlagCount, size);
  const Country order[] = {Country::Australia, Country::Poland,  Country::Germany, Country::UnitedKingdom,
                           Country::France,    Country::Usa,     Country::Italy,   Country::Spain};
  std::vector<SheetMark> marks;
  // Each flag gets a cell `size` wide. An 11-high translucent border is offset by half a pixel,
  // with the 10-high flag one pixel inside it. Marks are named by index and cover the whole square
  // cell.
  for (int i = 0; i < assets::kPlaceFlagCount; ++i) {
    const double x = i * size;
    Path border;
    border.AddRect(x + 0.5, 2.5, size - 1, 11);
    c.Fill(border, Rgba::Hex(0x000000, 0.35f));
    DrawFlag(c, order[i], x + 1, 3, size - 2, 10);
    marks.push_back({std::to_string(i), {i * size, 0, size, size}});
  }
  output.Png("PLACEFLAGS", c.ToRgba8(), marks);
}

}  // namespace quintrel::assetgen
