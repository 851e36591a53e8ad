// Fuzz target: JPEG decoding of any bytes. A picture that decodes must have a
// consistent buffer, and small ones must survive being encoded and decoded again.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "imaging/JpegCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quintrel;
  TImageExt image;
  if (!DecodeJpeg(std::span<const std::uint8_t>(data, size), image)) {
    if (!image.Empty()) std::abort();
    return 0;
  }
  if (image.BytesPerPixel() != 3 || image.ByteCount() != static_cast<std::size_t>(image.Width()) * image.Height() * 3) {
    std::abort();
  }
  if (static_cast<std::int64_t>(image.Width()) * image.Height() > 256 * 256) return 0;
  std::vector<std::uint8_t> encoded;
  TImageExt again;
  if (!EncodeJpeg(image, 75, encoded) || !DecodeJpeg(encoded, again)) std::abort();
  if (again.Width() != image.Width() || again.Height() != image.Height()) std::abort();
  return 0;
}
