// Interface atlas 1 ("TEXTURESPL" ... "TEXTURESFR") and the second atlas
// ("TEXTURES2PL" ... "TEXTURES2FR"): button faces in four languages, the
// toolkit's pictures, the design view's overlays and the colour-page sprites.
#include <map>
#include <numbers>
#include <stdexcept>

#include "tools/assetgen/Brand.h"
#include "tools/assetgen/Faces.h"
#include "tools/assetgen/Theme.h"

namespace quintrel::assetgen {
namespace {

using raster::Affine;
using raster::FitOptions;
using raster::Mask;
using raster::Paint;
using raster::Path;
using raster::Utf32;
using raster::Vec2;

// `group`: the buttons shown together, whose words share a size (0: alone).
struct FaceDesign {
  std::string_view part;
  Icon icon;
  int group = 0;
  bool paintDrop = false;
};

constexpr FaceDesign kFaces[] = {
    {"Type", Icon::Carport, 1},
    {"Dimensions", Icon::Dimensions, 1},
    {"Roof", Icon::Roof, 1},
    {"Colors", Icon::Palette, 1},
    {"Addons", Icon::Plus, 2},
    {"Quote", Icon::PriceTag, 2},
    {"AddPhoto", Icon::Camera, 3},
    {"Options", Icon::Gear, 3},
    {"Measure", Icon::Tape},
    {"Undo", Icon::Undo, 8},
    {"Redo", Icon::Redo, 8},
    {"Translate", Icon::Move, 4},
    {"Rotate", Icon::Rotate, 4},
    {"Scale", Icon::Zoom, 4},
    {"Accept", Icon::Tick, 4},
    {"Cancel", Icon::Back},
    {"CancelTall", Icon::Back, 4},
    {"Remove", Icon::Trash, 3},
    {"MainDim", Icon::MainDimensions, 5},
    {"BeamsDim", Icon::PostPositions, 5},
    {"RearBeamsDim", Icon::WallPosts, 5},
    {"RoofTop", Icon::RoofCovering, 6, true},
    {"Beams", Icon::TimberFrame, 6, true},
    {"Guttering", Icon::Gutter, 6, true},
    {"Flashing", Icon::Flashing, 6, true},
    {"Sides", Icon::SideWall, 6, true},
    {"StartCancel", Icon::Close, 7},
    {"StartAccept", Icon::Tick, 7},
    {"Send", Icon::Envelope},
    {"Background", Icon::Landscape},
    {"Time", Icon::SunClock},
};

// Faces of a group may be at most this much larger than its smallest.
constexpr double kGroupSpread = 1.12;

const FaceDesign* FindFace(std::string_view part) {
  for (const FaceDesign& face : kFaces)
    if (face.part == part) return &face;
  return nullptr;
}

Path RoundRect(double x, double y, double w, double h, double r) {
  Path p;
  p.AddRoundRect(x, y, w, h, r);
  return p;
}

// --- Toolkit pictures --------------------------------------------------------

Canvas CheckBox(bool checked) {
  Canvas c(30, 30);
  const Path box = RoundRect(3, 3, 24, 24, 5);
  c.Fill(box, theme::kPlateBottom);
  c.FillMask(c.MaskOf(box).Subtract(c.MaskOf(RoundRect(5, 5, 20, 20, 3.5))), theme::kWhite);
  if (checked) {
    Path tick;
    tick.MoveTo(9, 15.5).LineTo(13.5, 20).LineTo(21.5, 10);
    c.Stroke(tick, 3.2, theme::kWhite);
  }
  return c;
}

Canvas RadioButton(bool checked) {
  Canvas c(25, 25);
  Path disc;
  disc.AddCircle(12.5, 12.5, 10);
  c.Fill(disc, theme::kPlateBottom);
  Path inner;
  inner.AddCircle(12.5, 12.5, 8);
  c.FillMask(c.MaskOf(disc).Subtract(c.MaskOf(inner)), theme::kWhite);
  if (checked) {
    Path dot;
    dot.AddCircle(12.5, 12.5, 4.6);
    c.Fill(dot, theme::kWhite);
  }
  return c;
}

// Stretched behind a selected button and tinted orange: an even plate whose
// soft rim survives any stretch (the outermost texels are nearly clear).
Canvas SelectionBackground() {
  Canvas c(32, 32);
  c.FillMask(c.MaskOf(RoundRect(3, 3, 26, 26, 6)).Blurred(2.2, 32, 32), theme::kWhite);
  return c;
}

Canvas EditMarker() {
  Canvas c(32, 32);
  Path disc;
  disc.AddCircle(16, 16, 14);
  c.Fill(disc, theme::kPlateBottom.WithAlpha(0.9f));
  Path rim;
  rim.AddCircle(16, 16, 12.8);
  c.FillMask(c.MaskOf(disc).Subtract(c.MaskOf(rim)), Rgba::Hex(0xFFFFFF, 0.5f));
  DrawIcon(c, Icon::Pencil, 6, 6, 20, theme::kWhite);
  return c;
}

// A pointer pointing down onto the slider's track, outlined so it shows on
// light scenes too.
Canvas SliderKnob() {
  Canvas c(17, 15);
  Path pointer;
  pointer.AddPolygon({{1, 1.5}, {16, 1.5}, {16, 8}, {8.5, 14.2}, {1, 8}});
  c.Fill(pointer, theme::kNavyDark.WithAlpha(0.9f));
  Path inner;
  inner.AddPolygon({{2.4, 2.9}, {14.6, 2.9}, {14.6, 7.4}, {8.5, 12.4}, {2.4, 7.4}});
  c.Fill(inner, theme::kWhite);
  return c;
}

// A strip of tape over the thumbnail's corner; drawn dark grey by the tool.
Canvas PhotoLabel() {
  Canvas c(76, 22);
  std::vector<Vec2> outline;
  for (int i = 0; i <= 5; ++i) outline.push_back({3.0 + (i % 2) * 2.2, 2.0 + i * 3.6});
  for (int i = 5; i >= 0; --i) outline.push_back({73.0 - (i % 2) * 2.2, 2.0 + i * 3.6});
  Path tape;
  tape.AddPolygon(outline);
  c.Fill(tape, theme::kWhite.WithAlpha(0.92f));
  for (int i = 0; i < 6; ++i) {
    Path stripe;
    stripe.AddBar({12.0 + i * 10, 19}, {18.0 + i * 10, 3}, 1.2);
    c.Erase(c.MaskOf(stripe).Intersect(c.MaskOf(tape)).Scaled(0.35f));
  }
  return c;
}

// The translucent frame behind the colour page's sample and swatches, upright.
Canvas ColorFrame() {
  const int w = assets::kColorFrameScreenWidth, h = assets::kColorFrameScreenHeight;
  Canvas c(w, h);
  // The outermost rows and columns stay clear: the stored first column is
  // shared with the Options icons.
  const Path plate = RoundRect(1.5, 1.5, w - 3, h - 3, 10);
  c.Fill(plate, Rgba::Hex(0xFFFFFF, 0.07f));
  c.FillMask(c.MaskOf(plate).Subtract(c.MaskOf(RoundRect(2.5, 2.5, w - 5, h - 5, 9))), Rgba::Hex(0xFFFFFF, 0.28f));
  // The swatch well (swatches start 89 rows down).
  Path well;
  well.AddRoundRect(2.5, 84, w - 5, h - 86.5, 0, 0, 9, 9);
  c.Fill(well, Rgba::Hex(0x000000, 0.16f));
  Path divider;
  divider.AddRect(10, 84, w - 20, 1);
  c.Fill(divider, Rgba::Hex(0xFFFFFF, 0.18f));
  // A soft seat for the colour sample (at 29, 3 within the frame).
  c.Fill(RoundRect(25.5, 5.5, 71, 71, 9), Rgba::Hex(0x000000, 0.18f));
  return c;
}

Canvas ColorSample() {
  Canvas c(63, 63);
  const Path tile = RoundRect(1, 1, 61, 61, 7);
  c.Fill(tile, theme::kWhite);
  // A faint inner rim keeps a white colour from melting into the frame.
  c.FillMask(c.MaskOf(tile).Subtract(c.MaskOf(RoundRect(2.2, 2.2, 58.6, 58.6, 6))), Rgba::Grey(0.78f));
  return c;
}

// Stretched to every swatch size: white with a thin grey edge that the
// stretch only softens.
Canvas ColorSwatch() {
  Canvas c(35, 35, Rgba::Grey(0.80f));
  Path inside;
  inside.AddRect(1, 1, 33, 33);
  c.Fill(inside, theme::kWhite);
  return c;
}

// A white badge with a tick, centred on the chosen swatch whatever its size.
Canvas ColorPicker() {
  Canvas c(28, 35);
  Path disc;
  disc.AddCircle(14, 17.5, 10.5);
  c.Shadow(c.MaskOf(disc), 2.5, 0, 1, Rgba::Hex(0x000000, 0.45f));
  c.Fill(disc, theme::kWhite);
  Path tick;
  tick.MoveTo(8.8, 18).LineTo(12.6, 21.6).LineTo(19.4, 13.6);
  c.Stroke(tick, 2.8, theme::kNavy);
  return c;
}

// --- Overlays ------------------------------------------------------------------

Canvas PhotoHint(const Context& context, const std::string& words) {
  Canvas c(270, 60);
  theme::DrawPlate(c, 1.5, 1.5, 267, 57, 10);
  DrawIcon(c, Icon::PhotoFit, 10, 9, 42, theme::kWhite);
  FitOptions options;
  options.maxSize = 15;
  options.maxLines = 2;
  options.align = raster::Align::Left;
  const auto fitted = raster::FitText(context.bold, Utf32(words), 200, 48, options);
  c.Fill(raster::LayoutText(context.bold, fitted, 60, 6, 200, 48, options), theme::kWhite);
  return c;
}

enum class CardPage { Folded, Mouse, Keys };

struct CardLine {
  Icon icon;          // for the mouse page
  const char* keys;   // for the keys page
  const char* words;  // Polish, translated
};

constexpr CardLine kMouseLines[] = {
    {Icon::MouseLeft, "", "obróć model"},
    {Icon::MouseRight, "", "przesuń model"},
    {Icon::MouseWheel, "", "przybliż model"},
    {Icon::MouseClick, "", "akcja (dodaj/usuń)"},
};
constexpr CardLine kKeyLines[] = {
    {Icon::Keyboard, "F7/F8", "Wolna/szybka animacja"},
    {Icon::Keyboard, "F10", "pełny ekran"},
    {Icon::Keyboard, "F2", "Załaduj zdjęcie"},
    {Icon::Keyboard, "Ctrl+B", "Zapytanie o wycenę"},
};

// The help card hangs from the top of the view: its body holds the lines,
// two tabs hang below it (mouse and keys) and a close box sits at the body's
// lower right. The tool draws it twice (a dark copy one pixel off makes its
// shadow), so the picture itself has no shadow.
Canvas HelpCard(const Context& context, const std::string& language, CardPage page, int width,
                const assets::HelpCardAreas& areas) {
  Canvas c(width, 126);
  const Rgba body = Rgba::Hex(0x23323F, 0.94f);
  const Rgba bodyEdge = Rgba::Hex(0xFFFFFF, 0.30f);
  const Rgba tabIdle = Rgba::Hex(0x3B4E60, 0.94f);
  const double bottom = page == CardPage::Folded ? 101 : 96;  // the body's lower edge

  // Tabs first, so the active one merges into the body.
  auto tab = [&](const assets::Rect& r, Icon icon, bool active) {
    Path shape;
    shape.AddRoundRect(r.x + 1, bottom - 8, r.w - 2, r.Bottom() - (bottom - 8) - 1, 0, 0, 6, 6);
    c.Fill(shape, active ? body : tabIdle);
    Path inner;
    inner.AddRoundRect(r.x + 2, bottom - 9, r.w - 4, r.Bottom() - (bottom - 9) - 2, 0, 0, 5, 5);
    c.FillMask(c.MaskOf(shape).Subtract(c.MaskOf(inner)), bodyEdge);
    const double size = 19;
    DrawIcon(c, icon, r.x + (r.w - size) / 2, bottom + (r.Bottom() - bottom - size) / 2, size,
             active ? theme::kAccentLight : theme::kWhite);
  };
  tab(areas.tab1, Icon::MouseLeft, page == CardPage::Mouse);
  tab(areas.tab2, Icon::Keyboard, page == CardPage::Keys);

  Path card;
  card.AddRoundRect(1, -12, width - 2, bottom + 12, 0, 0, 10, 10);
  c.Fill(card, body);
  Path cardInner;
  cardInner.AddRoundRect(2, -12, width - 4, bottom + 11, 0, 0, 9, 9);
  Mask edge = c.MaskOf(card).Subtract(c.MaskOf(cardInner));
  // The active tab opens into the body: no edge between them.
  if (page != CardPage::Folded) {
    const assets::Rect& r = page == CardPage::Mouse ? areas.tab1 : areas.tab2;
    Path opening;
    opening.AddRect(r.x + 2, bottom - 3, r.w - 4, 4);
    edge = edge.Subtract(c.MaskOf(opening));
  }
  c.FillMask(edge, bodyEdge);
  if (page == CardPage::Folded) return c;

  // Close box.
  const assets::Rect& x = areas.close;
  Path closeBox = RoundRect(x.x + 1, x.y + 1, x.w - 2, x.h - 2, 4);
  c.Fill(closeBox, Rgba::Hex(0xFFFFFF, 0.12f));
  DrawIcon(c, Icon::Close, x.x + (x.w - 15) / 2.0, x.y + (x.h - 15) / 2.0, 15, theme::kWhite);

  const auto& lines = page == CardPage::Mouse ? kMouseLines : kKeyLines;
  FitOptions options;
  options.maxSize = 12.5;
  options.align = raster::Align::Left;
  for (int i = 0; i < 4; ++i) {
    const double top = 6 + i * 21.5;
    double textX = 34;
    if (page == CardPage::Mouse) {
      DrawIcon(c, lines[i].icon, 9, top - 1, 21, theme::kWhite);
    } else {
      // A key cap with the key's name.
      const auto keys = Utf32(lines[i].keys);
      const double keySize = 10.5;
      const double kw = std::max(20.0, context.bold.Advance(keys, keySize) + 10);
      c.Fill(RoundRect(8, top + 1.5, kw, 17, 3.5), Rgba::Hex(0xFFFFFF, 0.16f));
      c.Fill(raster::TextLine(context.bold, keys, keySize, 8 + kw / 2, top + 10 + context.bold.CapHeight() * keySize / 2,
                              raster::Align::Centre),
             theme::kAccentLight);
      textX = 8 + kw + 8;
    }
    // The last line keeps clear of the close box.
    const double right = i == 3 ? x.x - 4 : width - 8;
    const auto words = Utf32(context.Text(lines[i].words, language));
    const auto fitted = raster::FitText(context.regular, words, right - textX, 19, options);
    c.Fill(raster::LayoutText(context.regular, fitted, textX, top + 0.5, right - textX, 19, options), theme::kWhite);
  }
  return c;
}

// --- Blinds scale (second atlas) ---------------------------------------------------

Canvas BlindsScale(const Context& context) {
  Canvas c(123, 47);
  c.Fill(RoundRect(0.5, 0.5, 122, 33, 6), Rgba::Hex(0x000000, 0.28f));
  constexpr double kPi = std::numbers::pi;
  for (int b = 0; b < assets::kBlindsSteps; ++b) {
    // The slat of step b, seen end on, turned b x 90 / 11 degrees from flat.
    const double angle = b * 90.0 / 11 * kPi / 180;
    const Vec2 centre{b * 10 + 5.5, 16.5};
    const Vec2 half{3.4 * std::cos(angle), -3.4 * std::sin(angle)};
    Path slat;
    slat.MoveTo(centre.x - half.x, centre.y - half.y).LineTo(centre.x + half.x, centre.y + half.y);
    c.Stroke(slat, 2.2, theme::kWhite);
    Path tick;
    tick.AddRect(b * 10 + 5, 35, 1, b == 0 || b == 11 ? 5 : 3);
    c.Fill(tick, Rgba::Hex(0xFFFFFF, 0.7f));
  }
  const double size = 10.5;
  const double baseline = 46;
  c.Fill(raster::TextLine(context.bold, U"0°", size, 1, baseline), theme::kWhite);
  c.Fill(raster::TextLine(context.bold, U"90°", size, 122, baseline, raster::Align::Right), theme::kWhite);
  return c;
}

Canvas BlindsMarker() {
  Canvas c(10, 35);
  const Path bar = RoundRect(0.5, 0.5, 9, 34, 3);
  c.Fill(bar, theme::kAccent.WithAlpha(0.28f));
  c.FillMask(c.MaskOf(bar).Subtract(c.MaskOf(RoundRect(2.2, 2.2, 5.6, 30.6, 1.5))), theme::kAccent);
  return c;
}

}  // namespace

void MakeInterfaceAtlases(const Context& context, Output& output) {
  // Parts that are the same in every language are drawn once.
  std::map<std::string_view, Canvas> shared;
  for (const assets::AtlasPart& part : assets::kMainAtlasParts) {
    if (part.sharing != assets::Sharing::Shared) continue;
    const std::string_view n = part.name;
    Canvas drawn;
    if (const FaceDesign* face = FindFace(n))
      drawn = DrawButtonFace(context, part.rect.w, part.rect.h, face->icon, "");
    else if (n == "CheckBox" || n == "CheckBoxChecked")
      drawn = CheckBox(n == "CheckBoxChecked");
    else if (n == "RadioButton" || n == "RadioButtonChecked")
      drawn = RadioButton(n == "RadioButtonChecked");
    else if (n == "SelectionBackground")
      drawn = SelectionBackground();
    else if (n == "EditMarker")
      drawn = EditMarker();
    else if (n == "SliderKnob")
      drawn = SliderKnob();
    else if (n == "PhotoLabel")
      drawn = PhotoLabel();
    else if (n == "ColorFrame")
      drawn = ColorFrame();
    else if (n == "ColorSample")
      drawn = ColorSample();
    else if (n == "ColorSwatch")
      drawn = ColorSwatch();
    else if (n == "ColorPicker")
      drawn = ColorPicker();
    else if (n == "MinimiseHover" || n == "CloseHover" || n == "FullScreenHover") {
      drawn = Canvas(part.rect.w, part.rect.h);
      const ChromeButton button = n == "MinimiseHover" ? ChromeButton::Minimise
                                  : n == "CloseHover"  ? ChromeButton::Close
                                                       : ChromeButton::FullScreen;
      DrawChromeButton(drawn, button, 0, 0, part.rect.w, part.rect.h, true);
    } else if (n == "ClientLogoHover") {
      drawn = Canvas(part.rect.w, part.rect.h);
      DrawClientLogo(drawn, context, 0, 0, part.rect.w, part.rect.h, LogoStyle::OnDarkHighlighted, true);
    } else {
      throw std::logic_error("no drawing for the atlas part " + std::string(n));
    }
    shared.emplace(n, std::move(drawn));
  }
  const Canvas blindsScale = BlindsScale(context);
  const Canvas blindsMarker = BlindsMarker();

  for (std::string_view languageView : assets::kLanguages) {
    const std::string language(languageView);
    // The smallest size of the words in each group, over both atlases.
    std::map<int, double> groupSize;
    auto measure = [&](const assets::AtlasPart& part) {
      const FaceDesign* face = FindFace(part.name);
      if (face == nullptr || face->group == 0 || part.key.empty()) return;
      const double size = FaceWordsSize(context, part.rect.w, part.rect.h, context.Text(part.key, language));
      auto [it, added] = groupSize.emplace(face->group, size);
      if (!added) it->second = std::min(it->second, size);
    };
    for (const assets::AtlasPart& part : assets::kMainAtlasParts)
      if (part.sharing == assets::Sharing::PerLanguage) measure(part);
    for (const assets::AtlasPart& part : assets::kSecondAtlasParts)
      if (part.sharing == assets::Sharing::PerLanguage) measure(part);
    auto face = [&](const assets::AtlasPart& part, const FaceDesign& design) {
      const double cap = design.group == 0 ? 0 : groupSize.at(design.group) * kGroupSpread;
      return DrawButtonFace(context, part.rect.w, part.rect.h, design.icon, context.Text(part.key, language),
                            design.paintDrop, cap);
    };

    AtlasComposer atlas(assets::kMainAtlas.width, assets::kMainAtlas.height);
    for (const assets::AtlasPart& part : assets::kMainAtlasParts) {
      const std::string_view n = part.name;
      if (part.sharing == assets::Sharing::Alias) continue;
      if (part.sharing == assets::Sharing::Shared) {
        if (n == "ColorFrame")
          atlas.PutTurned(part.rect, shared.at(n));
        else
          atlas.Put(part.rect, shared.at(n));
        continue;
      }
      if (const FaceDesign* design = FindFace(n)) {
        atlas.Put(part.rect, face(part, *design));
      } else if (n == "PhotoHint") {
        atlas.Put(part.rect, PhotoHint(context, context.Text(part.key, language)));
      } else if (n == "HelpCardFolded") {
        atlas.Put(part.rect, HelpCard(context, language, CardPage::Folded, part.rect.w, assets::kHelpCardFoldedAreas));
      } else if (n == "HelpCardMouse") {
        atlas.Put(part.rect, HelpCard(context, language, CardPage::Mouse, part.rect.w, assets::kHelpCardMouseAreas));
      } else if (n == "HelpCardKeys") {
        atlas.Put(part.rect, HelpCard(context, language, CardPage::Keys, part.rect.w, assets::kHelpCardKeysAreas));
      } else {
        throw std::logic_error("no drawing for the atlas part " + std::string(n));
      }
    }
    output.Png(std::string(assets::kMainAtlas.family) + language, atlas.Image(), MarksOf(assets::kMainAtlasParts),
               language);

    AtlasComposer second(assets::kSecondAtlas.width, assets::kSecondAtlas.height);
    for (const assets::AtlasPart& part : assets::kSecondAtlasParts) {
      if (part.name == "BlindsBarBgnd") {
        second.Put(part.rect, blindsScale);
      } else if (part.name == "BlindsBar") {
        second.Put(part.rect, blindsMarker);
      } else {
        const FaceDesign* design = FindFace(part.name);
        if (design == nullptr) throw std::logic_error("no drawing for " + std::string(part.name));
        second.Put(part.rect, face(part, *design));
      }
    }
    output.Png(std::string(assets::kSecondAtlas.family) + language, second.Image(),
               MarksOf(assets::kSecondAtlasParts), language);
  }
}

}  // namespace quintrel::assetgen
