// PNG through FreeImage: every PNG colour type read as top-down RGBA, the
// writer's depths, headers claiming more than the data holds, and the other
// FreeImage-based routines (picture decoding by contents, rescaling).
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "imaging/ImageLibrary.h"
#include "imaging/JpegCodec.h"
#include "imaging/TargaCodec.h"
#include "tests/imaging/TestImages.h"

namespace quintrel {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::GradientImage;
using testing::PixelsOf;

// Bitwise CRC-32 in the form PNG chunks carry: start from all ones and invert at the end. 0u -
// (crc & 1) is all ones only when the low bit is set, so the polynomial is XORed in without a
// branch.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// PNG stores every integer most significant byte first, so the shifts run 24, 16, 8, 0.
void PutBigEndian32(Bytes& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The length counts only the data. The CRC covers type and data but not the length, which is why
// start is taken after the length is written.
void PutChunk(Bytes& png, const char* type, const Bytes& data) {
  PutBigEndian32(png, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  PutBigEndian32(png, Crc32(&png[start], png.size() - start));
}

// A zlib stream of stored (uncompressed) blocks, so the tests need no zlib.
Bytes StoredZlib(const Bytes& raw) {
  // A two-byte zlib header comes first, then deflate stored blocks. Each block is at most 65535
  // bytes, since LEN has 16 bits, so 70000 raw bytes become blocks of 65535 and 4465. Each block
  // header byte is 1 for the last block and 0 otherwise. LEN follows, little-endian, and then its
  // complement. The do-while emits one empty block even for empty input.
  Bytes out = {0x78, 0x01};
  std::size_t offset = 0;
  do {
    const std::size_t length = std::min<std::size_t>(raw.size() - offset, 65535);
    const bool last = offset + length == raw.size();
    out.push_back(last ? 1 : 0);
    out.push_back(static_cast<std::uint8_t>(length & 0xFF));
    out.push_back(static_cast<std::uint8_t>(length >> 8));
    out.push_back(static_cast<std::uint8_t>(~length & 0xFF));
    out.push_back(static_cast<std::uint8_t>((~length >> 8) & 0xFF));
    out.insert(out.end(), raw.begin() + offset, raw.begin() + offset + length);
    offset += length;
  } while (offset < raw.size());
  // The Adler-32 of the raw bytes (two sums modulo 65521), written big-endian, closes the zlib
  // stream.
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  PutBigEndian32(out, (b << 16) | a);
  return out;
}

// One extra chunk for MakePng: its four-letter type and its data.
struct PngChunk {
  const char* type;
  Bytes data;
};

// A PNG of the given header whose rows (each without its filter byte) are
// stored unfiltered; `extra` chunks go between the header and the data.
Bytes MakePng(std::uint32_t width, std::uint32_t height, int depth, int colourType, const std::vector<Bytes>& rows,
              const std::vector<PngChunk>& extra = {}) {
  // The eight-byte PNG signature.
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  PutBigEndian32(header, width);
  PutBigEndian32(header, height);
  // After width and height, IHDR holds bit depth and colour type, then compression, filter and
  // interlace methods, all 0 here.
  header.insert(header.end(), {static_cast<std::uint8_t>(depth), static_cast<std::uint8_t>(colourType), 0, 0, 0});
  PutChunk(png, "IHDR", header);
  for (const PngChunk& chunk : extra) PutChunk(png, chunk.type, chunk.data);
  Bytes raw;
  // Each row gets filter byte 0, meaning none, so the rows must already be sized for width, depth
  // and colour type. Two 8-bit RGB pixels, for example, take 6 bytes.
  for (const Bytes& row : rows) {
    raw.push_back(0);
    raw.insert(raw.end(), row.begin(), row.end());
  }
  PutChunk(png, "IDAT", StoredZlib(raw));
  PutChunk(png, "IEND", {});
  return png;
}

TEST(Png, EveryColourTypeReadsAsTopDownRgba) {
  struct Case {
    const char* what;
    Bytes png;
    Bytes rgba;  // 2 x 2 pixels, top row first
  };
  // Palette entries are red, blue and 10 20 30. tRNS gives entry 0 alpha FF and entry 1 alpha 40;
  // entry 2 has no tRNS value and reads as opaque.
  const std::vector<PngChunk> palette = {{"PLTE", {0xFF, 0, 0, 0, 0, 0xFF, 0x10, 0x20, 0x30}}, {"tRNS", {0xFF, 0x40}}};
  // 16-bit samples keep their high byte: grey 0x4001 reads 0x40 and 0xFFFF reads 255, and RGB
  // 0x0100 reads 1. Grey expands to three equal channels. Alpha is 255 wherever the colour type
  // carries none.
  const Case cases[] = {
      {"grey 8", MakePng(2, 2, 8, 0, {{0x00, 0x40}, {0x80, 0xFF}}),
       {0, 0, 0, 255, 0x40, 0x40, 0x40, 255, 0x80, 0x80, 0x80, 255, 255, 255, 255, 255}},
      {"grey 16", MakePng(2, 2, 16, 0, {{0x00, 0x00, 0x40, 0x01}, {0x80, 0xFF, 0xFF, 0xFF}}),
       {0, 0, 0, 255, 0x40, 0x40, 0x40, 255, 0x80, 0x80, 0x80, 255, 255, 255, 255, 255}},
      {"grey with alpha", MakePng(2, 2, 8, 4, {{0x10, 0xFF, 0x20, 0x00}, {0x30, 0x80, 0x40, 0x01}}),
       {0x10, 0x10, 0x10, 0xFF, 0x20, 0x20, 0x20, 0x00, 0x30, 0x30, 0x30, 0x80, 0x40, 0x40, 0x40, 0x01}},
      {"RGB 8", MakePng(2, 2, 8, 2, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}),
       {1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255, 10, 11, 12, 255}},
      {"RGBA 8", MakePng(2, 2, 8, 6, {{1, 2, 3, 4, 5, 6, 7, 8}, {9, 10, 11, 12, 13, 14, 15, 16}}),
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
      {"RGB 16", MakePng(2, 2, 16, 2, {{1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0}, {7, 0, 8, 0, 9, 0, 10, 0, 11, 0, 12, 0}}),
       {1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255, 10, 11, 12, 255}},
      {"palette with transparency", MakePng(2, 2, 8, 3, {{0, 1}, {2, 0}}, palette),
       {0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0x40, 0x10, 0x20, 0x30, 0xFF, 0xFF, 0, 0, 0xFF}},
  };
  for (const Case& c : cases) {
    TImageExt image;
    ASSERT_TRUE(DecodePng(c.png, image)) << c.what;
    EXPECT_EQ(image.Width(), 2) << c.what;
    EXPECT_EQ(image.Height(), 2) << c.what;
    EXPECT_EQ(image.BytesPerPixel(), 4) << c.what;
    EXPECT_EQ(PixelsOf(image), c.rgba) << c.what;
  }
}

TEST(Png, WriterKeepsTheImageDepth) {
  // IHDR colour type: 6 for RGBA, 2 for RGB.
  for (const auto& [bytesPerPixel, colourType] : {std::pair{4, 6}, std::pair{3, 2}}) {
    const TImageExt original = GradientImage(9, 7, bytesPerPixel);
    Bytes png;
    ASSERT_TRUE(EncodePng(original, png));
    ASSERT_GT(png.size(), 26u);
    // Offset 24 is 8 signature bytes, then 4 for length, 4 for type, and 8 for width and height;
    // that byte is the bit depth, and byte 25 is the colour type.
    EXPECT_EQ(png[24], 8) << bytesPerPixel;
    EXPECT_EQ(png[25], colourType) << bytesPerPixel;
    TImageExt read;
    ASSERT_TRUE(DecodePng(png, read));
    ASSERT_EQ(read.BytesPerPixel(), 4);
    for (int i = 0; i < 9 * 7; ++i) {
      for (int channel = 0; channel < 4; ++channel) {
        // For an RGB original the fourth channel read back must be 255.
        const int expected = channel < bytesPerPixel ? original.Pixels()[i * bytesPerPixel + channel] : 255;
        ASSERT_EQ(read.Pixels()[i * 4 + channel], expected) << bytesPerPixel << " pixel " << i;
      }
    }
  }
  // The output starts non-empty, so the refusal of an empty image is seen to clear it.
  Bytes png = {1};
  EXPECT_FALSE(EncodePng(TImageExt(), png));
  EXPECT_TRUE(png.empty());
}

TEST(Png, DamagedOrImplausibleDataFailsQuietly) {
  // A 4x4 RGBA picture of four 16-byte rows, every byte 0x33.
  const Bytes good = MakePng(4, 4, 8, 6, std::vector<Bytes>(4, Bytes(16, 0x33)));
  Bytes badCrc = good;
  // Offset 20 is signature 8, length 4, type 4 and width 4, so this flips the first height byte.
  badCrc[20] ^= 0x01;  // height changed under the IHDR checksum
  Bytes badData = good;
  badData[good.size() - 20] ^= 0xFF;  // inside the pixels: the zlib checksum no longer matches
  // Headers claiming more than the file could ever decompress to; the rows
  // given are far too few.
  const Bytes hugeClaim = MakePng(60000, 60000, 8, 6, {Bytes(16, 0)});
  // A 16384-wide RGBA row needs 65536 bytes, but the data holds a single 64-byte row.
  const Bytes largeClaim = MakePng(16384, 16384, 8, 6, {Bytes(64, 0)});
  // With no rows the raw data is empty, and StoredZlib emits one empty final block.
  const Bytes zeroWidth = MakePng(0, 4, 8, 6, {});
  // 5 is not among the colour types PNG defines: 0, 2, 3, 4 and 6.
  const Bytes badColourType = MakePng(2, 2, 8, 5, {Bytes(8, 0), Bytes(8, 0)});

  struct Case {
    const char* what;
    Bytes bytes;
  };
  // The last case is the start of a JPEG file, which DecodePng must refuse rather than decode by
  // its contents.
  const Case cases[] = {
      {"empty", {}},
      {"signature only", Bytes(good.begin(), good.begin() + 8)},
      {"cut in the header", Bytes(good.begin(), good.begin() + 20)},
      {"cut in the data", Bytes(good.begin(), good.begin() + good.size() / 2 + 10)},
      {"header checksum", badCrc},
      {"pixel checksum", badData},
      {"60000 x 60000 claimed", hugeClaim},
      {"16384 x 16384 claimed by a small file", largeClaim},
      {"zero width", zeroWidth},
      {"unknown colour type", badColourType},
      {"JPEG bytes", Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0, 16}},
  };
  for (const Case& c : cases) {
    ::testing::internal::CaptureStderr();
    // Each case starts from a filled picture, so a failure must clear it and print nothing.
    TImageExt image = GradientImage(2, 2, 3);
    EXPECT_FALSE(DecodePng(c.bytes, image)) << c.what;
    EXPECT_TRUE(image.Empty()) << c.what;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << c.what;
  }
}

// DecodePicture decides by contents. JPEG comes back at three bytes per pixel and PNG at four,
// even when written from RGB. Targa bytes are refused and leave the reused image empty.
TEST(Pictures, DecodedByContentsJpegAsRgbPngAsRgba) {
  Bytes jpeg, png, targa;
  ASSERT_TRUE(EncodeJpeg(GradientImage(8, 8, 3), 90, jpeg));
  ASSERT_TRUE(EncodePng(GradientImage(8, 8, 3), png));
  ASSERT_TRUE(EncodeTarga(GradientImage(8, 8, 3), targa));
  TImageExt image;
  ASSERT_TRUE(DecodePicture(jpeg, image));
  EXPECT_EQ(image.BytesPerPixel(), 3);
  ASSERT_TRUE(DecodePicture(png, image));
  EXPECT_EQ(image.BytesPerPixel(), 4);
  EXPECT_EQ(image.Width(), 8);
  EXPECT_FALSE(DecodePicture(targa, image));
  EXPECT_TRUE(image.Empty());
  const std::string text = "not a picture";
  // Plain text is refused as well.
  EXPECT_FALSE(DecodePicture(AsByteSpan(text), image));
}

TEST(Pictures, RescaleKeepsDepthAndUniformColour) {
  for (int bytesPerPixel : {3, 4}) {
    TImageExt source;
    // The low byte is red, so 0x204080 gives red 0x80, green 0x40 and blue 0x20, plus alpha 0xFF
    // at depth 4. expected[i % bytesPerPixel] follows that order.
    ASSERT_TRUE(source.AllocateFilled(5, 3, 0x204080, bytesPerPixel));
    TImageExt scaled;
    // Scaling a uniform 5x3 picture up to 16x12 must keep every channel within 1 and keep the
    // depth.
    ASSERT_TRUE(RescaleImage(source, 16, 12, scaled));
    EXPECT_EQ(scaled.Width(), 16);
    EXPECT_EQ(scaled.Height(), 12);
    ASSERT_EQ(scaled.BytesPerPixel(), bytesPerPixel);
    const std::uint8_t expected[4] = {0x80, 0x40, 0x20, 0xFF};
    for (std::size_t i = 0; i < scaled.ByteCount(); ++i) {
      ASSERT_NEAR(scaled.Pixels()[i], expected[i % bytesPerPixel], 1) << i;
    }
    // In place: the target may be the source.
    ASSERT_TRUE(RescaleImage(source, 2, 2, source));
    // Rescaling in place must replace the source's size.
    EXPECT_EQ(source.Width(), 2);
  }
}

TEST(Pictures, RescaleRefusesEmptySourcesAndImpossibleSizes) {
  const TImageExt source = GradientImage(4, 4, 3);
  // Zero or negative sides and 20000 x 20000 must all be refused, each leaving a filled target
  // empty.
  for (const auto& [width, height] : {std::pair{0, 4}, std::pair{4, -1}, std::pair{20000, 20000}}) {
    TImageExt target = GradientImage(2, 2, 3);
    EXPECT_FALSE(RescaleImage(source, width, height, target)) << width << "x" << height;
    EXPECT_TRUE(target.Empty());
  }
  TImageExt target;
  // An empty source is refused.
  EXPECT_FALSE(RescaleImage(TImageExt(), 4, 4, target));
}

// Starting twice succeeds both times and a second stop is harmless. A PNG encoded after a restart
// still decodes after the final stop.
TEST(Pictures, LibraryStartsAndStopsRepeatedly) {
  EXPECT_TRUE(StartImageLibrary());
  EXPECT_TRUE(StartImageLibrary());
  StopImageLibrary();
  StopImageLibrary();  // a second stop does nothing
  EXPECT_TRUE(StartImageLibrary());
  Bytes png;
  EXPECT_TRUE(EncodePng(GradientImage(2, 2, 4), png));
  StopImageLibrary();
  TImageExt image;
  EXPECT_TRUE(DecodePng(png, image));
}

}  // namespace
}  // namespace quintrel
