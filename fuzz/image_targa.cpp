// Fuzz target: Targa decoding of any bytes. A picture that decodes must
// encode to the same pixels and decode back unchanged.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "imaging/TargaCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quintrel;
  TImageExt image;
  if (!DecodeTarga(std::span<const std::uint8_t>(data, size), image)) {
    if (!image.Empty()) std::abort();
    return 0;
  }
  const std::size_t pixelBytes = static_cast<std::size_t>(image.Width()) * image.Height() * image.BytesPerPixel();
  if (image.ByteCount() != pixelBytes || size < kTargaHeaderSize + pixelBytes) std::abort();
  std::vector<std::uint8_t> encoded;
  TImageExt again;
  if (!EncodeTarga(image, encoded) || encoded.size() != kTargaHeaderSize + pixelBytes) std::abort();
  // The pixels are stored exactly as the input held them.
  if (std::memcmp(encoded.data() + kTargaHeaderSize, data + kTargaHeaderSize, pixelBytes) != 0) std::abort();
  if (!DecodeTarga(encoded, again) || std::memcmp(again.Pixels(), image.Pixels(), pixelBytes) != 0) std::abort();
  return 0;
}
