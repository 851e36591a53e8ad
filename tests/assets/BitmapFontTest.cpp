// The bitmap font: the glyph table "FONTAD" describes 224 cells of 60-pixel
// rows that tile the atlas "FONTA" without overlapping, and each cell keeps
// its ink off the edge rows and columns the program never samples.
#include <gtest/gtest.h>

#include <cstring>

#include "assets/AtlasLayout.h"
#include "core/Text.h"
#include "tests/assets/ResourceFiles.h"

namespace quintrel::testing_assets {
namespace {

// A glyph's rectangle in atlas pixels, in the table's field order: x, y, width, height.
struct Cell {
  std::int32_t x, y, w, h;
};

// Reads the table as 16-byte records of four little-endian 32-bit fields, one record per code from
// 32 up. Bytes short of a whole record at the end are dropped by the division.
std::vector<Cell> Cells() {
  const std::string table = Resource("FONTAD");
  std::vector<Cell> cells(table.size() / 16);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    std::int32_t values[4];
    for (int k = 0; k < 4; ++k) {
      std::uint32_t v = 0;
      // Bytes are taken from the highest address down, so bytes 3C 00 00 00 give 0x3C = 60.
      for (int b = 3; b >= 0; --b) v = (v << 8) | static_cast<unsigned char>(table[i * 16 + k * 4 + b]);
      values[k] = static_cast<std::int32_t>(v);
    }
    cells[i] = {values[0], values[1], values[2], values[3]};
  }
  return cells;
}

// Alpha byte of pixel (x, y) in an RGBA image; for x = 2, y = 1 it is byte (Width + 2) × 4 + 3.
// There is no bounds check, so callers keep x and y inside the image.
int Alpha(const TImageExt& atlas, int x, int y) {
  return atlas.Pixels()[(static_cast<std::size_t>(y) * atlas.Width() + x) * 4 + 3];
}

TEST(BitmapFont, TableHasOneRecordPerCodeFrom32To255) {
  // 3584 bytes / 16 = 224 records, one for each code from 32 to 255.
  EXPECT_EQ(Resource("FONTAD").size(), 3584u);
  EXPECT_EQ(Cells().size(), static_cast<std::size_t>(assets::kFontGlyphCount));
}

TEST(BitmapFont, CellsAreRowsOfSixtyPixelsInsideTheAtlas) {
  for (const Cell& c : Cells()) {
    EXPECT_EQ(c.h, assets::kFontCellHeight);
    EXPECT_EQ(c.y % assets::kFontCellHeight, 0);
    EXPECT_GE(c.y, 0);
    EXPECT_LE(c.y + c.h, assets::kFontAtlasColourHeight);
    EXPECT_GE(c.x, 0);
    EXPECT_GT(c.w, 2);
    EXPECT_LE(c.x + c.w, assets::kFontAtlasWidth);
  }
}

TEST(BitmapFont, SpacesAreFifteenPixelsWide) {
  const auto cells = Cells();
  EXPECT_EQ(cells[0].w, assets::kFontSpaceWidth);         // space
  // 0xA0 − 32 is index 128 of the table.
  EXPECT_EQ(cells[0xA0 - 32].w, assets::kFontSpaceWidth);  // no-break space
}

TEST(BitmapFont, NoTwoCellsOverlap) {
  const auto cells = Cells();
  for (std::size_t i = 0; i < cells.size(); ++i)
    for (std::size_t j = i + 1; j < cells.size(); ++j) {
      const Cell &a = cells[i], &b = cells[j];
      // Ranges are half-open, so cells that only touch do not count as overlapping, such as one
      // ending at x = 100 and the next starting there.
      const bool overlap = a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
      EXPECT_FALSE(overlap) << "codes " << i + 32 << " and " << j + 32;
    }
}

TEST(BitmapFont, InkStaysOffTheEdgesOfEveryCell) {
  const TImageExt atlas = DecodeAsProgram("FONTA");
  ASSERT_EQ(atlas.Width(), assets::kFontAtlasWidth);
  ASSERT_EQ(atlas.Height(), assets::kFontAtlasColourHeight);
  for (std::size_t i = 0; i < Cells().size(); ++i) {
    const Cell c = Cells()[i];
    for (int y = c.y; y < c.y + c.h; ++y) {
      // Every pixel of the cell's outer frame must be fully clear.
      EXPECT_EQ(Alpha(atlas, c.x, y), 0) << "code " << i + 32 << " left column";
      EXPECT_EQ(Alpha(atlas, c.x + c.w - 1, y), 0) << "code " << i + 32 << " right column";
    }
    for (int x = c.x; x < c.x + c.w; ++x) {
      EXPECT_EQ(Alpha(atlas, x, c.y), 0) << "code " << i + 32 << " top row";
      EXPECT_EQ(Alpha(atlas, x, c.y + c.h - 1), 0) << "code " << i + 32 << " bottom row";
    }
  }
}

TEST(BitmapFont, GlyphsAreWhiteSoTheTextColourComesFromTheProgram) {
  const TImageExt atlas = DecodeAsProgram("FONTA");
  ASSERT_FALSE(atlas.Empty());
  // Stepping by 4 visits each RGBA pixel once. Any pixel with some ink must be pure white, 3 × 255
  // = 765.
  for (std::size_t i = 0; i < atlas.ByteCount(); i += 4) {
    if (atlas.Pixels()[i + 3] > 0) {
      ASSERT_EQ(atlas.Pixels()[i] + atlas.Pixels()[i + 1] + atlas.Pixels()[i + 2], 765);
    }
  }
}

TEST(BitmapFont, EveryLetterTheProgramWritesHasInk) {
  // ASCII, the degree sign and the letters the quote documents convert.
  std::string letters;
  for (int c = 33; c < 127; ++c) letters += static_cast<char>(c);
  letters += FromUtf8("°ąćęłńóśźżĄĆĘŁŃÓŚŹŻäöüßÄÖÜáčďéěíĺľňŕřšťúůýžÁČĎÉĚÍĹĽŇŔŘŠŤÚŮÝŽâçëîôÂÇËÎÔ");
  const TImageExt atlas = DecodeAsProgram("FONTA");
  ASSERT_FALSE(atlas.Empty());
  const auto cells = Cells();
  // Each byte indexes the table as one code, so FromUtf8 must give each listed letter as a single
  // byte.
  for (unsigned char code : letters) {
    const Cell c = cells[code - 32];
    int ink = 0;
    for (int y = c.y; y < c.y + c.h; ++y)
      for (int x = c.x; x < c.x + c.w; ++x) ink += Alpha(atlas, x, y) > 128;
    EXPECT_GT(ink, 8) << "code " << int(code);
  }
}

}  // namespace
}  // namespace quintrel::testing_assets
