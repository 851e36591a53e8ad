// Text through FreeType: glyph outlines of a TrueType face turned into paths
// (so text is drawn, scaled and filled like any other shape), measuring, and
// fitting a text into a box by wrapping and shrinking rather than clipping.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tools/assetgen/raster/Path.h"

namespace quintrel::raster {

// UTF-8 to code points (invalid bytes become U+FFFD).
std::u32string Utf32(std::string_view utf8);

class Font {
 public:
  // Throws std::runtime_error when the file cannot be read as a font.
  explicit Font(const std::string& path);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Vertical metrics as fractions of the size (the em).
  double Ascender() const { return ascender_; }
  double Descender() const { return descender_; }  // positive, below the baseline
  double CapHeight() const { return capHeight_; }
  double XHeight() const { return xHeight_; }

  bool HasGlyph(char32_t c) const;
  // Advance of one character or a text at `size` pixels per em, with
  // kerning and `tracking` extra pixels between characters.
  double Advance(char32_t c, double size) const;
  double Advance(std::u32string_view text, double size, double tracking = 0) const;
  // Ink box of one character at `size`, relative to its pen position on the
  // baseline (y down); false for a character without ink.
  bool InkBox(char32_t c, double size, double& x0, double& y0, double& x1, double& y1) const;

  // Appends the outlines of `text` with the pen starting at (x, baseline);
  // returns the advance.
  double AddText(Path& path, std::u32string_view text, double size, double x, double baseline,
                 double tracking = 0) const;

 private:
  struct Glyph {
    unsigned index = 0;
    double advance = 0;  // font units
    bool ink = false;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // font units, y up
    Path outline;                            // font units, y up
  };
  const Glyph& Load(char32_t c) const;
  double Kerning(unsigned left, unsigned right) const;  // font units

  struct Impl;
  std::unique_ptr<Impl> impl_;
  double unitsPerEm_ = 1000;
  double ascender_ = 0.9, descender_ = 0.25, capHeight_ = 0.7, xHeight_ = 0.5;
  mutable std::map<char32_t, Glyph> glyphs_;
};

enum class Align { Left, Centre, Right };

struct FitOptions {
  double maxSize = 16;    // pixels per em
  int maxLines = 1;
  double lineStep = 1.08;  // baseline to baseline, in em
  double tracking = 0;     // extra pixels between characters, per em
  Align align = Align::Centre;
  // Prefer fewer lines unless more lines allow a text this much larger.
  double moreLinesGain = 1.12;
};

struct FittedText {
  std::vector<std::u32string> lines;
  double size = 0;
  double width = 0;   // of the widest line
  double height = 0;  // cap height of the first line to the last baseline
};

// The largest size (up to maxSize) at which the text fits a w x h box, with
// line breaks after blanks, slashes and hyphens. Height counts the cap height
// plus room for accents above and descenders below, so that texts of every
// language sit alike; a text that cannot fit at any size still gets the
// smallest size that keeps it inside, never a clipped one.
FittedText FitText(const Font& font, std::u32string_view text, double w, double h, const FitOptions& options);

// Outlines of fitted text placed in the box (x, y, w, h): lines aligned by
// `options.align`, the block centred vertically on its cap heights.
Path LayoutText(const Font& font, const FittedText& fitted, double x, double y, double w, double h,
                const FitOptions& options);

// One line at a given size with its baseline at `baseline`, aligned on `x`.
Path TextLine(const Font& font, std::u32string_view text, double size, double x, double baseline,
              Align align = Align::Left, double tracking = 0);

}  // namespace quintrel::raster
