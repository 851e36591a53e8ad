// The JPEG decoder and encoder: orientation, quality, the colour spaces the
// decoder meets in photos, and damaged data that must fail quietly.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

extern "C" {
#include <jpeglib.h>
}

#include "imaging/JpegCodec.h"
#include "tests/imaging/TestImages.h"

namespace quintrel {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::GradientImage;

// Chooses which libjpeg setting LibjpegEncode changes on top of its defaults; Baseline changes
// none.
enum class Coding { Baseline, Progressive, Arithmetic, Restarts, SeparateScans };

// One sequential scan per component, for three-component pictures.
const jpeg_scan_info kSeparateScans[3] = {
    {1, {0}, 0, 63, 0, 0}, {1, {1}, 0, 63, 0, 0}, {1, {2}, 0, 63, 0, 0}};

// Pictures our own writer never makes, straight from libjpeg: `samples` holds
// width * height * components bytes, top row first.
Bytes LibjpegEncode(int width, int height, int components, J_COLOR_SPACE space, Coding coding, const Bytes& samples) {
  jpeg_compress_struct info;
  jpeg_error_mgr error;
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  // jpeg_mem_dest lets libjpeg allocate the output buffer and fill in size when compression
  // finishes. The bytes are copied out and the buffer is then released with std::free.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = width;
  info.image_height = height;
  info.input_components = components;
  info.in_color_space = space;
  // jpeg_set_defaults reads in_color_space, so it has to come after the fields above. The settings
  // below it override the defaults it chose.
  jpeg_set_defaults(&info);
  if (coding == Coding::Progressive) jpeg_simple_progression(&info);
  info.arith_code = coding == Coding::Arithmetic;
  // A restart interval of one MCU row puts a restart marker after every row of blocks.
  if (coding == Coding::Restarts) info.restart_in_rows = 1;
  // kSeparateScans names components 0 to 2, so this coding is only valid for three-component
  // input.
  if (coding == Coding::SeparateScans) {
    info.scan_info = kSeparateScans;
    info.num_scans = 3;
  }
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // next_scanline counts the rows already written, so row r starts at r*width*components. The
    // const_cast is needed because libjpeg's row pointer type is not const.
    JSAMPROW row = const_cast<JSAMPLE*>(samples.data() + info.next_scanline * width * components);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  Bytes bytes(buffer, buffer + size);
  std::free(buffer);
  return bytes;
}

// The EXPECT records a failure but the bytes are returned anyway. A failed encode then shows up as
// whatever EncodeJpeg left in the vector.
Bytes Encode(const TImageExt& image, int quality) {
  Bytes bytes;
  EXPECT_TRUE(EncodeJpeg(image, quality, bytes));
  return bytes;
}

// Offset of the first frame header (FF C0 baseline, C2 progressive, C9 arithmetic).
std::size_t FrameHeader(const Bytes& bytes) {
  // The search starts after the FF D8 start marker. It stops while offset+9, the component count,
  // is still inside the data. A result of 0 means no frame header was found; it can never be a
  // real offset, since offset 0 holds the start marker.
  for (std::size_t i = 2; i + 9 < bytes.size(); ++i) {
    if (bytes[i] == 0xFF && (bytes[i + 1] == 0xC0 || bytes[i + 1] == 0xC2 || bytes[i + 1] == 0xC9)) return i;
  }
  return 0;
}

// The bytes with the scan that starts at the second start-of-scan marker cut out.
Bytes WithoutSecondScan(Bytes bytes) {
  // Entropy-coded data stuffs every FF as FF 00, so FF DA appears only as a real start-of-scan
  // marker.
  std::vector<std::size_t> scans;
  for (std::size_t i = 2; i + 1 < bytes.size(); ++i) {
    if (bytes[i] == 0xFF && bytes[i + 1] == 0xDA) scans.push_back(i);
  }
  EXPECT_EQ(scans.size(), 3u);
  // kSeparateScans gives exactly three scans. Erasing from the second marker up to the third
  // removes the second component's scan and keeps the first and third.
  bytes.erase(bytes.begin() + scans[1], bytes.begin() + scans[2]);
  return bytes;
}

// A frame header holds marker (2 bytes), length (2) and precision (1), then height at +5/+6 and
// width at +7/+8, most significant byte first. For example, 60000 is 0xEA60, stored as EA 60.
Bytes WithClaimedSize(Bytes bytes, int width, int height) {
  const std::size_t frame = FrameHeader(bytes);
  bytes[frame + 5] = static_cast<std::uint8_t>(height >> 8);
  bytes[frame + 6] = static_cast<std::uint8_t>(height & 0xFF);
  bytes[frame + 7] = static_cast<std::uint8_t>(width >> 8);
  bytes[frame + 8] = static_cast<std::uint8_t>(width & 0xFF);
  return bytes;
}

TEST(Jpeg, TopRowComesFirstAndColoursSurvive) {
  // Top half red, bottom half blue.
  TImageExt image;
  // The low byte is red, so 0x0000FF is pure red. The loop then turns pixels 128 to 255, which are
  // rows 8 to 15, blue.
  ASSERT_TRUE(image.AllocateFilled(16, 16, 0x0000FF, 3));
  for (int i = 16 * 8; i < 16 * 16; ++i) {
    image.Pixels()[i * 3] = 0;
    image.Pixels()[i * 3 + 2] = 0xFF;
  }
  const Bytes bytes = Encode(image, 100);
  TImageExt read;
  ASSERT_TRUE(DecodeJpeg(bytes, read));
  ASSERT_EQ(read.Width(), 16);
  ASSERT_EQ(read.Height(), 16);
  ASSERT_EQ(read.BytesPerPixel(), 3);
  const std::uint8_t* top = read.Pixels();
  // RowBytes is 16*3 = 48 here, so row 15 starts at byte 720. Only the first pixel of the top row
  // and of the bottom row is checked.
  const std::uint8_t* bottom = read.Pixels() + 15 * read.RowBytes();
  EXPECT_GT(top[0], 240);
  EXPECT_LT(top[2], 16);
  EXPECT_LT(bottom[0], 16);
  EXPECT_GT(bottom[2], 240);
}

TEST(Jpeg, WriterMakesBaselineFilesWhoseSizeFollowsTheQuality) {
  const TImageExt image = GradientImage(64, 48, 3);
  const Bytes low = Encode(image, 50);
  const Bytes high = Encode(image, 100);
  // A lower quality must give a smaller file for the same picture.
  EXPECT_LT(low.size(), high.size());
  for (const Bytes* bytes : {&low, &high}) {
    ASSERT_GT(bytes->size(), 4u);
    EXPECT_EQ((*bytes)[0], 0xFF);
    EXPECT_EQ((*bytes)[1], 0xD8);
    EXPECT_EQ((*bytes)[bytes->size() - 2], 0xFF);
    EXPECT_EQ((*bytes)[bytes->size() - 1], 0xD9);
    const std::size_t frame = FrameHeader(*bytes);
    ASSERT_NE(frame, 0u);
    EXPECT_EQ((*bytes)[frame + 1], 0xC0);  // baseline, not progressive
    EXPECT_EQ((*bytes)[frame + 9], 3);     // three components
  }
  // Qualities outside 0..100 are clamped rather than refused.
  EXPECT_EQ(Encode(image, 250), high);
  EXPECT_FALSE(Encode(image, -5).empty());
}

TEST(Jpeg, WriterRefusesEmptyAndFourByteImages) {
  // The output starts non-empty, so each failure below is seen to clear it.
  Bytes bytes = {1};
  EXPECT_FALSE(EncodeJpeg(TImageExt(), 80, bytes));
  EXPECT_TRUE(bytes.empty());
  EXPECT_FALSE(EncodeJpeg(GradientImage(4, 4, 4), 80, bytes));
  EXPECT_TRUE(bytes.empty());
  // Wider than the format allows: the library's own error becomes a failure.
  TImageExt wide;
  ASSERT_TRUE(wide.AllocateFilled(70000, 1, 0, 3));
  // A JPEG frame header stores the width in 16 bits, at most 65535. A 70000-wide image is
  // therefore refused, even though AllocateFilled accepted its 210000 bytes.
  EXPECT_FALSE(EncodeJpeg(wide, 80, bytes));
  EXPECT_TRUE(bytes.empty());
}

TEST(Jpeg, HuffmanCodingsAndGreyscaleDecodeToRgb) {
  // A one-component mid-grey picture must come back as three channels, each within 2 of 0x80.
  const Bytes grey(8 * 8, 0x80);
  TImageExt image;
  ASSERT_TRUE(DecodeJpeg(LibjpegEncode(8, 8, 1, JCS_GRAYSCALE, Coding::Baseline, grey), image));
  ASSERT_EQ(image.BytesPerPixel(), 3);
  ASSERT_EQ(image.ByteCount(), 8u * 8 * 3);
  for (std::size_t i = 0; i < image.ByteCount(); ++i) ASSERT_NEAR(image.Pixels()[i], 0x80, 2) << i;

  // Tall enough that the decoder's read-ahead near the end is exercised.
  const Bytes samples = testing::PixelsOf(GradientImage(20, 130, 3));
  TImageExt baseline;
  // The baseline decode is the reference. Progressive, restart and separate-scan files made from
  // the same samples must match it within 3 in every byte.
  ASSERT_TRUE(DecodeJpeg(LibjpegEncode(20, 130, 3, JCS_RGB, Coding::Baseline, samples), baseline));
  for (Coding coding : {Coding::Progressive, Coding::Restarts, Coding::SeparateScans}) {
    TImageExt other;
    ASSERT_TRUE(DecodeJpeg(LibjpegEncode(20, 130, 3, JCS_RGB, coding, samples), other)) << static_cast<int>(coding);
    ASSERT_EQ(other.ByteCount(), baseline.ByteCount());
    for (std::size_t i = 0; i < baseline.ByteCount(); ++i) ASSERT_NEAR(other.Pixels()[i], baseline.Pixels()[i], 3) << i;
  }
}

TEST(Jpeg, MissingEndMarkerAfterCompleteDataIsTolerated) {
  Bytes bytes = Encode(GradientImage(16, 16, 3), 90);
  // Dropping the last two bytes removes only the FF D9 end marker; all the scan data remains.
  bytes.resize(bytes.size() - 2);
  TImageExt image;
  EXPECT_TRUE(DecodeJpeg(bytes, image));
  EXPECT_EQ(image.Width(), 16);
}

TEST(Jpeg, DamagedDataFailsQuietlyAndLeavesTheImageEmpty) {
  const Bytes good = Encode(GradientImage(64, 64, 3), 90);
  const Bytes samples = testing::PixelsOf(GradientImage(64, 64, 3));
  const Bytes progressive = LibjpegEncode(64, 64, 3, JCS_RGB, Coding::Progressive, samples);
  const Bytes arithmetic = LibjpegEncode(64, 64, 3, JCS_RGB, Coding::Arithmetic, samples);
  const Bytes separate = LibjpegEncode(64, 64, 3, JCS_RGB, Coding::SeparateScans, samples);
  // A 4x4 four-component CMYK file at a flat 0x40.
  const Bytes cmyk = LibjpegEncode(4, 4, 4, JCS_CMYK, Coding::Baseline, Bytes(4 * 4 * 4, 0x40));
  auto cut = [](const Bytes& bytes, std::size_t size) { return Bytes(bytes.begin(), bytes.begin() + size); };
  Bytes scrambledHeader = good;
  // XOR with 0x5A over bytes 2 to 199 garbles the headers that follow the start marker.
  for (std::size_t i = 2; i < 200; ++i) scrambledHeader[i] ^= 0x5A;
  Bytes zeroWidth = WithClaimedSize(good, 0, 64);

  struct Case {
    const char* what;
    Bytes bytes;
  };
  // Each case must fail. The 16000 x 16000 claims ask for about 768 million RGB bytes from a file
  // that holds a 64 x 64 picture.
  const Case cases[] = {
      {"empty", {}},
      {"one byte", {0xFF}},
      {"start marker only", {0xFF, 0xD8}},
      {"no start marker", Bytes(good.begin() + 2, good.end())},
      {"a PNG signature", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}},
      {"cut in the headers", cut(good, 100)},
      {"cut in the data", cut(good, good.size() / 2)},
      {"progressive cut in the data", cut(progressive, progressive.size() / 2)},
      {"arithmetic coding, which the 6b library never decoded", arithmetic},
      {"a component without its scan", WithoutSecondScan(separate)},
      {"separate scans cut in the data", cut(separate, separate.size() / 2)},
      {"scrambled headers", scrambledHeader},
      {"zero width", zeroWidth},
      {"CMYK has no RGB form", cmyk},
      {"60000 x 60000 claimed", WithClaimedSize(good, 60000, 60000)},
      {"16000 x 16000 claimed by a small file", WithClaimedSize(good, 16000, 16000)},
      {"progressive 16000 x 16000 claimed", WithClaimedSize(progressive, 16000, 16000)},
      {"separate scans 16000 x 16000 claimed", WithClaimedSize(separate, 16000, 16000)},
  };
  for (const Case& c : cases) {
    ::testing::internal::CaptureStderr();
    const auto started = std::chrono::steady_clock::now();
    TImageExt image = GradientImage(2, 2, 3);
    EXPECT_FALSE(DecodeJpeg(c.bytes, image)) << c.what;
    const auto elapsed = std::chrono::steady_clock::now() - started;
    EXPECT_TRUE(image.Empty()) << c.what;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << c.what;
    // A huge claim must fail on the missing data, not after decoding grey rows.
    EXPECT_LT(elapsed, std::chrono::seconds(2)) << c.what;
  }
}

}  // namespace
}  // namespace quintrel
