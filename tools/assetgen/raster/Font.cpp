// FreeType glue: unhinted outlines in font units, cached per character, and
// the line-breaking search of FitText.
#include "tools/assetgen/raster/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quintrel::raster {

// Holds the FreeType library and face. The destructor releases the face before the library,
// because a face belongs to its library.
struct Font::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~Impl() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

namespace {

// Coordinates are left in font units, because glyphs are loaded with FT_LOAD_NO_SCALE.
Vec2 ToVec(const FT_Vector* v) { return {static_cast<double>(v->x), static_cast<double>(v->y)}; }

// These are callbacks for FT_Outline_Decompose, with `user` being the Path being built. Returning
// 0 lets the decomposition continue.
int MoveTo(const FT_Vector* to, void* user) {
  const Vec2 p = ToVec(to);
  static_cast<Path*>(user)->MoveTo(p.x, p.y);
  return 0;
}
int LineTo(const FT_Vector* to, void* user) {
  const Vec2 p = ToVec(to);
  static_cast<Path*>(user)->LineTo(p.x, p.y);
  return 0;
}
int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
  const Vec2 c = ToVec(control), p = ToVec(to);
  static_cast<Path*>(user)->QuadTo(c.x, c.y, p.x, p.y);
  return 0;
}
int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
  const Vec2 a = ToVec(c1), b = ToVec(c2), p = ToVec(to);
  static_cast<Path*>(user)->CubicTo(a.x, a.y, b.x, b.y, p.x, p.y);
  return 0;
}

// A line may break after a blank, a slash or a hyphen.
bool BreaksAfter(char32_t c) { return c == U' ' || c == U'/' || c == U'-'; }

// Splits at the chosen break positions; a blank at a break is dropped.
std::vector<std::u32string> SplitAt(std::u32string_view text, const std::vector<std::size_t>& breaks) {
  std::vector<std::u32string> lines;
  std::size_t start = 0;
  for (std::size_t b : breaks) {
    // Each line keeps its break character. For example, "Open/Save" split after index 4 gives
    // "Open/" and "Save", while "A B" split after index 1 gives "A " and then, with the blank
    // dropped, "A".
    std::u32string line(text.substr(start, b + 1 - start));
    if (!line.empty() && line.back() == U' ') line.pop_back();
    lines.push_back(line);
    start = b + 1;
  }
  lines.emplace_back(text.substr(start));
  return lines;
}

}  // namespace

// The lead byte sets how many continuation bytes follow. A stray continuation byte or a lead byte
// of 0xF8 or higher is invalid. Example: C3 A9 gives 0x03, then (0x03 << 6) | 0x29 = U+00E9.
std::u32string Utf32(std::string_view s) {
  std::u32string out;
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = c;
    if ((c & 0xE0) == 0xC0) {
      extra = 1;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      cp = c & 0x07;
    } else if (c >= 0x80) {
      extra = -1;
    }
    bool ok = extra >= 0 && i + extra < s.size();
    for (int k = 1; ok && k <= extra; ++k) {
      const unsigned char d = static_cast<unsigned char>(s[i + k]);
      ok = (d & 0xC0) == 0x80;
      cp = (cp << 6) | (d & 0x3F);
    }
    // On a bad or truncated sequence, one U+FFFD is emitted and only one byte is skipped, so the
    // bytes after it are read again as new characters.
    if (!ok) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

Font::Font(const std::string& path) : impl_(std::make_unique<Impl>()) {
  if (FT_Init_FreeType(&impl_->library) != 0) throw std::runtime_error("FreeType cannot start");
  if (FT_New_Face(impl_->library, path.c_str(), 0, &impl_->face) != 0)
    throw std::runtime_error("cannot read the font " + path);
  FT_Face face = impl_->face;
  unitsPerEm_ = face->units_per_EM;
  // Metrics are divided by units per em, so they become fractions of the em. FreeType's descender
  // is negative and is negated here.
  ascender_ = face->ascender / unitsPerEm_;
  descender_ = -face->descender / unitsPerEm_;
  // OS/2 tables of version 2 or later carry cap and x heights. Without them, both are measured
  // from the ink tops of 'H' and 'x' at size 1, where InkBox's y0 is negative above the baseline.
  // If neither glyph has ink, the defaults stay.
  if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2)); os2 && os2->version >= 2) {
    capHeight_ = os2->sCapHeight / unitsPerEm_;
    xHeight_ = os2->sxHeight / unitsPerEm_;
  } else {
    double x0, y0, x1, y1;
    if (InkBox(U'H', 1.0, x0, y0, x1, y1)) capHeight_ = -y0;
    if (InkBox(U'x', 1.0, x0, y0, x1, y1)) xHeight_ = -y0;
  }
}

Font::~Font() = default;

// Glyphs are cached in a mutable map, so const measuring methods can fill it. References into a
// std::map stay valid after later inserts. A failed load is cached too, as a glyph with zero
// advance and no ink.
const Font::Glyph& Font::Load(char32_t c) const {
  auto found = glyphs_.find(c);
  if (found != glyphs_.end()) return found->second;
  Glyph glyph;
  FT_Face face = impl_->face;
  glyph.index = FT_Get_Char_Index(face, c);
  if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) == 0) {
    glyph.advance = face->glyph->metrics.horiAdvance;
    if (face->glyph->format == FT_GLYPH_FORMAT_OUTLINE && face->glyph->outline.n_points > 0) {
      // The shift and delta are zero, so outline points arrive unchanged in font units.
      FT_Outline_Funcs funcs{MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
      FT_Outline_Decompose(&face->glyph->outline, &funcs, &glyph.outline);
      glyph.outline.Close();
      FT_BBox box;
      // The control box covers all outline points, including off-curve control points, so it can
      // be larger than the actual ink.
      FT_Outline_Get_CBox(&face->glyph->outline, &box);
      glyph.ink = true;
      glyph.x0 = box.xMin;
      glyph.y0 = box.yMin;
      glyph.x1 = box.xMax;
      glyph.y1 = box.yMax;
    }
  }
  return glyphs_.emplace(c, std::move(glyph)).first->second;
}

double Font::Kerning(unsigned left, unsigned right) const {
  // Index 0 means no previous character, or a character the font lacks; neither gets kerning.
  if (!FT_HAS_KERNING(impl_->face) || left == 0 || right == 0) return 0;
  FT_Vector delta{0, 0};
  if (FT_Get_Kerning(impl_->face, left, right, FT_KERNING_UNSCALED, &delta) != 0) return 0;
  return static_cast<double>(delta.x);
}

bool Font::HasGlyph(char32_t c) const { return Load(c).index != 0; }

double Font::Advance(char32_t c, double size) const { return Load(c).advance * size / unitsPerEm_; }

double Font::Advance(std::u32string_view text, double size, double tracking) const {
  double units = 0;
  unsigned previous = 0;
  for (char32_t c : text) {
    const Glyph& g = Load(c);
    units += Kerning(previous, g.index) + g.advance;
    previous = g.index;
  }
  // Tracking is added between characters only, n - 1 times, and scaled by size. For example, "AB"
  // at size 20 with tracking 0.05 adds 0.05 × 20 × 1 = 1 pixel.
  const double extra = text.empty() ? 0 : tracking * size * (static_cast<double>(text.size()) - 1);
  return units * size / unitsPerEm_ + extra;
}

bool Font::InkBox(char32_t c, double size, double& x0, double& y0, double& x1, double& y1) const {
  const Glyph& g = Load(c);
  if (!g.ink) return false;
  const double k = size / unitsPerEm_;
  x0 = g.x0 * k;
  x1 = g.x1 * k;
  // The y axis is flipped to point down, so the top of the ink (y1 in font units) becomes the
  // negative y0.
  y0 = -g.y1 * k;
  y1 = -g.y0 * k;
  return true;
}

double Font::AddText(Path& path, std::u32string_view text, double size, double x, double baseline,
                     double tracking) const {
  const double k = size / unitsPerEm_;
  double pen = 0;  // font units
  unsigned previous = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Glyph& g = Load(text[i]);
    pen += Kerning(previous, g.index);
    // The outline is scaled by k with y flipped and placed at the pen position. Character i is
    // also shifted right by i tracking steps.
    if (g.ink) path.Append(g.outline, Affine{k, 0, 0, -k, x + pen * k + tracking * size * i, baseline});
    pen += g.advance;
    previous = g.index;
  }
  return pen * k + (text.empty() ? 0 : tracking * size * (static_cast<double>(text.size()) - 1));
}

FittedText FitText(const Font& font, std::u32string_view text, double w, double h, const FitOptions& options) {
  // Room kept above the cap height and below the baseline for accents and
  // descenders, in em.
  const double margin = std::max(font.Ascender() - font.CapHeight(), font.Descender());
  std::vector<std::size_t> candidates;
  // A break after the last character is never a candidate, so no line can come out empty at the
  // end.
  for (std::size_t i = 0; i + 1 < text.size(); ++i)
    if (BreaksAfter(text[i])) candidates.push_back(i);

  FittedText best;
  double bestScore = -1;
  for (int lineCount = 1; lineCount <= std::max(1, options.maxLines); ++lineCount) {
    // n lines need n - 1 distinct breaks, so line counts beyond the number of candidates are
    // skipped.
    if (lineCount - 1 > static_cast<int>(candidates.size())) break;
    // Every choice of lineCount - 1 breaks (texts are short).
    std::vector<std::vector<std::u32string>> splits;
    std::vector<std::size_t> chosen;
    // This recursive lambda lists every increasing choice of lineCount - 1 break positions, which
    // is C(candidates, lineCount - 1) splits.
    auto choose = [&](auto&& self, std::size_t from) -> void {
      if (static_cast<int>(chosen.size()) == lineCount - 1) {
        splits.push_back(SplitAt(text, chosen));
        return;
      }
      for (std::size_t k = from; k < candidates.size(); ++k) {
        chosen.push_back(candidates[k]);
        self(self, k + 1);
        chosen.pop_back();
      }
    };
    choose(choose, 0);
    for (const auto& lines : splits) {
      double widest = 0;  // at size 1
      for (const auto& line : lines) widest = std::max(widest, font.Advance(line, 1.0, options.tracking));
      // A split whose widest line has no advance is skipped. An empty text therefore returns an
      // empty FittedText with size 0.
      if (widest <= 0) continue;
      const double heightPerEm = font.CapHeight() + 2 * margin + (lineCount - 1) * options.lineStep;
      // Example: w = 100 and a widest line of 5 em allow 20. h = 30 with a height per em of 0.7 +
      // 2 × 0.25 = 1.2 allows 25. With maxSize 16, the size is 16.
      const double size = std::min({options.maxSize, w / widest, h / heightPerEm});
      // Fewer lines win unless more lines give a clearly larger text.
      const double score = size / std::pow(options.moreLinesGain, lineCount - 1);
      if (score > bestScore) {
        bestScore = score;
        best.lines = lines;
        best.size = size;
        best.width = widest * size;
        // The stored height leaves out the accent and descender margins used in the size
        // calculation.
        best.height = (font.CapHeight() + (lineCount - 1) * options.lineStep) * size;
      }
    }
  }
  return best;
}

Path LayoutText(const Font& font, const FittedText& fitted, double x, double y, double w, double h,
                const FitOptions& options) {
  Path path;
  const double size = fitted.size;
  // The block from the cap top of the first line to the last baseline is centred in the box. The
  // first baseline then lies one cap height below the top of that block.
  double baseline = y + (h - fitted.height) / 2 + font.CapHeight() * size;
  for (const auto& line : fitted.lines) {
    const double width = font.Advance(line, size, options.tracking);
    double left = x;
    if (options.align == Align::Centre) left = x + (w - width) / 2;
    if (options.align == Align::Right) left = x + w - width;
    font.AddText(path, line, size, left, baseline, options.tracking);
    baseline += options.lineStep * size;
  }
  return path;
}

Path TextLine(const Font& font, std::u32string_view text, double size, double x, double baseline, Align align,
              double tracking) {
  Path path;
  const double width = font.Advance(text, size, tracking);
  // For Left alignment, x is the left edge; for Centre, the middle; for Right, the right edge of
  // the line.
  const double left = align == Align::Centre ? x - width / 2 : align == Align::Right ? x - width : x;
  font.AddText(path, text, size, left, baseline, tracking);
  return path;
}

}  // namespace quintrel::raster
