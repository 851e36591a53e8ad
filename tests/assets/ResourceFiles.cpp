// Resource access helpers of the asset tests.
#include "tests/assets/ResourceFiles.h"

#include <gtest/gtest.h>

#include "core/Resources.h"
#include "imaging/ImageLibrary.h"

namespace quintrel::testing_assets {

std::string Resource(const std::string& name) {
  std::string bytes;
  // Uses EXPECT rather than ASSERT, so a missing resource is reported and an empty string
  // returned; callers then fail on their own checks.
  EXPECT_TRUE(LoadResource(name, bytes)) << "no resource " << name;
  return bytes;
}

PngHeader ReadPngHeader(const std::string& bytes) {
  PngHeader header;
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  // 33 bytes cover the 8-byte signature, the IHDR length and type, its 13 data bytes and its CRC.
  // "PNG" sits at bytes 1..3 of the signature and the IHDR type at byte 12.
  if (bytes.size() < 33 || bytes.compare(1, 3, "PNG") != 0 || bytes.compare(12, 4, "IHDR") != 0) return header;
  // Big-endian 32-bit read. Width is at byte 16 and height at 20, followed by bit depth and colour
  // type at 24 and 25.
  auto be32 = [&](int at) { return (b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3]; };
  header.valid = true;
  header.width = be32(16);
  header.height = be32(20);
  header.bitDepth = b[24];
  header.colourType = b[25];
  return header;
}

JpegHeader ReadJpegHeader(const std::string& bytes) {
  JpegHeader header;
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  // A JPEG must open with the start-of-image marker FF D8, and its segments follow from byte 2.
  if (bytes.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return header;
  std::size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (b[at] != 0xFF) return header;
    const int marker = b[at + 1];
    // The segment length counts its own two bytes but not the marker, hence the step of 2 + length
    // below.
    const std::size_t length = (b[at + 2] << 8) | b[at + 3];
    // Start-of-frame markers C0-CF, except C4 (tables), C8 and CC.
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      if (at + 10 > bytes.size()) return header;
      header.valid = true;
      header.baseline = marker == 0xC0;
      // In the frame header, precision is at at+4, followed by the big-endian height and width,
      // then the component count at at+9.
      header.height = (b[at + 5] << 8) | b[at + 6];
      header.width = (b[at + 7] << 8) | b[at + 8];
      header.components = b[at + 9];
      return header;
    }
    at += 2 + length;
  }
  return header;
}

TImageExt DecodeAsProgram(const std::string& name) {
  const std::string bytes = Resource(name);
  TImageExt decoded;
  EXPECT_TRUE(DecodePicture(AsByteSpan(bytes), decoded)) << name;
  // Only names ending in 'A' are joined; other pictures are returned as decoded.
  if (decoded.Empty() || name.back() != 'A') return decoded;
  // Colour above, opacity below, row for row.
  const int w = decoded.Width(), h = decoded.Height() / 2;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
  const int bpp = decoded.BytesPerPixel();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::uint8_t* colour = decoded.Pixels() + (static_cast<std::size_t>(y) * w + x) * bpp;
      const std::uint8_t* mask = decoded.Pixels() + (static_cast<std::size_t>(y + h) * w + x) * bpp;
      std::uint8_t* out = pixels.data() + (static_cast<std::size_t>(y) * w + x) * 4;
      out[0] = colour[0];
      out[1] = colour[1];
      out[2] = colour[2];
      out[3] = mask[2];
    }
  TImageExt joined;
  joined.AdoptPixels(w, h, 4, std::move(pixels));
  return joined;
}

}  // namespace quintrel::testing_assets
