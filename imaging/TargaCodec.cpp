// Targa reader and writer: an 18-byte header and raw pixels stored bottom row
// first in blue-green-red(-alpha) order.
#include "imaging/TargaCodec.h"

#include <new>

namespace quintrel {
namespace {

std::uint16_t ReadU16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// Copies one row, swapping the first and third byte of every pixel; the same
// routine serves both directions because the swap is its own inverse.
void CopyRowSwapped(const std::uint8_t* from, std::uint8_t* to, int width, int bytesPerPixel) {
  for (int x = 0; x < width; ++x, from += bytesPerPixel, to += bytesPerPixel) {
    to[0] = from[2];
    to[1] = from[1];
    to[2] = from[0];
    if (bytesPerPixel == 4) to[3] = from[3];
  }
}

}  // namespace

bool DecodeTarga(std::span<const std::uint8_t> bytes, TImageExt& image) {
  image.Clear();
  if (bytes.size() < kTargaHeaderSize) return false;
  const int width = ReadU16(&bytes[12]);
  const int height = ReadU16(&bytes[14]);
  const int bitsPerPixel = bytes[16];
  if (bitsPerPixel != 24 && bitsPerPixel != 32) return false;
  const int bytesPerPixel = bitsPerPixel / 8;
  if (!ImageSizeAllowed(width, height)) return false;
  // The header's size decides the allocation, so the data must back it first.
  const std::size_t rowBytes = static_cast<std::size_t>(width) * bytesPerPixel;
  if (bytes.size() - kTargaHeaderSize < rowBytes * height) return false;

  std::vector<std::uint8_t> pixels;
  try {
    pixels.resize(rowBytes * height);
  } catch (const std::bad_alloc&) {
    return false;
  }
  const std::uint8_t* source = bytes.data() + kTargaHeaderSize;
  for (int row = 0; row < height; ++row) {
    CopyRowSwapped(source + row * rowBytes, pixels.data() + (height - row - 1) * rowBytes, width, bytesPerPixel);
  }
  return image.AdoptPixels(width, height, bytesPerPixel, std::move(pixels));
}

bool EncodeTarga(const TImageExt& image, std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  if (image.Empty() || image.Width() > 0xFFFF || image.Height() > 0xFFFF) return false;
  const int width = image.Width();
  const int height = image.Height();
  const int bytesPerPixel = image.BytesPerPixel();
  const std::size_t rowBytes = image.RowBytes();
  try {
    bytes.assign(kTargaHeaderSize + rowBytes * height, 0);
  } catch (const std::bad_alloc&) {
    bytes.clear();
    return false;
  }
  bytes[2] = 2;   // uncompressed true colour
  bytes[7] = 32;  // colour-map entry size, meaningless without a map
  bytes[12] = static_cast<std::uint8_t>(width & 0xFF);
  bytes[13] = static_cast<std::uint8_t>(width >> 8);
  bytes[14] = static_cast<std::uint8_t>(height & 0xFF);
  bytes[15] = static_cast<std::uint8_t>(height >> 8);
  bytes[16] = static_cast<std::uint8_t>(bytesPerPixel * 8);
  bytes[17] = 0;  // rows run from the bottom up
  std::uint8_t* target = bytes.data() + kTargaHeaderSize;
  for (int row = 0; row < height; ++row) {
    CopyRowSwapped(image.Pixels() + (height - row - 1) * rowBytes, target + row * rowBytes, width, bytesPerPixel);
  }
  return true;
}

}  // namespace quintrel
