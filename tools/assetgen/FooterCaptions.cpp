// "SKYCAPTIONS": the developer's credit in the footer, one row per language,
// normal (drawn faint) and hovered (full, underlined like a link).
#include "tools/assetgen/Brand.h"
#include "tools/assetgen/Theme.h"

namespace quintrel::assetgen {

void MakeFooterCaptions(const Context& context, Output& output) {
  Canvas c(assets::kFooter.width, assets::kFooter.height);
  for (const assets::AtlasPart& part : assets::kFooterParts) {
    const std::string language(part.name.substr(0, 2));
    const bool hovered = part.name.ends_with("Hover");
    const std::string credit = context.Text("Wykonanie", language) + ": " + kDeveloperName + "  \u00b7  " +
                               context.Text("Inżynieria oprogramowania", language);
    const auto text = raster::Utf32(credit);
    // Only the top rows of a row are on screen, and its first row may be
    // another row's last: the text keeps to rows 2-13.
    double size = 11.5;
    const double width = context.regular.Advance(text, size);
    if (width > assets::kFooterTextWidth) size *= assets::kFooterTextWidth / width;
    const double baseline = part.rect.y + 11.5;
    c.Fill(raster::TextLine(context.regular, text, size, part.rect.x + 1, baseline),
           hovered ? theme::kWhite : Rgba::Hex(0xDCE5EE));
    if (hovered) {
      raster::Path underline;
      underline.AddRect(part.rect.x + 1, baseline + 1.6, context.regular.Advance(text, size), 1);
      c.Fill(underline, theme::kAccent);
    }
  }
  output.Png(std::string(assets::kFooter.family), c.ToRgba8(), MarksOf(assets::kFooterParts));
}

}  // namespace quintrel::assetgen
