// Compositing and export of the float canvas.
#include "tools/assetgen/raster/Canvas.h"

#include <algorithm>
#include <cmath>

namespace quintrel::raster {
namespace {

// Colour is stored multiplied by alpha. For example, straight {1, 0, 0, 0.5} becomes {0.5, 0, 0,
// 0.5}.
Pixel Premultiply(Rgba c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }

// Source-over blending for premultiplied pixels, with the source weighted by coverage. k is the
// share of the destination that still shows. Example: opaque white under {0.5, 0, 0, 0.5} at
// coverage 1 gives k = 0.5, r = 0.5 + 0.5 = 1, g = 0.5 and a = 1.
void Over(Pixel& dst, const Pixel& src, float coverage) {
  const float k = 1.0f - src.a * coverage;
  dst.r = src.r * coverage + dst.r * k;
  dst.g = src.g * coverage + dst.g * k;
  dst.b = src.b * coverage + dst.b * k;
  dst.a = src.a * coverage + dst.a * k;
}

// Values are clamped to 0..1 and then rounded, so 0.5 maps to 127.5 and then to 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

}  // namespace

Canvas::Canvas(int width, int height, Rgba fill) : width_(width), height_(height) {
  // The fill is premultiplied once and copied into every pixel. The default fill {} leaves the
  // canvas fully transparent.
  pixels_.assign(static_cast<std::size_t>(width) * height, Premultiply(fill));
}

Mask Canvas::MaskOf(const Path& path) const { return Mask::FromPath(path, transform, width_, height_); }

Mask Canvas::StrokeMask(const Path& path, double width, bool roundEnds) const {
  // The width is multiplied by the transform's largest scale, so a width given in drawing units
  // becomes pixels. A transform scaled by 2 turns a width of 3 into 6 pixels.
  return Mask::Stroke(path, transform, width * transform.MaxScale(), roundEnds, width_, height_);
}

void Canvas::Fill(const Path& path, const Paint& paint, float opacity) { FillMask(MaskOf(path), paint, opacity); }

void Canvas::Stroke(const Path& path, double width, const Paint& paint, bool roundEnds, float opacity) {
  FillMask(StrokeMask(path, width, roundEnds), paint, opacity);
}

// The mask carries its own pixel origin (X0, Y0) and size, and rows and columns outside the canvas
// are skipped. Solid paint reuses one premultiplied pixel. Other paints are sampled at each pixel
// centre mapped back through the inverse transform, so gradients follow the drawing's coordinates.
void Canvas::FillMask(const Mask& mask, const Paint& paint, float opacity) {
  if (mask.Empty()) return;
  const bool solid = paint.IsSolid();
  const Pixel solidPixel = Premultiply(paint.Colour());
  const Affine toUser = transform.Inverse();
  for (int y = 0; y < mask.H(); ++y) {
    const int py = mask.Y0() + y;
    if (py < 0 || py >= height_) continue;
    const float* row = mask.Row(y);
    for (int x = 0; x < mask.W(); ++x) {
      const int px = mask.X0() + x;
      // Opacity scales coverage, and pixels left with zero coverage are never touched.
      const float coverage = row[x] * opacity;
      if (coverage <= 0.0f || px < 0 || px >= width_) continue;
      const Pixel source = solid ? solidPixel : Premultiply(paint.At(toUser.Apply({px + 0.5, py + 0.5})));
      Over(At(px, py), source, coverage);
    }
  }
}

// The mask is already in pixels, so the transform is set to identity while filling and restored
// afterwards. Without the reset, non-solid paint would be sampled through the drawing transform.
void Canvas::Shadow(const Mask& mask, double blur, int dx, int dy, Rgba colour) {
  const Affine saved = transform;
  transform = {};
  FillMask(mask.Shifted(dx, dy).Blurred(blur, width_, height_), colour);
  transform = saved;
}

// All four premultiplied channels are scaled by the same factor, so the straight colour stays the
// same while alpha drops. Full coverage leaves a transparent pixel.
void Canvas::Erase(const Mask& mask) {
  for (int y = 0; y < mask.H(); ++y) {
    const int py = mask.Y0() + y;
    if (py < 0 || py >= height_) continue;
    for (int x = 0; x < mask.W(); ++x) {
      const int px = mask.X0() + x;
      if (px < 0 || px >= width_) continue;
      const float keep = 1.0f - mask.Row(y)[x];
      Pixel& p = At(px, py);
      p.r *= keep;
      p.g *= keep;
      p.b *= keep;
      p.a *= keep;
    }
  }
}

// A full-coverage mask the size of the canvas sends the paint through FillMask. Gradients are
// therefore sampled through the current transform as in Fill.
void Canvas::FillAll(const Paint& paint) {
  Mask all(0, 0, width_, height_);
  for (int y = 0; y < height_; ++y) std::fill_n(all.Row(y), width_, 1.0f);
  FillMask(all, paint);
}

// Clear overwrites every pixel instead of compositing over what is there.
void Canvas::Clear(Rgba colour) { std::fill(pixels_.begin(), pixels_.end(), Premultiply(colour)); }

// The source is copied pixel for pixel, with no transform and no scaling. Its pixels are already
// premultiplied, so they go to Over directly, with opacity acting as coverage.
void Canvas::Draw(const Canvas& source, int dx, int dy, float opacity) {
  for (int y = 0; y < source.height_; ++y) {
    const int py = dy + y;
    if (py < 0 || py >= height_) continue;
    for (int x = 0; x < source.width_; ++x) {
      const int px = dx + x;
      if (px < 0 || px >= width_) continue;
      Over(At(px, py), source.At(x, y), opacity);
    }
  }
}

namespace {

// Bilinear sampling of any texel source with repeat wrap, as texture units do.
template <typename Texel>
void BlitScaled(Canvas& target, int srcW, int srcH, const Texel& texelAt, double sx, double sy, double sw, double sh,
                double dx, double dy, double dw, double dh, Rgba tint) {
  // The destination rectangle is rounded outward to whole pixels and clipped to the target.
  const int x0 = std::max(0, static_cast<int>(std::floor(dx)));
  const int x1 = std::min(target.Width(), static_cast<int>(std::ceil(dx + dw)));
  const int y0 = std::max(0, static_cast<int>(std::floor(dy)));
  const int y1 = std::min(target.Height(), static_cast<int>(std::ceil(dy + dh)));
  auto texel = [&](int x, int y) -> Rgba {
    // The modulo repeats coordinates, including negative ones. For example, x = -1 with srcW = 8
    // gives (-1 + 8) % 8 = 7.
    x = ((x % srcW) + srcW) % srcW;
    y = ((y % srcH) + srcH) % srcH;
    return texelAt(x, y);
  };
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // Partial coverage of the destination's edge pixels.
      const double cx = std::min(x + 1.0, dx + dw) - std::max(static_cast<double>(x), dx);
      const double cy = std::min(y + 1.0, dy + dh) - std::max(static_cast<double>(y), dy);
      if (cx <= 0 || cy <= 0) continue;
      // The destination pixel centre is mapped into the source, and 0.5 is subtracted so a
      // whole-number u lands on a texel centre. Example: sx = 0, sw = 4, dw = 8 and dx = 0 give u
      // = -0.25 at x = 0. Then iu = -1 and fu = 0.75, which blends wrapped texel 3 with texel 0.
      const double u = sx + (x + 0.5 - dx) / dw * sw - 0.5;
      const double v = sy + (y + 0.5 - dy) / dh * sh - 0.5;
      const int iu = static_cast<int>(std::floor(u)), iv = static_cast<int>(std::floor(v));
      const float fu = static_cast<float>(u - iu), fv = static_cast<float>(v - iv);
      const Rgba top = Mix(texel(iu, iv), texel(iu + 1, iv), fu);
      const Rgba bottom = Mix(texel(iu, iv + 1), texel(iu + 1, iv + 1), fu);
      // Straight colours are interpolated, so transparent texels bring in their stored colour. The
      // tint is applied before premultiplying.
      const Rgba c = Multiply(Mix(top, bottom, fv), tint);
      Over(target.At(x, y), Premultiply(c), static_cast<float>(cx * cy));
    }
  }
}

}  // namespace

void Canvas::DrawScaled(const Canvas& source, double sx, double sy, double sw, double sh, double dx, double dy,
                        double dw, double dh, Rgba tint) {
  // ColourAt gives straight colour, matching what the Image8 overload reads from bytes.
  BlitScaled(*this, source.width_, source.height_, [&](int x, int y) { return source.ColourAt(x, y); }, sx, sy, sw,
             sh, dx, dy, dw, dh, tint);
}

void Canvas::DrawScaled(const Image8& source, double sx, double sy, double sw, double sh, double dx, double dy,
                        double dw, double dh, Rgba tint) {
  BlitScaled(
      *this, source.width, source.height,
      [&](int x, int y) {
        // A 3-channel image counts as fully opaque.
        const std::uint8_t* p = source.At(x, y);
        return Rgba{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, source.channels == 4 ? p[3] / 255.0f : 1.0f};
      },
      sx, sy, sw, sh, dx, dy, dw, dh, tint);
}

// Any part of the rectangle that lies outside this canvas stays transparent, because the new
// canvas starts cleared.
Canvas Canvas::Crop(int x, int y, int w, int h) const {
  Canvas result(w, h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if (x + i >= 0 && y + j >= 0 && x + i < width_ && y + j < height_) result.At(i, j) = At(x + i, y + j);
  return result;
}

// The factor is straight RGBA. Premultiplied colour channels are scaled by f.rgb times f.a, so
// colour and alpha fall together. For example, f = {1, 1, 1, 0.5} halves every channel.
void Canvas::Modulate(const std::function<Rgba(int x, int y)>& factor) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const Rgba f = factor(x, y);
      Pixel& p = At(x, y);
      p.r *= f.r * f.a;
      p.g *= f.g * f.a;
      p.b *= f.b * f.a;
      p.a *= f.a;
    }
}

Rgba Canvas::ColourAt(int x, int y) const {
  const Pixel& p = At(x, y);
  // A zero alpha returns the stored channels unchanged, which avoids dividing by zero.
  if (p.a <= 0.0f) return {p.r, p.g, p.b, 0.0f};
  return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

// A pixel counts as drawn only if its alpha rounds to a byte above 0. Fainter pixels, below about
// 1/510, are treated as empty and receive bled colour.
Image8 Canvas::ToRgba8(int bleed) const {
  Image8 image{width_, height_, 4, std::vector<std::uint8_t>(static_cast<std::size_t>(width_) * height_ * 4)};
  std::vector<std::uint8_t> known(static_cast<std::size_t>(width_) * height_, 0);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const Rgba c = ColourAt(x, y);
      std::uint8_t* out = image.At(x, y);
      out[3] = ToByte(c.a);
      if (out[3] > 0) {
        out[0] = ToByte(c.r);
        out[1] = ToByte(c.g);
        out[2] = ToByte(c.b);
        known[static_cast<std::size_t>(y) * width_ + x] = 1;
      }
    }
  // Grow the drawn colours into the transparent surroundings ring by ring.
  for (int pass = 0; pass < bleed; ++pass) {
    // Pixels filled in this pass are recorded in a copy. That way they do not feed their
    // neighbours until the next pass, so each pass grows the colour by exactly one ring; a pixel
    // two steps from ink is filled in pass 2.
    std::vector<std::uint8_t> next = known;
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        if (known[static_cast<std::size_t>(y) * width_ + x]) continue;
        int sum[3] = {0, 0, 0}, count = 0;
        for (int j = std::max(0, y - 1); j <= std::min(height_ - 1, y + 1); ++j)
          for (int i = std::max(0, x - 1); i <= std::min(width_ - 1, x + 1); ++i)
            if (known[static_cast<std::size_t>(j) * width_ + i]) {
              const std::uint8_t* n = image.At(i, j);
              for (int k = 0; k < 3; ++k) sum[k] += n[k];
              ++count;
            }
        if (count == 0) continue;
        std::uint8_t* out = image.At(x, y);
        // This is a rounded mean of the drawn neighbours among the up to eight around the pixel.
        // For example, 255 and 0 give (255 + 1) / 2 = 128.
        for (int k = 0; k < 3; ++k) out[k] = static_cast<std::uint8_t>((sum[k] + count / 2) / count);
        next[static_cast<std::size_t>(y) * width_ + x] = 1;
      }
    known.swap(next);
  }
  // Pixels still unfilled after `bleed` passes get white RGB, and their alpha byte stays 0.
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (!known[static_cast<std::size_t>(y) * width_ + x]) {
        std::uint8_t* out = image.At(x, y);
        out[0] = out[1] = out[2] = 255;
      }
  return image;
}

// The pixels are premultiplied, so compositing is just p + background × (1 - a). The background's
// own alpha is not used.
Image8 Canvas::ToRgb8(Rgba background) const {
  Image8 image{width_, height_, 3, std::vector<std::uint8_t>(static_cast<std::size_t>(width_) * height_ * 3)};
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const Pixel& p = At(x, y);
      std::uint8_t* out = image.At(x, y);
      const float k = 1.0f - p.a;
      out[0] = ToByte(p.r + background.r * k);
      out[1] = ToByte(p.g + background.g * k);
      out[2] = ToByte(p.b + background.b * k);
    }
  return image;
}

// Straight bytes are premultiplied on loading, and 3-channel images load as opaque.
Canvas CanvasFromImage(const Image8& image) {
  Canvas canvas(image.width, image.height);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* p = image.At(x, y);
      const float a = image.channels == 4 ? p[3] / 255.0f : 1.0f;
      canvas.At(x, y) = {p[0] / 255.0f * a, p[1] / 255.0f * a, p[2] / 255.0f * a, a};
    }
  return canvas;
}

}  // namespace quintrel::raster
