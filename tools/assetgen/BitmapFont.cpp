// The screen and scene font: "FONTA" (white glyphs over their coverage, 60-pixel
// cells packed in rows) and "FONTAD" (one record x, y, w, h per Windows-1250
// code 32-255). DejaVu Sans is drawn at the largest size whose every glyph
// fits its cell with a clear first and last row and column, because the
// program samples each cell from one column in to one column short.
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "core/Text.h"
#include "tools/assetgen/Generator.h"
#include "tools/assetgen/Theme.h"

namespace quintrel::assetgen {
namespace {

using raster::Path;

constexpr int kRows = assets::kFontAtlasColourHeight / assets::kFontCellHeight;  // 8

struct Cell {
  char32_t character = 0;  // 0: an empty cell
  int x = 0, y = 0, w = 0;
  double pen = 0;  // where the glyph's origin sits inside the cell
};

// The character a code stands for in the font: codes the code page leaves
// undefined are empty, the no-break space is a space and the soft hyphen a hyphen.
char32_t CharacterOf(int code) {
  if (code == 0xA0) return U' ';
  if (code == 0xAD) return U'-';
  const std::u32string text = raster::Utf32(ToUtf8(std::string(1, static_cast<char>(code))));
  if (text.size() != 1 || text[0] == U'\uFFFD') return 0;
  return text[0];
}

// Lays the cells out at `size`; false when they do not fit.
bool Layout(const raster::Font& font, double size, std::vector<Cell>& cells, int& baseline) {
  const int cell = assets::kFontCellHeight;
  double above = 0, below = 0;
  cells.assign(assets::kFontGlyphCount, {});
  for (int i = 0; i < assets::kFontGlyphCount; ++i) {
    char32_t c = CharacterOf(assets::kFontFirstCode + i);
    if (c != 0 && !font.HasGlyph(c)) c = 0;
    cells[i].character = c;
    double x0, y0, x1, y1;
    if (c != 0 && font.InkBox(c, size, x0, y0, x1, y1)) {
      above = std::max(above, -y0);
      below = std::max(below, y1);
    }
  }
  // Ink rows must stay within rows 1 .. cell - 2.
  baseline = static_cast<int>(std::ceil(1 + above));
  if (baseline + below > cell - 1) return false;

  int x = 0, row = 0;
  for (int i = 0; i < assets::kFontGlyphCount; ++i) {
    Cell& cellOf = cells[i];
    const char32_t c = cellOf.character;
    int width = assets::kFontSpaceWidth;
    double pen = 0;
    double x0, y0, x1, y1;
    if (c != 0 && c != U' ') {
      width = static_cast<int>(std::lround(font.Advance(c, size)));
      if (font.InkBox(c, size, x0, y0, x1, y1)) {
        // Ink within columns 1 .. width - 2 of the cell.
        if (x0 < 1) pen = 1 - x0;
        width = std::max(width, static_cast<int>(std::ceil(pen + x1 + 1)));
      }
    }
    if (x + width > assets::kFontAtlasWidth) {
      x = 0;
      if (++row >= kRows) return false;
    }
    cellOf.x = x;
    cellOf.y = row * cell;
    cellOf.w = width;
    cellOf.pen = pen;
    x += width;
  }
  return true;
}

void PutInt32(std::string& bytes, std::int32_t value) {
  const auto u = static_cast<std::uint32_t>(value);
  for (int k = 0; k < 4; ++k) bytes += static_cast<char>((u >> (8 * k)) & 0xFF);
}

}  // namespace

void MakeBitmapFont(const Context& context, Output& output) {
  const raster::Font& font = context.regular;
  std::vector<Cell> cells;
  int baseline = 0;
  double size = 60;
  while (!Layout(font, size, cells, baseline)) {
    size -= 0.25;
    if (size < 20) throw std::runtime_error("the font does not fit its atlas");
  }

  Canvas atlas(assets::kFontAtlasWidth, assets::kFontAtlasColourHeight);
  Path glyphs;
  std::string table;
  for (const Cell& cell : cells) {
    if (cell.character != 0 && cell.character != U' ') {
      const char32_t text[2] = {cell.character, 0};
      font.AddText(glyphs, text, size, cell.x + cell.pen, cell.y + baseline);
    }
    PutInt32(table, cell.x);
    PutInt32(table, cell.y);
    PutInt32(table, cell.w);
    PutInt32(table, assets::kFontCellHeight);
  }
  atlas.Fill(glyphs, theme::kWhite);
  std::vector<SheetMark> marks;
  for (int row = 0; row < kRows; ++row)
    marks.push_back({"row " + std::to_string(row), {0, row * assets::kFontCellHeight, assets::kFontAtlasWidth,
                                                     assets::kFontCellHeight}});
  output.OpacityHalfPng("FONTA", atlas, marks);
  output.Binary("FONTAD", table);
}

}  // namespace quintrel::assetgen
