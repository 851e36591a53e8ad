// The advertising boards around the scene ("ADV1" ... "ADV4FR"): the client
// firm's brand, its offer and the invitation to its web site. Each picture has
// its board's proportions and is drawn upright and unmirrored; the boards
// spread a picture over their whole face (see kBillboards in the layout).
// Boards are seen from 45 m, so the lettering is large and short.
#include <stdexcept>

#include "tools/assetgen/Brand.h"
#include "tools/assetgen/Illustration.h"
#include "tools/assetgen/Theme.h"

namespace quintrel::assetgen {
namespace {

using raster::FitOptions;
using raster::Paint;
using raster::Path;
using raster::Utf32;

// Fills the rectangle with a gradient that runs from its top left corner to a point 30% across its
// bottom edge, so the navy darkens mostly downwards on a slight slant.
void NavyPanel(Canvas& c, double x, double y, double w, double h) {
  Path p;
  p.AddRect(x, y, w, h);
  c.Fill(p, Paint::Linear({x, y}, {x + w * 0.3, y + h}, {{0, theme::kNavyLight}, {1, theme::kNavyDark}}));
}

// A 6-unit-high bar with corner radius 3, half its height, so both ends are fully round.
void AccentRule(Canvas& c, double x, double y, double w) {
  Path p;
  p.AddRoundRect(x, y, w, 6, 3);
  c.Fill(p, theme::kAccent);
}

// The text is fitted and then laid out with the same box and the same options, so the lines and
// size chosen by FitText are the ones drawn; maxSize caps the size and maxLines the number of
// lines.
void Words(Canvas& c, const raster::Font& font, const std::string& text, double x, double y, double w, double h,
           double maxSize, int maxLines, Rgba colour, raster::Align align = raster::Align::Left) {
  FitOptions options;
  options.maxSize = maxSize;
  options.maxLines = maxLines;
  options.align = align;
  options.lineStep = 1.12;
  const auto fitted = raster::FitText(font, Utf32(text), w, h, options);
  c.Fill(raster::LayoutText(font, fitted, x, y, w, h, options), colour);
}

// Outlined rounded "buttons" naming the site's sections.
void Pills(Canvas& c, const Context& context, const std::vector<std::string>& labels, double x, double y, double w,
           double h, double gap) {
  // Pills stack downwards, one every h + gap: in Offer (y 318, h 64, gap 18) the tops are 318, 400
  // and 482, so the last ends at 546, above the site line at 572.
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const double top = y + i * (h + gap);
    Path pill;
    pill.AddRoundRect(x, top, w, h, h / 2);
    c.Fill(pill, Rgba::Hex(0xFFFFFF, 0.10f));
    Path inner;
    inner.AddRoundRect(x + 3, top + 3, w - 6, h - 6, h / 2 - 3);
    // The outline is the pill minus a copy inset by 3, leaving a 3-unit ring drawn over the faint
    // fill.
    c.FillMask(c.MaskOf(pill).Subtract(c.MaskOf(inner)), Rgba::Hex(0xFFFFFF, 0.85f));
    Path dot;
    dot.AddCircle(x + h / 2 + 4, top + h / 2, h * 0.14);
    c.Fill(dot, theme::kAccent);
    // The label starts past the dot (x + h + 4), is capped at half the pill's height and must fit
    // on one line.
    Words(c, context.bold, labels[i], x + h + 4, top, w - h - h / 2, h, h * 0.5, 1, theme::kWhite);
  }
}

// The scene starts at 0.36 h and the panel ends at 0.38 h, so the panel, drawn second, hides the
// scene's top strip; the logo fills 0.06 h to 0.26 h and the rule sits at 0.29 h below it.
Canvas Brand(const Context& context, int w, int h) {
  Canvas c(w, h);
  DrawCarportScene(c, SceneKind::Arched, 0, h * 0.36, w, h * 0.64);
  NavyPanel(c, 0, 0, w, h * 0.38);
  DrawClientLogo(c, context, w * 0.08, h * 0.06, w * 0.84, h * 0.2, LogoStyle::OnDark, false);
  AccentRule(c, w * 0.3, h * 0.29, w * 0.4);
  return c;
}

// The panel takes the left 46% and the scene the rest; the text column uses fixed offsets with a
// 40-unit margin on both sides (hence split - 80), ending with the site line at 572 to 616.
Canvas Offer(const Context& context, const std::string& language, int w, int h) {
  Canvas c(w, h);
  const double split = w * 0.46;
  DrawCarportScene(c, SceneKind::Arched, split, 0, w - split, h);
  NavyPanel(c, 0, 0, split, h);
  DrawClientLogo(c, context, 40, 36, split - 80, 70, LogoStyle::OnDark, false);
  Words(c, context.bold, context.Text("Zadaszenia i wiaty", language), 40, 140, split - 80, 130, 58, 2,
        theme::kWhite);
  AccentRule(c, 40, 282, 120);
  Pills(c, context,
        {context.Text("Oferta", language), context.Text("Galeria zdjęć", language),
         context.Text("Zadaj pytanie", language)},
        40, 318, split - 80, 64, 18);
  Words(c, context.regular, context.Text("Zapraszamy na naszą stronę www", language), 40, 572, split - 80, 44, 26, 1,
        Rgba::Hex(0xDCE5EE));
  return c;
}

// The shadow is drawn before the badge so that the badge covers it; the logo box sits 20 units in
// from the badge's sides and 12 from its top and bottom.
Canvas Showcase(const Context& context, int w, int h) {
  Canvas c(w, h);
  DrawCarportScene(c, SceneKind::Modular, 0, 0, w, h);
  // A white badge with the logo in the top left corner.
  Path badge;
  badge.AddRoundRect(28, 28, w * 0.46, h * 0.16, 16);
  c.Shadow(c.MaskOf(badge), 8, 0, 4, Rgba::Hex(0x000000, 0.3f));
  c.Fill(badge, theme::kWhite);
  DrawClientLogo(c, context, 48, 40, w * 0.46 - 40, h * 0.16 - 24, LogoStyle::OnLight, false);
  return c;
}

// The scene starts 40 units left of split because the panel's right edge slants from split + 40 at
// the top to split - 40 at the bottom, and the scene must reach under the whole slant.
Canvas Wide(const Context& context, const std::string& language, int w, int h) {
  Canvas c(w, h);
  const double split = w * 0.45;
  DrawCarportScene(c, SceneKind::Modular, split - 40, 0, w - split + 40, h, 0.56);
  // The panel ends in a slant over the scene.
  Path panel;
  panel.AddPolygon({{0, 0}, {split + 40, 0}, {split - 40, static_cast<double>(h)}, {0, static_cast<double>(h)}});
  c.Fill(panel, Paint::Linear({0, 0}, {split * 0.4, static_cast<double>(h)},
                              {{0, theme::kNavyLight}, {1, theme::kNavyDark}}));
  // A 12-unit accent strip parallel to the panel's slanted edge, lying just over the scene.
  Path edge;
  edge.AddPolygon({{split + 40, 0}, {split + 52, 0}, {split - 28, static_cast<double>(h)},
                   {split - 40, static_cast<double>(h)}});
  c.Fill(edge, theme::kAccent);
  DrawClientLogo(c, context, 40, 36, split - 110, 72, LogoStyle::OnDark, false);
  Words(c, context.bold, context.Text("Zadaszenia i wiaty", language), 40, 140, split - 100, 150, 64, 2,
        theme::kWhite);
  AccentRule(c, 40, 304, 120);
  Words(c, context.regular, context.Text("Zapraszamy na naszą stronę www", language), 40, 330, split - 110, 90, 34, 2,
        Rgba::Hex(0xDCE5EE));
  return c;
}

}  // namespace

// Each entry of kBillboards picks its layout by board number and is drawn at that entry's own
// width and height, then written as RGB without alpha.
void MakeBillboards(const Context& context, Output& output) {
  for (const assets::BillboardPicture& board : assets::kBillboards) {
    const std::string language = board.language.empty() ? "" : std::string(board.language);
    Canvas picture;
    switch (board.board) {
      case 0:
        picture = Brand(context, board.width, board.height);
        break;
      case 1:
        picture = Offer(context, language, board.width, board.height);
        break;
      case 2:
        picture = Showcase(context, board.width, board.height);
        break;
      case 3:
        picture = Wide(context, language, board.width, board.height);
        break;
      default:
        // A board number outside 0 to 3 stops the whole generation instead of writing a blank
        // picture.
        throw std::logic_error("no such board");
    }
    output.Jpeg(std::string(board.name), picture.ToRgb8(), 90, language);
  }
}

}  // namespace quintrel::assetgen
