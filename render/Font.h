// The bitmap font: a glyph atlas picture ("FONTA", colour over opacity) and
// a binary glyph table ("FONTAD"), turned into one display list per
// character code 32 to 255 (Windows-1250), printed on screen or lying in the
// scene.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "render/Texture.h"

namespace quintrel {

inline constexpr int kFontFirstCharacter = 32;
inline constexpr int kFontCharacterCount = 224;

struct TGlyphSize {
  double Width = 0;
  double Height = 0;
};

class TGLFont {
 public:
  TGLFont() = default;
  // Deletes the display lists (when a context is current) and the atlas.
  ~TGLFont();
  TGLFont(const TGLFont&) = delete;
  TGLFont& operator=(const TGLFont&) = delete;

  std::unique_ptr<TGLTexture> Atlas;
  // First of kFontCharacterCount consecutive lists; 0 when none were made.
  unsigned int ListBase = 0;
  // 0: glyphs in the screen plane (x right, y down); 1: flat in x-z.
  std::uint8_t Flat = 0;
  // By character code - 32, in atlas pixels.
  std::array<TGlyphSize, kFontCharacterCount> GlyphSize{};
  // The last screen-mode Print's extent, already times scale x 0.5.
  double LastWidth = 0;
  double LastHeight = 0;
};

// The font from the resources name + "A" (atlas) and name + "AD" (glyph
// table). A missing or short glyph table is reported ("no font <name>AD!")
// and gives a font whose characters draw nothing. Needs a current context.
std::unique_ptr<TGLFont> LoadResourceFont(std::string_view name, bool flat);

// The unscaled extent of `text` in atlas pixels: the sum of the glyph
// widths and the largest glyph height. Bytes below 32 have no glyph and
// count nothing.
void MeasureText(const TGLFont& font, std::string_view text, double& width, double& height);

// Draws `text` (Windows-1250). Screen mode (atlas, not flat): at (x, y, z)
// of the current projection with an identity model-view, scaled by
// scale x 0.5, blended; sets LastWidth and LastHeight. Flat mode: centred on
// (x, y, z) of the current model-view, with a 20-pixel point at the anchor.
void Print(TGLFont& font, std::string_view text, double scale, double x, double y, double z);

// Draws `text` at (x, y, z), scaled by scale x 0.5, turned by angle1 about
// the vertical axis, angle2 about z and angle3 about the vertical axis again
// (degrees), centred on the anchor.
void Print3D(TGLFont& font, std::string_view text, double scale, double angle1, double angle2, double angle3,
             double x, double y, double z);

}  // namespace quintrel
