// The pixel buffer, the file kinds by extension and the file-level load and
// save paths, including what they refuse.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "imaging/ImageExt.h"
#include "tests/imaging/TestImages.h"

namespace quintrel {
namespace {

using testing::GradientImage;
using testing::PixelsOf;

// Checks every accessor of the empty state. Each refusal test calls it afterwards to show that a
// failed call leaves no pixels, size or depth behind, rather than the image's earlier contents.
void ExpectEmpty(const TImageExt& image) {
  EXPECT_TRUE(image.Empty());
  EXPECT_EQ(image.Pixels(), nullptr);
  EXPECT_EQ(image.Width(), 0);
  EXPECT_EQ(image.Height(), 0);
  EXPECT_EQ(image.BytesPerPixel(), 0);
}

// Each case fills a 3x2 image and compares all six pixels with the expected bytes. The colour's
// low byte lands first as red, so 0x00332211 gives 11 22 33. With four bytes per pixel the fourth
// byte is 0xFF whether the colour's top byte is 0x00 or 0xAA.
TEST(ImageBuffer, AllocateFilledSpreadsTheColourBytesRedFirst) {
  struct Case {
    std::uint32_t colour;
    int bytesPerPixel;
    std::vector<std::uint8_t> pixel;
  };
  const Case cases[] = {
      {255, 3, {0xFF, 0x00, 0x00}},
      {0x00332211, 3, {0x11, 0x22, 0x33}},
      {0x00332211, 4, {0x11, 0x22, 0x33, 0xFF}},
      {0xAA332211, 4, {0x11, 0x22, 0x33, 0xFF}},  // the top byte is not alpha
  };
  for (const Case& c : cases) {
    TImageExt image;
    ASSERT_TRUE(image.AllocateFilled(3, 2, c.colour, c.bytesPerPixel));
    EXPECT_EQ(image.Width(), 3);
    EXPECT_EQ(image.Height(), 2);
    EXPECT_EQ(image.BytesPerPixel(), c.bytesPerPixel);
    // Width times height times depth gives 3*2*3 = 18 or 3*2*4 = 24 bytes. This is asserted before
    // the loop, so the pixel slices below stay inside the buffer.
    ASSERT_EQ(image.ByteCount(), 6u * c.bytesPerPixel);
    for (int i = 0; i < 6; ++i) {
      // Pixel i spans bytes i*bpp up to (i+1)*bpp; with four bytes per pixel, pixel 5 is bytes 20
      // to 23.
      const std::vector<std::uint8_t> pixel(image.Pixels() + i * c.bytesPerPixel,
                                            image.Pixels() + (i + 1) * c.bytesPerPixel);
      EXPECT_EQ(pixel, c.pixel) << "colour " << std::hex << c.colour << " pixel " << i;
    }
  }
}

// The cases cover zero and negative sides, depths other than 3 and 4, and 16384 x 16385. At three
// bytes per pixel that last case would be just over 800 million bytes. The test expects it to be
// refused like the rest.
TEST(ImageBuffer, RefusesImpossibleSizesAndDepths) {
  struct Case {
    int width, height, bytesPerPixel;
  };
  const Case cases[] = {{0, 4, 3}, {4, 0, 3}, {-2, 4, 3}, {4, -2, 4}, {4, 4, 2}, {4, 4, 1}, {4, 4, 5}, {16384, 16385, 3}};
  const std::uint8_t pixels[64] = {};
  for (const Case& c : cases) {
    TImageExt image;
    // Each refusal starts from a filled 2x2 image, so ExpectEmpty shows the failure cleared the
    // old contents and did not merely skip allocating.
    image.AllocateFilled(2, 2, 0, 3);
    EXPECT_FALSE(image.AllocateFilled(c.width, c.height, 0x123456, c.bytesPerPixel)) << c.width << "x" << c.height;
    ExpectEmpty(image);
    image.AllocateFilled(2, 2, 0, 3);
    EXPECT_FALSE(image.CopyFrom(c.width, c.height, pixels, c.bytesPerPixel)) << c.width << "x" << c.height;
    ExpectEmpty(image);
  }
  TImageExt image;
  // A null source is refused even with a valid size and depth.
  EXPECT_FALSE(image.CopyFrom(2, 2, nullptr, 3));
  ExpectEmpty(image);
  // A 2x2 image at three bytes per pixel needs 12 bytes, so an 11-byte vector is one short and
  // must be refused.
  EXPECT_FALSE(image.AdoptPixels(2, 2, 3, std::vector<std::uint8_t>(11)));
  ExpectEmpty(image);
}

TEST(ImageBuffer, CopyFromTakesAnIndependentCopyAndClearEmpties) {
  std::vector<std::uint8_t> source = {1, 2, 3, 4, 5, 6, 7, 8};
  TImageExt image;
  ASSERT_TRUE(image.CopyFrom(2, 1, source.data(), 4));
  // The source is changed after the copy; the image must still hold the old bytes, so it keeps its
  // own buffer.
  source[0] = 99;
  EXPECT_EQ(PixelsOf(image), (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));

  TImageExt copy = image;  // value semantics: copies own their pixels
  // After the original is cleared, the copy still reports 8 bytes, so the two never shared
  // storage.
  image.Clear();
  ExpectEmpty(image);
  EXPECT_EQ(copy.ByteCount(), 8u);
}

// The kind comes only from the text after the last dot of the final path element, ignoring case. A
// dot in a folder name (site.photos) does not count. A slash or backslash after the dot gives
// Unknown. Only the last extension counts (archive.jpg.gz). ".tex" maps to Targa, like ".tga".
TEST(ImageFileKinds, ExtensionDecidesIgnoringCase) {
  const std::pair<const char*, ImageFileKind> cases[] = {
      {"a.bmp", ImageFileKind::Bmp},
      {"a.tga", ImageFileKind::Targa},
      {"A.TEX", ImageFileKind::Targa},
      {"photo.jpg", ImageFileKind::Jpeg},
      {"photo.JPG", ImageFileKind::Jpeg},
      {"photo.JpEg", ImageFileKind::Jpeg},
      {"clip.avi", ImageFileKind::Avi},
      {"scan.tif", ImageFileKind::Tiff},
      {"scan.TIFF", ImageFileKind::Tiff},
      {"logo.Png", ImageFileKind::Png},
      {"/home/user/site.photos/view.png", ImageFileKind::Png},
      {"C:\\Photos\\site.JPG", ImageFileKind::Jpeg},
      {"no-extension", ImageFileKind::Unknown},
      {"folder.jpg/file", ImageFileKind::Unknown},
      {"folder.jpg\\file", ImageFileKind::Unknown},
      {"archive.jpg.gz", ImageFileKind::Unknown},
      {"photo.jpe", ImageFileKind::Unknown},
      {"trailing.", ImageFileKind::Unknown},
      {"", ImageFileKind::Unknown},
  };
  for (const auto& [path, kind] : cases) EXPECT_EQ(ImageFileKindOf(path), kind) << path;
}

class ImageFiles : public testing::ScratchFolder {};

TEST_F(ImageFiles, EachWritableKindRoundTrips) {
  struct Case {
    const char* name;
    int bytesPerPixel;
    int expectedBytesPerPixel;
    int tolerance;  // JPEG is lossy
  };
  // e.png is written with three bytes per pixel but read back with four, because PNG reads always
  // come back as RGBA. The JPEG cases allow up to 24 per channel, since even quality 100 is lossy.
  const Case cases[] = {
      {"a.tga", 3, 3, 0}, {"b.TGA", 4, 4, 0},  {"c.tex", 3, 3, 0}, {"d.png", 4, 4, 0},
      {"e.png", 3, 4, 0}, {"f.jpg", 3, 3, 24}, {"g.JPEG", 3, 3, 24},
  };
  for (const Case& c : cases) {
    const TImageExt written = GradientImage(24, 16, c.bytesPerPixel);
    ASSERT_TRUE(written.SaveImage(PathOf(c.name), 100)) << c.name;
    TImageExt read;
    ASSERT_TRUE(read.LoadImage(PathOf(c.name))) << c.name;
    // After a successful load, SourcePath equals exactly the path that was passed in.
    EXPECT_EQ(read.SourcePath(), PathOf(c.name));
    ASSERT_EQ(read.Width(), 24) << c.name;
    ASSERT_EQ(read.Height(), 16) << c.name;
    ASSERT_EQ(read.BytesPerPixel(), c.expectedBytesPerPixel) << c.name;
    for (int i = 0; i < 24 * 16; ++i) {
      for (int channel = 0; channel < c.expectedBytesPerPixel; ++channel) {
        // A channel the writer never had (the alpha in e.png) must read back as 255, fully opaque.
        const int expected = channel < c.bytesPerPixel ? written.Pixels()[i * c.bytesPerPixel + channel] : 255;
        const int actual = read.Pixels()[i * c.expectedBytesPerPixel + channel];
        ASSERT_LE(std::abs(actual - expected), c.tolerance) << c.name << " pixel " << i << " channel " << channel;
      }
    }
  }
}

TEST_F(ImageFiles, LoadFailuresLeaveTheImageEmpty) {
  const TImageExt picture = GradientImage(4, 4, 3);
  // Saving a PNG at quality 0 still succeeds.
  ASSERT_TRUE(picture.SaveImage(PathOf("real.png"), 0));
  std::filesystem::copy_file(PathOf("real.png"), PathOf("picture.bmp"));
  std::filesystem::copy_file(PathOf("real.png"), PathOf("picture.txt"));
  std::filesystem::copy_file(PathOf("real.png"), PathOf("wrong.jpg"));  // a PNG under a JPEG name
  std::filesystem::create_directory(PathOf("folder.png"));

  struct Case {
    const char* name;
    bool exists;
  };
  const Case cases[] = {
      {"missing.png", false}, {"folder.png", false}, {"picture.bmp", true}, {"picture.txt", true}, {"wrong.jpg", true},
  };
  for (const Case& c : cases) {
    // Each case starts from a 2x2 picture, so a failed load is seen to clear it.
    TImageExt image = GradientImage(2, 2, 3);
    EXPECT_FALSE(image.LoadImage(PathOf(c.name))) << c.name;
    ExpectEmpty(image);
    // The path is remembered for any file that exists, even one that fails to read.
    EXPECT_EQ(image.SourcePath(), c.exists ? PathOf(c.name) : std::string()) << c.name;
  }
}

// The cases cover BMP, TIFF, AVI, unknown and missing extensions; four-byte images saved as JPEG
// under either spelling; and empty images for every kind that can be written.
TEST_F(ImageFiles, SaveRefusalsWriteNothing) {
  const TImageExt rgb = GradientImage(4, 4, 3);
  const TImageExt rgba = GradientImage(4, 4, 4);
  const TImageExt empty;
  struct Case {
    const TImageExt* image;
    const char* name;
  };
  const Case cases[] = {
      {&rgb, "a.bmp"},  {&rgb, "a.tif"},   {&rgb, "a.avi"},   {&rgb, "a.txt"}, {&rgb, "noextension"},
      {&rgba, "a.jpg"}, {&rgba, "a.JPEG"}, {&empty, "e.jpg"}, {&empty, "e.tga"}, {&empty, "e.png"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(c.image->SaveImage(PathOf(c.name), 90)) << c.name;
    // A refused save must not leave even an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(PathOf(c.name))) << c.name;
  }
  // Saving into a folder that does not exist fails for all three kinds that can be written.
  for (const char* name : {"missing/a.jpg", "missing/a.tga", "missing/a.png"}) {
    EXPECT_FALSE(rgb.SaveImage(PathOf(name), 90)) << name;
  }
}

}  // namespace
}  // namespace quintrel
