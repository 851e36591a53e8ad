// The rectangles the widgets read: inside their pictures, apart from each
// other except where the layout shares an edge on purpose, the same bytes in
// every language copy where the words do not change, and drawn in every copy.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "assets/AtlasLayout.h"
#include "core/Text.h"
#include "i18n/TranslationTable.h"
#include "tests/assets/ResourceFiles.h"

namespace quintrel::testing_assets {
namespace {

using assets::AtlasPart;
using assets::PictureLayout;
using assets::Rect;
using assets::Sharing;

// The comparisons are strict, so a rectangle starting exactly at the other's Right() or Bottom()
// does not count as overlapping.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

// The picture of a layout in one language ("" for pictures without copies).
std::string ResourceName(const PictureLayout& layout, std::string_view language) {
  // The family name followed by the language, for example the family plus "EN". An empty language
  // gives the family alone.
  return std::string(layout.family) + std::string(language);
}

struct LayoutCase {
  const PictureLayout* layout;
  bool perLanguage;
  // Pairs are written as (earlier part, later part) in `parts` order, because the overlap test
  // inserts them with i < j and compares sets.
  std::set<std::pair<std::string_view, std::string_view>> sharedEdges;  // overlapping parts, on purpose
};

// Lets gtest name a case by its family in failure output instead of dumping its bytes.
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.layout->family; }

// perLanguage marks layouts that have one picture per language; the others have a single picture.
const LayoutCase kLayouts[] = {
    {&assets::kMainAtlas, true, {{"Background", "ColorFrame"}, {"Time", "ColorFrame"}}},
    {&assets::kSecondAtlas, true, {}},
    {&assets::kIconAtlas, false, {}},
    {&assets::kTitle, false, {}},
    {&assets::kFullTitle,
     false,
     {{"HeaderLeft", "HeaderFiller"}, {"HeaderLeft", "BottomLeft"}, {"HeaderLeft", "BottomFiller"}}},
    {&assets::kLanguageButtons, false, {}},
    {&assets::kRoofSamples, false, {{"SolidClear", "MultiwallBronze"}}},
    {&assets::kRailings, false, {}},
    {&assets::kFooter, false, {{"EN", "PLHover"}, {"ENHover", "DEHover"}}},
};

class Layout : public testing::TestWithParam<LayoutCase> {};

// Each part must be non-empty and lie within the picture's width and height.
TEST_P(Layout, EveryRectangleLiesInsideItsPicture) {
  const PictureLayout& layout = *GetParam().layout;
  for (const AtlasPart& part : layout.parts) {
    SCOPED_TRACE(std::string(part.name));
    EXPECT_GT(part.rect.w, 0);
    EXPECT_GT(part.rect.h, 0);
    EXPECT_GE(part.rect.x, 0);
    EXPECT_GE(part.rect.y, 0);
    EXPECT_LE(part.rect.Right(), layout.width);
    EXPECT_LE(part.rect.Bottom(), layout.height);
  }
}

// Alias parts are skipped. Comparing whole sets means an unexpected overlap and a listed overlap
// that no longer exists both fail.
TEST_P(Layout, RectanglesOverlapOnlyWhereTheLayoutSaysSo) {
  const auto& parts = GetParam().layout->parts;
  std::set<std::pair<std::string_view, std::string_view>> found;
  for (std::size_t i = 0; i < parts.size(); ++i)
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      if (parts[i].sharing == Sharing::Alias || parts[j].sharing == Sharing::Alias) continue;
      if (Overlap(parts[i].rect, parts[j].rect)) found.insert({parts[i].name, parts[j].name});
    }
  EXPECT_EQ(found, GetParam().sharedEdges);
}

// For per-language layouts every language copy is checked. For the others the loop runs once with
// "" and breaks.
TEST_P(Layout, PicturesHaveTheLayoutsSize) {
  const PictureLayout& layout = *GetParam().layout;
  for (std::string_view language : assets::kLanguages) {
    const std::string name = ResourceName(layout, GetParam().perLanguage ? language : "");
    const PngHeader header = ReadPngHeader(Resource(name));
    EXPECT_EQ(header.width, layout.width) << name;
    EXPECT_EQ(header.height, layout.height) << name;
    if (!GetParam().perLanguage) break;
  }
}

// Pixels are RGBA, four bytes each, and byte 3 is alpha. The threshold uses integer division: a
// 20×10 part needs more than 4 visible pixels, and a part under 50 pixels needs only one.
TEST_P(Layout, EveryPartIsDrawn) {
  // A part with no visible pixel is a widget the picture forgot.
  const PictureLayout& layout = *GetParam().layout;
  for (std::string_view language : assets::kLanguages) {
    const std::string name = ResourceName(layout, GetParam().perLanguage ? language : "");
    const TImageExt image = DecodeAsProgram(name);
    ASSERT_FALSE(image.Empty()) << name;
    for (const AtlasPart& part : layout.parts) {
      if (part.sharing == Sharing::Alias) continue;
      int visible = 0;
      for (int y = part.rect.y; y < part.rect.Bottom(); ++y)
        for (int x = part.rect.x; x < part.rect.Right(); ++x)
          visible += image.Pixels()[(static_cast<std::size_t>(y) * image.Width() + x) * 4 + 3] > 0;
      EXPECT_GT(visible, part.rect.w * part.rect.h / 50) << name << " " << part.name;
    }
    if (!GetParam().perLanguage) break;
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, Layout, testing::ValuesIn(kLayouts),
                         [](const testing::TestParamInfo<LayoutCase>& info) {
                           return std::string(info.param.layout->family);
                         });

class LanguageCopies : public testing::TestWithParam<const PictureLayout*> {};

// Polish is the reference copy. Both pictures are indexed with Polish's width, which relies on the
// copies having the same size.
TEST_P(LanguageCopies, SharedRectanglesAreTheSameInEveryLanguage) {
  const PictureLayout& layout = *GetParam();
  const TImageExt polish = DecodeAsProgram(ResourceName(layout, "PL"));
  ASSERT_FALSE(polish.Empty());
  for (std::string_view language : {"EN", "DE", "FR"}) {
    const TImageExt other = DecodeAsProgram(ResourceName(layout, language));
    ASSERT_FALSE(other.Empty());
    for (const AtlasPart& part : layout.parts) {
      // Only Shared parts are compared, and every byte of every pixel must match.
      if (part.sharing != Sharing::Shared) continue;
      int differing = 0;
      for (int y = part.rect.y; y < part.rect.Bottom(); ++y)
        for (int x = part.rect.x; x < part.rect.Right(); ++x)
          for (int k = 0; k < 4; ++k) {
            const std::size_t at = (static_cast<std::size_t>(y) * polish.Width() + x) * 4 + k;
            differing += polish.Pixels()[at] != other.Pixels()[at];
          }
      EXPECT_EQ(differing, 0) << language << " " << part.name;
    }
  }
}

TEST_P(LanguageCopies, WordBearingFacesShowTheirLanguage) {
  // A face whose words translate differently must look different.
  const PictureLayout& layout = *GetParam();
  const TImageExt polish = DecodeAsProgram(ResourceName(layout, "PL"));
  ASSERT_FALSE(polish.Empty());
  for (std::string_view language : {"EN", "DE", "FR"}) {
    const TranslationTable table(Resource("LANG" + std::string(language)));
    const TImageExt other = DecodeAsProgram(ResourceName(layout, language));
    ASSERT_FALSE(other.Empty());
    for (const AtlasPart& part : layout.parts) {
      // Only per-language parts with a key whose translation exists and differs from the key are
      // checked. The scan stops at the first differing pixel.
      if (part.sharing != Sharing::PerLanguage || part.key.empty()) continue;
      const std::string* translation = table.Find(FromUtf8(part.key));
      if (translation == nullptr || *translation == FromUtf8(part.key)) continue;
      bool differs = false;
      for (int y = part.rect.y; y < part.rect.Bottom() && !differs; ++y)
        for (int x = part.rect.x; x < part.rect.Right() && !differs; ++x) {
          const std::size_t at = (static_cast<std::size_t>(y) * polish.Width() + x) * 4;
          differs = std::memcmp(polish.Pixels() + at, other.Pixels() + at, 4) != 0;
        }
      EXPECT_TRUE(differs) << language << " " << part.name;
    }
  }
}

// Only these two atlases have language copies, matching the perLanguage flags in kLayouts.
INSTANTIATE_TEST_SUITE_P(Atlases, LanguageCopies, testing::Values(&assets::kMainAtlas, &assets::kSecondAtlas),
                         [](const testing::TestParamInfo<const PictureLayout*>& info) {
                           return std::string(info.param->family);
                         });
// Transparent everywhere in `rect` of the picture `name`.
void ExpectClear(const std::string& name, const Rect& rect) {
  const TImageExt image = DecodeAsProgram(name);
  ASSERT_FALSE(image.Empty()) << name;
  // ASSERT stops at the first opaque pixel, so one bad area reports once.
  for (int y = rect.y; y < rect.Bottom(); ++y)
    for (int x = rect.x; x < rect.Right(); ++x)
      ASSERT_EQ(image.Pixels()[(static_cast<std::size_t>(y) * image.Width() + x) * 4 + 3], 0)
          << name << " at " << x << ", " << y;
}

TEST(SharedEdges, StayClearSoBothReadingsLookRight) {
  // The Options icons and the turned colour frame share column 463.
  for (std::string_view language : assets::kLanguages) ExpectClear("TEXTURES" + std::string(language), {463, 114, 1, 112});
  // Two roof samples share columns 370-371.
  ExpectClear("COLORS", {370, 152, 2, 42});
  // Footer rows 60 and 100 each end one row and start another; only the top
  // rows of a row are on screen.
  ExpectClear("SKYCAPTIONS", {0, 60, 512, 1});
  ExpectClear("SKYCAPTIONS", {0, 100, 512, 1});
  // For each footer part, the rows below its first kFooterVisibleRows must be clear.
  for (const AtlasPart& part : assets::kFooterParts)
    ExpectClear("SKYCAPTIONS", {0, part.rect.y + assets::kFooterVisibleRows, 512, part.rect.h - assets::kFooterVisibleRows});
}

TEST(SharedEdges, FullWindowHeaderAndBottomBarAgreeOnTheirCommonRow) {
  // Row 67 ends the header pieces and starts the bottom pieces: one colour across.
  const TImageExt frame = DecodeAsProgram("FULLTITLE");
  ASSERT_FALSE(frame.Empty());
  // Points at pixel (0, 67). Every pixel of that row is compared, byte by byte, with it.
  const std::uint8_t* first = frame.Pixels() + (67 * frame.Width()) * 4;
  for (int x = 0; x < frame.Width(); ++x)
    for (int k = 0; k < 4; ++k) ASSERT_EQ(frame.Pixels()[(67 * frame.Width() + x) * 4 + k], first[k]) << x;
}

// Every part with a key needs a non-empty entry in each of the three tables, whether or not it is
// translated differently.
TEST(FaceWords, EveryTableTranslatesTheWordsOnTheFaces) {
  for (const char* table : {"LANGEN", "LANGDE", "LANGFR"}) {
    const TranslationTable translations(Resource(table));
    for (const assets::PictureLayout* layout : {&assets::kMainAtlas, &assets::kSecondAtlas})
      for (const AtlasPart& part : layout->parts) {
        if (part.key.empty()) continue;
        const std::string* translation = translations.Find(FromUtf8(part.key));
        ASSERT_NE(translation, nullptr) << table << " lacks " << part.key;
        EXPECT_FALSE(translation->empty()) << table << " " << part.key;
      }
  }
}

}  // namespace
}  // namespace quintrel::testing_assets
