// Review sheets: every picture on a checkerboard (so transparency shows),
// small ones enlarged, with every rectangle the program reads outlined and
// named, one sheet per picture and language.
#include <algorithm>
#include <filesystem>

#include "core/Text.h"
#include "imaging/ImageExt.h"
#include "tools/assetgen/Generator.h"
#include "tools/assetgen/Theme.h"

namespace quintrel::assetgen {
namespace {

using raster::Paint;
using raster::Path;
using raster::Utf32;

// Only RGB is saved; the sheet's alpha is dropped.
void Save(const Canvas& canvas, const std::string& path) {
  const Image8 image = canvas.ToRgb8();
  TImageExt out;
  out.CopyFrom(image.width, image.height, image.bytes.data(), 3);
  out.SaveImage(path, 90);
}

// The marks of a picture cycle through these six colours in order, so neighbouring rectangles
// differ.
constexpr Rgba kMarkColours[] = {Rgba::Hex(0xFF3B6B), Rgba::Hex(0x2EC4FF), Rgba::Hex(0x8CFF4A),
                                 Rgba::Hex(0xFFD23F), Rgba::Hex(0xC77DFF), Rgba::Hex(0xFF8C42)};

}  // namespace

void WriteContactSheets(const Context& context, const Output& output, const std::string& folder) {
  std::filesystem::create_directories(folder);
  for (const SheetPicture& original : output.Pictures()) {
    SheetPicture picture = original;
    // Pictures marked as repeating are shown as a 2 by 2 tiling, with every pixel copied from the
    // source at x mod width and y mod height.
    if (picture.repeats) {
      // Two by two, so a seam would show as a line through the middle.
      Image8 tiled{original.image.width * 2, original.image.height * 2, original.image.channels, {}};
      tiled.bytes.resize(static_cast<std::size_t>(tiled.width) * tiled.height * tiled.channels);
      for (int y = 0; y < tiled.height; ++y)
        for (int x = 0; x < tiled.width; ++x)
          std::copy_n(original.image.At(x % original.image.width, y % original.image.height), tiled.channels,
                      tiled.At(x, y));
      picture.image = tiled;
    }
    const Image8& image = picture.image;
    // Pictures up to 160 pixels wide are shown at 4 times their size, those up to 300 at twice and
    // larger ones at their own size; a 128-wide picture takes 512 pixels.
    const int scale = image.width <= 160 ? 4 : image.width <= 300 ? 2 : 1;
    const int margin = 16, header = 40;
    const int w = image.width * scale + 2 * margin, h = image.height * scale + 2 * margin + header;
    // The sheet is never narrower than 480 pixels, so the header line has room even for small
    // pictures.
    Canvas sheet(std::max(w, 480), h, Rgba::Hex(0x2B2F36));
    sheet.Fill(raster::TextLine(context.bold,
                                Utf32(picture.name + (picture.language.empty() ? "" : " (" + picture.language + ")") +
                                      "  " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                                      (image.channels == 3 ? "  RGB" : "  RGBA")),
                                18, margin, 28),
               theme::kWhite);
    // Checkerboard under the picture.
    for (int y = 0; y < image.height * scale; ++y)
      for (int x = 0; x < image.width * scale; ++x) {
        // The squares are 8 sheet pixels whatever the scale, so the pattern does not grow with the
        // picture.
        const bool dark = ((x / 8) + (y / 8)) % 2 == 0;
        sheet.At(margin + x, header + margin + y) = dark ? raster::Pixel{0.36f, 0.38f, 0.41f, 1}
                                                         : raster::Pixel{0.52f, 0.54f, 0.57f, 1};
      }
    Canvas pixels = raster::CanvasFromImage(image);
    for (int y = 0; y < image.height * scale; ++y)
      for (int x = 0; x < image.width * scale; ++x) {
        // Each sheet pixel takes the picture pixel at (x / scale, y / scale), an enlargement
        // without smoothing, and composites it over the checkerboard by adding the colour and
        // scaling the ground by 1 - alpha, which treats the picture's colours as premultiplied.
        const raster::Pixel& p = pixels.At(x / scale, y / scale);
        raster::Pixel& d = sheet.At(margin + x, header + margin + y);
        d = {p.r + d.r * (1 - p.a), p.g + d.g * (1 - p.a), p.b + d.b * (1 - p.a), 1};
      }
    int colour = 0;
    for (const SheetMark& mark : picture.marks) {
      const Rgba c = kMarkColours[colour++ % std::size(kMarkColours)];
      // Marks are in picture pixels and are scaled like the picture; on a repeating picture they
      // outline only the top left copy.
      const double x = margin + mark.rect.x * scale, y = header + margin + mark.rect.y * scale;
      Path outline;
      outline.AddRect(x, y, mark.rect.w * scale, mark.rect.h * scale);
      // The inner rectangle, added with the flag set, is cut out of the outer one, leaving a frame
      // one pixel wide.
      outline.AddRect(x + 1, y + 1, mark.rect.w * scale - 2, mark.rect.h * scale - 2, true);
      sheet.Fill(outline, c.WithAlpha(0.85f));
      const auto label = Utf32(mark.label);
      const double size = 10;
      // The label's backing is 3 pixels wider than the text on each side: it starts at x + 2 and
      // the text at x + 5.
      const double lw = context.regular.Advance(label, size) + 6;
      Path pill;
      pill.AddRoundRect(x + 2, y + 2, lw, 14, 3);
      sheet.Fill(pill, Rgba::Hex(0x000000, 0.7f));
      sheet.Fill(raster::TextLine(context.regular, label, size, x + 5, y + 13), c);
    }
    // A picture with a language gets it after a hyphen, so each language's sheet has its own file.
    std::string file = folder + "/" + picture.name + (picture.language.empty() ? "" : "-" + picture.language) + ".png";
    Save(sheet, file);
  }
}

}  // namespace quintrel::assetgen
