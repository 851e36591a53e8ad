// The Targa reader and writer: exact bytes written, row and channel order
// read, and headers that claim more than the data holds.
#include <gtest/gtest.h>

#include "imaging/TargaCodec.h"
#include "tests/imaging/TestImages.h"

namespace quintrel {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::GradientImage;
using testing::PixelsOf;

// Builds a header of kTargaHeaderSize zero bytes and sets only the type byte at offset 2, the
// 16-bit width and height at offsets 12 to 15 with the low byte first, and the depth at 16; a
// width of 60000 (0xEA60), for example, is stored as 0x60 then 0xEA.
Bytes TargaHeader(int width, int height, int bitsPerPixel) {
  Bytes header(kTargaHeaderSize, 0);
  header[2] = 2;
  header[12] = static_cast<std::uint8_t>(width & 0xFF);
  header[13] = static_cast<std::uint8_t>(width >> 8);
  header[14] = static_cast<std::uint8_t>(height & 0xFF);
  header[15] = static_cast<std::uint8_t>(height >> 8);
  header[16] = static_cast<std::uint8_t>(bitsPerPixel);
  return header;
}

// With a single row, bottom-up order cannot show here; what the bytes do show is the channel swap:
// red 0xFF,0,0 is written as 0,0,0xFF while green keeps its middle byte.
TEST(Targa, RedThenGreenIsWrittenBottomUpInBlueGreenRedOrder) {
  const std::uint8_t redGreen[] = {0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00};
  TImageExt image;
  ASSERT_TRUE(image.CopyFrom(2, 1, redGreen, 3));
  Bytes bytes;
  ASSERT_TRUE(EncodeTarga(image, bytes));
  // The 18 header entries must match kTargaHeaderSize for the whole-vector comparison to hold;
  // width 2 sits at offsets 12 and 13, height 1 at 14 and 15, and 24 bits at 16.
  const Bytes expected = {0, 0, 2, 0, 0, 0, 0, 32, 0, 0, 0, 0, 2, 0, 1, 0, 24, 0,  // header
                          0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00};
  EXPECT_EQ(bytes, expected);
}

TEST(Targa, ThirtyTwoBitsKeepAlphaAndPutTheBottomRowFirst) {
  // Top row one opaque blue pixel, bottom row one half-transparent white one.
  const std::uint8_t pixels[] = {0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x80};
  TImageExt image;
  ASSERT_TRUE(image.CopyFrom(1, 2, pixels, 4));
  Bytes bytes;
  ASSERT_TRUE(EncodeTarga(image, bytes));
  // Exactly two 4-byte pixels follow the header, with no padding or trailing footer.
  ASSERT_EQ(bytes.size(), kTargaHeaderSize + 8);
  EXPECT_EQ(bytes[16], 32);
  // The bottom white pixel comes first with its alpha 0x80 kept. The top blue pixel (0,0,0xFF)
  // follows as 0xFF,0,0,0xFF, so alpha stays the fourth byte while red and blue trade places.
  EXPECT_EQ(Bytes(bytes.begin() + kTargaHeaderSize, bytes.end()),
            (Bytes{0xFF, 0xFF, 0xFF, 0x80, 0xFF, 0x00, 0x00, 0xFF}));
}

TEST(Targa, ReaderTurnsBottomUpBlueGreenRedIntoTopDownRedGreenBlue) {
  Bytes file = TargaHeader(2, 2, 24);
  // File rows bottom first: (blue, green) then (red, white).
  const Bytes rows = {0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
  file.insert(file.end(), rows.begin(), rows.end());
  // The 26 extra bytes follow the 12 pixel bytes, so the reader must take exactly width*height*3
  // bytes and not reject the longer input.
  file.insert(file.end(), 26, 0x55);  // a trailing footer is ignored
  TImageExt image;
  ASSERT_TRUE(DecodeTarga(file, image));
  EXPECT_EQ(image.Width(), 2);
  EXPECT_EQ(image.Height(), 2);
  EXPECT_EQ(image.BytesPerPixel(), 3);
  // The top output row is the file's second row, red then white; the bottom row is the file's
  // first, blue then green, each turned from blue-green-red into red-green-blue.
  EXPECT_EQ(PixelsOf(image), (Bytes{0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0xFF, 0, 0xFF, 0}));
}

// GradientImage makes every pixel and row distinct, so any flip or swap that decoding does not
// undo shows up in the comparison; a width of 7 gives rows of 21 and 28 bytes.
TEST(Targa, RoundTripsBothDepthsExactly) {
  for (int bytesPerPixel : {3, 4}) {
    const TImageExt original = GradientImage(7, 5, bytesPerPixel);
    Bytes bytes;
    ASSERT_TRUE(EncodeTarga(original, bytes));
    TImageExt read;
    ASSERT_TRUE(DecodeTarga(bytes, read));
    EXPECT_EQ(read.BytesPerPixel(), bytesPerPixel);
    EXPECT_EQ(PixelsOf(read), PixelsOf(original)) << bytesPerPixel;
  }
}

TEST(Targa, BadHeadersAndShortDataFailCleanly) {
  auto withPixels = [](Bytes header, std::size_t pixelBytes) {
    // Pads with 0x7F, so the pixel bytes are non-zero.
    header.resize(header.size() + pixelBytes, 0x7F);
    return header;
  };
  struct Case {
    const char* what;
    Bytes bytes;
  };
  // Two cases in the table are worth working through. "One byte short" needs 2*2*3 = 12 bytes but
  // has 11. The 60000 by 60000 by 4 claim is 14,400,000,000 bytes, which is more than 32 bits can
  // count, against only 12 bytes present.
  const Case cases[] = {
      {"nothing", {}},
      {"short header", Bytes(17, 0)},
      {"16 bits", withPixels(TargaHeader(2, 2, 16), 8)},
      {"8 bits", withPixels(TargaHeader(2, 2, 8), 4)},
      {"zero bits", withPixels(TargaHeader(2, 2, 0), 12)},
      {"zero width", withPixels(TargaHeader(0, 2, 24), 12)},
      {"zero height", withPixels(TargaHeader(2, 0, 24), 12)},
      {"one byte short", withPixels(TargaHeader(2, 2, 24), 11)},
      {"huge claim, tiny file", withPixels(TargaHeader(60000, 60000, 32), 12)},
      {"claim over the size limit with the header only", TargaHeader(65535, 65535, 24)},
  };
  for (const Case& c : cases) {
    // Each case starts from a filled 2x2 image, so the checks below prove that a failed decode
    // clears its target rather than leaving the old pixels.
    TImageExt image = GradientImage(2, 2, 3);
    EXPECT_FALSE(DecodeTarga(c.bytes, image)) << c.what;
    EXPECT_TRUE(image.Empty()) << c.what;
    EXPECT_EQ(image.Width(), 0) << c.what;
  }
}

// The output vector starts non-empty, and both refusals are expected to leave it empty. A width of
// 70000 cannot fit the header's 16-bit width field, whose maximum is 65535.
TEST(Targa, WriterRefusesWhatTheHeaderCannotHold) {
  Bytes bytes = {1, 2, 3};
  EXPECT_FALSE(EncodeTarga(TImageExt(), bytes));
  EXPECT_TRUE(bytes.empty());
  TImageExt wide;
  ASSERT_TRUE(wide.AllocateFilled(70000, 1, 0, 3));
  EXPECT_FALSE(EncodeTarga(wide, bytes));
  EXPECT_TRUE(bytes.empty());
}

}  // namespace
}  // namespace quintrel
