// Face layout and atlas composition.
#include "tools/assetgen/Faces.h"

#include <stdexcept>

#include "tools/assetgen/Theme.h"

namespace quintrel::assetgen {

using raster::FitOptions;
using raster::FitText;
using raster::LayoutText;
using raster::Utf32;

namespace {

enum class Shape { Tall, Square, Bar };

struct FaceLayout {
  Shape shape;
  double inset, radius;
  double iconX, iconY, iconSize;
  double bx, by, bw, bh;  // box of the words
  FitOptions options;
};

FaceLayout LayoutOf(int w, int h, bool hasWords) {
  FaceLayout f{};
  f.shape = h >= 60 ? (w > h ? Shape::Tall : Shape::Square) : Shape::Bar;
  // The plate leaves a transparent margin, so the orange selection plate
  // stretched behind a chosen button shows as a rim around it.
  f.inset = f.shape == Shape::Bar ? 1.5 : 2.0;
  f.radius = f.shape == Shape::Bar ? 7 : 9;
  f.options.align = raster::Align::Centre;
  if (!hasWords) {
    f.iconSize = std::min(w, h) - 2 * f.inset - (f.shape == Shape::Bar ? 5 : 10);
    f.iconX = (w - f.iconSize) / 2;
    f.iconY = (h - f.iconSize) / 2;
    return f;
  }
  switch (f.shape) {
    case Shape::Tall:
      f.iconSize = 34;
      f.iconX = (w - f.iconSize) / 2;
      f.iconY = 7;
      f.bx = 7, f.by = 44, f.bw = w - 14, f.bh = 32;
      f.options.maxSize = 15;
      f.options.maxLines = 2;
      f.options.lineStep = 1.05;
      break;
    case Shape::Square:
      f.iconSize = 30;
      f.iconX = (w - f.iconSize) / 2;
      f.iconY = 6;
      f.bx = 5, f.by = 40, f.bw = w - 10, f.bh = 22;
      f.options.maxSize = 13;
      break;
    case Shape::Bar: {
      // Narrow bars give the words more of their width.
      const bool narrow = w < 100;
      f.iconSize = narrow ? h - 16 : h - 12;
      f.iconX = narrow ? 6 : 8;
      f.iconY = (h - f.iconSize) / 2;
      f.bx = f.iconX + f.iconSize + (narrow ? 2 : 4), f.by = 3, f.bw = w - f.bx - (narrow ? 4 : 6), f.bh = h - 6;
      f.options.maxSize = 14;
      break;
    }
  }
  return f;
}

// The paint drop beside an icon, set off from it by a rim of the plate's colour.
void PaintDrop(Canvas& face, double x, double y, double size) {
  const double rim = size * 0.3;
  DrawIcon(face, Icon::Droplet, x - rim / 2, y - rim / 2, size + rim, theme::kPlateBottom.WithAlpha(1));
  DrawIcon(face, Icon::Droplet, x, y, size, theme::kAccentLight);
}

}  // namespace

double FaceWordsSize(const Context& context, int w, int h, const std::string& words) {
  const FaceLayout f = LayoutOf(w, h, true);
  return FitText(context.bold, Utf32(words), f.bw, f.bh, f.options).size;
}

Canvas DrawButtonFace(const Context& context, int w, int h, Icon icon, const std::string& words, bool paintDrop,
                      double wordsSize) {
  Canvas face(w, h);
  FaceLayout f = LayoutOf(w, h, !words.empty());
  theme::DrawPlate(face, f.inset, f.inset, w - 2 * f.inset, h - 2 * f.inset, f.radius);
  const Rgba ink = theme::kWhite;
  DrawIcon(face, icon, f.iconX, f.iconY, f.iconSize, ink);
  if (paintDrop) PaintDrop(face, f.iconX + f.iconSize - 4, f.iconY + 13, 18);
  if (words.empty()) return face;
  if (wordsSize > 0) f.options.maxSize = std::min(f.options.maxSize, wordsSize);
  const auto fitted = FitText(context.bold, Utf32(words), f.bw, f.bh, f.options);
  face.Fill(LayoutText(context.bold, fitted, f.bx, f.by, f.bw, f.bh, f.options), ink);
  return face;
}

AtlasComposer::AtlasComposer(int width, int height) {
  image_ = {width, height, 4, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0)};
  // Untouched pixels are transparent white, the colour of the faces' ink.
  for (std::size_t i = 0; i < image_.bytes.size(); i += 4) image_.bytes[i] = image_.bytes[i + 1] = image_.bytes[i + 2] = 255;
}

void AtlasComposer::Put(const assets::Rect& rect, const Canvas& part) {
  if (part.Width() != rect.w || part.Height() != rect.h) throw std::logic_error("a part does not fit its rectangle");
  const Image8 pixels = part.ToRgba8();
  for (int y = 0; y < rect.h; ++y)
    for (int x = 0; x < rect.w; ++x) {
      const std::uint8_t* in = pixels.At(x, y);
      std::copy(in, in + 4, image_.At(rect.x + x, rect.y + y));
    }
}

void AtlasComposer::PutTurned(const assets::Rect& rect, const Canvas& upright) {
  // Screen pixel (i, j) of the upright picture is read from (x + j, y + w - 1 - i).
  if (upright.Width() != rect.h || upright.Height() != rect.w)
    throw std::logic_error("a turned part does not fit its rectangle");
  const Image8 pixels = upright.ToRgba8();
  for (int j = 0; j < upright.Height(); ++j)
    for (int i = 0; i < upright.Width(); ++i) {
      const std::uint8_t* in = pixels.At(i, j);
      std::copy(in, in + 4, image_.At(rect.x + j, rect.y + upright.Width() - 1 - i));
    }
}

}  // namespace quintrel::assetgen
