// A picture being drawn: premultiplied float RGBA pixels with source-over
// compositing, a current transform for outlines, and export to 8-bit pixels.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "tools/assetgen/raster/Color.h"
#include "tools/assetgen/raster/Geometry.h"
#include "tools/assetgen/raster/Mask.h"
#include "tools/assetgen/raster/Paint.h"
#include "tools/assetgen/raster/Path.h"

namespace quintrel::raster {

// Premultiplied pixel.
struct Pixel {
  float r = 0, g = 0, b = 0, a = 0;
};

// 8-bit pixels, rows top to bottom, 3 (RGB) or 4 (RGBA) channels.
struct Image8 {
  int width = 0, height = 0, channels = 4;
  std::vector<std::uint8_t> bytes;
  std::uint8_t* At(int x, int y) { return bytes.data() + (static_cast<std::size_t>(y) * width + x) * channels; }
  const std::uint8_t* At(int x, int y) const {
    return bytes.data() + (static_cast<std::size_t>(y) * width + x) * channels;
  }
};

class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height, Rgba fill = {});

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Applied to every outline drawn (not to masks, which are already in pixels).
  Affine transform;

  Mask MaskOf(const Path& path) const;
  // Outline of a polyline; `width` is in the drawing's units.
  Mask StrokeMask(const Path& path, double width, bool roundEnds = true) const;

  void Fill(const Path& path, const Paint& paint, float opacity = 1.0f);
  void Stroke(const Path& path, double width, const Paint& paint, bool roundEnds = true, float opacity = 1.0f);
  void FillMask(const Mask& mask, const Paint& paint, float opacity = 1.0f);
  // A soft shadow or glow of the mask, blurred by `blur` pixels and shifted.
  void Shadow(const Mask& mask, double blur, int dx, int dy, Rgba colour);
  // Takes coverage away: alpha times (1 - mask).
  void Erase(const Mask& mask);
  // Paint over every pixel (within the optional mask-less whole picture).
  void FillAll(const Paint& paint);
  void Clear(Rgba colour = {});

  // `source` composited at an integer offset.
  void Draw(const Canvas& source, int dx, int dy, float opacity = 1.0f);
  // A part of `source` scaled into a rectangle with bilinear filtering and
  // modulated by `tint` (straight RGBA), as the program's sprite blits do.
  void DrawScaled(const Canvas& source, double sx, double sy, double sw, double sh, double dx, double dy, double dw,
                  double dh, Rgba tint = {1, 1, 1, 1});
  // The same from 8-bit pixels, whose transparent texels keep their colour
  // (so previews show what the texture unit will blend).
  void DrawScaled(const Image8& source, double sx, double sy, double sw, double sh, double dx, double dy, double dw,
                  double dh, Rgba tint = {1, 1, 1, 1});

  Canvas Crop(int x, int y, int w, int h) const;
  // Multiplies colour and alpha per pixel by a function of (x, y) in pixels.
  void Modulate(const std::function<Rgba(int x, int y)>& factor);

  Pixel& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  const Pixel& At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  // Straight colour of a pixel.
  Rgba ColourAt(int x, int y) const;

  // Straight 8-bit RGBA. Fully transparent pixels take the colour of their
  // nearest drawn neighbours (up to `bleed` pixels away, else white), so that
  // linear filtering next to an edge does not pull in a foreign colour.
  Image8 ToRgba8(int bleed = 3) const;
  // Opaque 8-bit RGB, composited over `background`.
  Image8 ToRgb8(Rgba background = {1, 1, 1, 1}) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<Pixel> pixels_;
};

// Loads 8-bit pixels back into a canvas (for contact sheets and previews).
Canvas CanvasFromImage(const Image8& image);

}  // namespace quintrel::raster
