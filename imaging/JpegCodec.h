// JPEG decoding and encoding in memory through the IJG library's 6b
// interface. Any error the library reports turns into a false result.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "imaging/ImageExt.h"

namespace quintrel {

// Decodes a JPEG into a 3-bytes-per-pixel RGB image, top row first (greyscale
// pictures are expanded to RGB). Refuses data not starting with FF D8,
// pictures larger than kMaxImagePixels, colour spaces without an RGB form
// (CMYK) and damaged or truncated data; `image` is then empty.
bool DecodeJpeg(std::span<const std::uint8_t> bytes, TImageExt& image);

// Encodes a 3-bytes-per-pixel image as a baseline JPEG at `quality` (0 to
// 100, clamped). Returns false for an empty image or one with 4 bytes per
// pixel; `bytes` is then empty.
bool EncodeJpeg(const TImageExt& image, int quality, std::vector<std::uint8_t>& bytes);

}  // namespace quintrel
