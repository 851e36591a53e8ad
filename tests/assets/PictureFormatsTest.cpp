// Every picture the program loads is in a form its texture loader can upload:
// 8-bit RGB or RGBA PNG (opacity halves: RGB, even height), baseline colour
// JPEG, at the size the code reads it with.
#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "assets/AtlasLayout.h"
#include "core/Resources.h"
#include "tests/assets/ResourceFiles.h"

namespace quintrel::testing_assets {
namespace {

// How a file is checked: as a plain PNG, as a PNG with colour in its upper half and opacity in its
// lower half, or as a JPEG.
enum class Kind { Png, OpacityHalfPng, Jpeg };

struct PictureCase {
  std::string name;
  Kind kind;
  int width, height;  // of the file
  bool powerOfTwo;    // textures must be; form pictures and the boards' proportions need not
};

// Lets GoogleTest print a case by its resource name in failure messages.
void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.name; }

// Builds the expected form and file size of each checked resource. The sizes come from the layout
// constants the program draws with, so changing a constant without regenerating the picture fails
// here.
std::vector<PictureCase> Pictures() {
  std::vector<PictureCase> cases;
  for (std::string_view language : assets::kLanguages) {
    // Both texture atlases exist once per language, each named with the language appended.
    cases.push_back({"TEXTURES" + std::string(language), Kind::Png, 1024, 512, true});
    cases.push_back({"TEXTURES2" + std::string(language), Kind::Png, assets::kSecondAtlas.width,
                     assets::kSecondAtlas.height, true});
  }
  for (const assets::PictureLayout* layout : {&assets::kIconAtlas, &assets::kTitle, &assets::kFullTitle,
                                               &assets::kLanguageButtons, &assets::kRoofSamples, &assets::kRailings,
                                               &assets::kFooter})
    cases.push_back({std::string(layout->family), Kind::Png, layout->width, layout->height, true});
  // Opacity halves store colour above opacity, so the file is twice the height the program uses: a
  // kPanelSize square panel is kPanelSize × 2·kPanelSize on disk.
  cases.push_back({"PNLA", Kind::OpacityHalfPng, assets::kPanelSize, 2 * assets::kPanelSize, true});
  cases.push_back({"BGNDA", Kind::OpacityHalfPng, assets::kPanoramaWidth, 2 * assets::kPanoramaColourHeight, true});
  cases.push_back({"FONTA", Kind::OpacityHalfPng, assets::kFontAtlasWidth, 2 * assets::kFontAtlasColourHeight, true});
  cases.push_back({"BRICK", Kind::Png, 512, 512, true});
  cases.push_back({"ARROWLEFT", Kind::Png, 128, 128, true});
  cases.push_back({"ARROWRIGHT", Kind::Png, 128, 128, true});
  cases.push_back({"PLACEFLAGS", Kind::Png, assets::kPlaceFlagSize * assets::kPlaceFlagCount, assets::kPlaceFlagSize,
                   true});
  // Cases with powerOfTwo false are checked for their exact size only.
  cases.push_back({"LOGO", Kind::Png, 197, 35, false});
  cases.push_back({"SPLASHTITLEEN", Kind::Png, assets::kSplashTitleOnSplash.w, assets::kSplashTitleOnSplash.h, false});
  cases.push_back({"SPLASHTITLEDE", Kind::Png, assets::kSplashTitleOnSplash.w, assets::kSplashTitleOnSplash.h, false});
  for (const char* name : {"WOOD", "GRASS", "CONCRETE", "POLYCARBON"}) cases.push_back({name, Kind::Jpeg, 512, 512, true});
  cases.push_back({"GLASS", Kind::Jpeg, 256, 256, true});
  for (const assets::BillboardPicture& board : assets::kBillboards) {
    // A billboard must have power-of-two sides only when it is square or twice as wide as it is
    // high. Other proportions are checked for size alone.
    const bool square = board.width == board.height, twoToOne = board.width == 2 * board.height;
    cases.push_back({std::string(board.name), Kind::Jpeg, board.width, board.height, square || twoToOne});
  }
  cases.push_back({"SPLASH", Kind::Jpeg, assets::kSplashWidth, assets::kSplashHeight, false});
  return cases;
}

class Picture : public testing::TestWithParam<PictureCase> {};

TEST_P(Picture, HasTheFormAndSizeTheLoaderExpects) {
  const PictureCase& c = GetParam();
  const std::string bytes = Resource(c.name);
  int width = 0, height = 0;
  // JPEGs must be baseline with three components. PNGs must have 8 bits per channel and colour
  // type 2 (RGB) or 6 (RGBA). An opacity half must be RGB with an even height, so it splits into
  // two equal halves.
  if (c.kind == Kind::Jpeg) {
    const JpegHeader header = ReadJpegHeader(bytes);
    ASSERT_TRUE(header.valid) << "not a JPEG";
    EXPECT_TRUE(header.baseline);
    EXPECT_EQ(header.components, 3) << "colour, not grey or CMYK";
    width = header.width;
    height = header.height;
  } else {
    const PngHeader header = ReadPngHeader(bytes);
    ASSERT_TRUE(header.valid) << "not a PNG";
    EXPECT_EQ(header.bitDepth, 8);
    if (c.kind == Kind::OpacityHalfPng) {
      EXPECT_EQ(header.colourType, 2) << "opacity halves must be 24-bit RGB";
      EXPECT_EQ(header.height % 2, 0);
    } else {
      EXPECT_TRUE(header.colourType == 2 || header.colourType == 6) << "RGB or RGBA, never grey or palette";
    }
    width = header.width;
    height = header.height;
  }
  EXPECT_EQ(width, c.width);
  EXPECT_EQ(height, c.height);
  if (c.powerOfTwo) {
    // has_single_bit is true only for powers of two, for example 512 but not 197.
    EXPECT_TRUE(std::has_single_bit(static_cast<unsigned>(width)));
    EXPECT_TRUE(std::has_single_bit(static_cast<unsigned>(height)));
  }
  // The loader treats a name ending in 'A' as an opacity half.
  EXPECT_EQ(c.name.back() == 'A', c.kind == Kind::OpacityHalfPng);
}

// Each case becomes its own test named after its resource, so a failing picture is reported by
// name.
INSTANTIATE_TEST_SUITE_P(Resources, Picture, testing::ValuesIn(Pictures()),
                         [](const testing::TestParamInfo<PictureCase>& info) { return info.param.name; });

TEST(Resources, NoOtherResourceEndsInTheOpacityLetter) {
  for (const ResourceEntry& entry : EmbeddedResourceTable()) {
    const std::string name = entry.name;
    // These three are the only resources allowed to end in 'A', matching the opacity-half cases
    // above.
    if (name == "PNLA" || name == "BGNDA" || name == "FONTA") continue;
    EXPECT_NE(name.back(), 'A') << name;
  }
}

TEST(Resources, TheOpacityHalvesAreOpaqueWhereTheyShouldBe) {
  // The panel's centre is solid; the panorama's sky is clear and its meadow solid.
  const TImageExt panel = DecodeAsProgram("PNLA");
  ASSERT_FALSE(panel.Empty());
  // The alpha of pixel (128, 128) in the joined RGBA image is at byte (128 × Width + 128) × 4 + 3.
  EXPECT_EQ(panel.Pixels()[(128 * panel.Width() + 128) * 4 + 3], 255);
  // Byte 3 is the alpha of the top-left pixel.
  EXPECT_EQ(panel.Pixels()[3], 0) << "rounded corner";
  const TImageExt panorama = DecodeAsProgram("BGNDA");
  ASSERT_FALSE(panorama.Empty());
  // Samples every 97th column starting at column 0.
  for (int x = 0; x < panorama.Width(); x += 97) {
    // Row 2 must be clear (sky); the next check looks at the row four below kPanoramaHorizonRow.
    EXPECT_EQ(panorama.Pixels()[(2 * panorama.Width() + x) * 4 + 3], 0) << "sky at column " << x;
    EXPECT_EQ(panorama.Pixels()[((assets::kPanoramaHorizonRow + 4) * panorama.Width() + x) * 4 + 3], 255)
        << "meadow at column " << x;
  }
}

}  // namespace
}  // namespace quintrel::testing_assets
