// Site photos of every kind: each decodes to the picture it was made from,
// other formats and pictures claiming too much are refused, and the file
// dialog's patterns name what the installed image library reads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "imaging/ImageLibrary.h"
#include "tests/imaging/PhotoFixtures.h"

namespace quintrel {
namespace {

using testing::PhotoBytes;

void ExpectQuarters(const TImageExt& image, const testing::Rgb* quarters, int tolerance) {
  const int centres[4][2] = {{4, 4}, {12, 4}, {4, 12}, {12, 12}};
  for (int q = 0; q < 4; ++q) {
    const std::uint8_t* pixel =
        image.Pixels() + (static_cast<std::size_t>(centres[q][1]) * image.Width() + centres[q][0]) * image.BytesPerPixel();
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(pixel[c], quarters[q][c], tolerance) << "quarter " << q << " channel " << c;
  }
}

TEST(PhotoKinds, EveryKindDecodesToItsPicture) {
  for (const testing::PhotoFixture& fixture : testing::PhotoFixtures()) {
    SCOPED_TRACE(fixture.kind);
    if (fixture.bytes.empty()) {
      // Only a kind the installed library lacks may be missing, and then the
      // file dialog does not offer it.
      EXPECT_EQ(std::string(fixture.kind), "WebP");
      EXPECT_EQ(PhotoFilePatterns().find("*.webp"), std::string::npos);
      continue;
    }
    TImageExt image;
    ASSERT_TRUE(DecodePhoto(fixture.bytes, image));
    EXPECT_EQ(image.Width(), testing::kPhotoSide);
    EXPECT_EQ(image.Height(), testing::kPhotoSide);
    EXPECT_EQ(image.BytesPerPixel(), fixture.bytesPerPixel);
    ExpectQuarters(image, fixture.quarters, fixture.tolerance);
  }
}

// The embedded pictures' decoder stays as narrow as it was.
TEST(PhotoKinds, OnlyPhotosTakeTheWiderKinds) {
  TImageExt image;
  EXPECT_FALSE(DecodePicture(testing::LibjpegPhoto(testing::JpegInk::Cmyk), image));
  EXPECT_FALSE(DecodeJpeg(testing::LibjpegPhoto(testing::JpegInk::Cmyk), image));
  EXPECT_FALSE(DecodePicture(testing::LibraryPhoto(testing::QuartersBitmap(testing::kColourQuarters), FIF_BMP), image));
}

// A GIF of one frame whose descriptor claims `width` x `height`.
PhotoBytes GifClaiming(int width, int height) {
  PhotoBytes bytes = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0, 0, 0, 255, 255, 255};
  bytes.insert(bytes.end(), {0x21, 0xF9, 4, 0, 0, 0, 0, 0});  // a graphic control extension first
  bytes.insert(bytes.end(), {0x2C, 0, 0, 0, 0, static_cast<std::uint8_t>(width), static_cast<std::uint8_t>(width >> 8),
                             static_cast<std::uint8_t>(height), static_cast<std::uint8_t>(height >> 8), 0});
  bytes.insert(bytes.end(), {2, 2, 0x4C, 0x01, 0, 0x3B});
  return bytes;
}

TEST(PhotoKinds, OtherFormatsAndHugeClaimsAreRefused) {
  PhotoBytes bmp = testing::LibraryPhoto(testing::QuartersBitmap(testing::kColourQuarters), FIF_BMP);
  PhotoBytes hugeBmp = bmp;
  for (int offset : {18, 22}) {  // width and height, 32-bit little-endian
    hugeBmp[offset] = 0x60;
    hugeBmp[offset + 1] = 0xEA;  // 60000
    hugeBmp[offset + 2] = 0;
    hugeBmp[offset + 3] = 0;
  }
  const PhotoBytes tinyGif = GifClaiming(1, 1);
  const PhotoBytes tiff = testing::LibraryPhoto(testing::QuartersBitmap(testing::kColourQuarters), FIF_TIFF);
  struct Case {
    const char* what;
    PhotoBytes bytes;
  };
  const Case cases[] = {
      {"empty", {}},
      {"text", {'n', 'o', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'}},
      {"Targa, which is no photo kind",
       testing::LibraryPhoto(testing::QuartersBitmap(testing::kColourQuarters), FIF_TARGA)},
      {"BMP claiming 60000 x 60000", hugeBmp},
      {"GIF frame claiming 65535 x 65535", GifClaiming(65535, 65535)},
      {"GIF cut before its frame", PhotoBytes(tinyGif.begin(), tinyGif.begin() + 20)},
      {"TIFF header only", PhotoBytes(tiff.begin(), tiff.begin() + 8)},
      {"CMYK JPEG cut in its data", [] {
         PhotoBytes cmyk = testing::LibjpegPhoto(testing::JpegInk::Cmyk);
         cmyk.resize(cmyk.size() * 2 / 3);
         return cmyk;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ::testing::internal::CaptureStderr();
    TImageExt image;
    image.AllocateFilled(2, 2, 0, 3);
    EXPECT_FALSE(DecodePhoto(c.bytes, image));
    EXPECT_TRUE(image.Empty());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  }
}

TEST(PhotoKinds, TheDialogPatternsNameEveryKindTheLibraryReads) {
  const std::string patterns = PhotoFilePatterns();
  EXPECT_EQ(patterns.rfind("*.jpg;*.jpeg;*.png;*.bmp;*.tif;*.tiff;*.gif", 0), 0u) << patterns;
  EXPECT_EQ(patterns.find(' '), std::string::npos);
  EXPECT_EQ(patterns.find('|'), std::string::npos);
  EXPECT_EQ(patterns.find("*.webp") != std::string::npos, FreeImage_FIFSupportsReading(FIF_WEBP) != 0);
}

}  // namespace
}  // namespace quintrel
