// Fuzz target: PNG decoding of any bytes (and the by-contents picture decoder).
// A picture that decodes must survive a lossless PNG round trip unchanged.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "imaging/ImageLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quintrel;
  const std::span<const std::uint8_t> bytes(data, size);
  TImageExt image;
  const bool decoded = DecodePng(bytes, image);
  TImageExt picture;
  const bool jpeg = size >= 2 && data[0] == 0xFF && data[1] == 0xD8;
  if (!jpeg && DecodePicture(bytes, picture) != decoded) std::abort();
  if (!decoded) {
    if (!image.Empty()) std::abort();
    return 0;
  }
  if (image.BytesPerPixel() != 4 || image.ByteCount() != static_cast<std::size_t>(image.Width()) * image.Height() * 4) {
    std::abort();
  }
  if (static_cast<std::int64_t>(image.Width()) * image.Height() > 256 * 256) return 0;
  std::vector<std::uint8_t> encoded;
  TImageExt again;
  if (!EncodePng(image, encoded) || !DecodePng(encoded, again)) std::abort();
  if (again.ByteCount() != image.ByteCount() || std::memcmp(again.Pixels(), image.Pixels(), image.ByteCount()) != 0) {
    std::abort();
  }
  return 0;
}
