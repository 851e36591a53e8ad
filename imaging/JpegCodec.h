// JPEG decoding and encoding in memory through the IJG library's 6b
// interface. Any error the library reports turns into a false result.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "imaging/ImageExt.h"

namespace quintrel {

// What the decoder does with a picture in printers' inks (CMYK, or YCCK that
// the library turns into CMYK), which the library gives no RGB form.
enum class TCmykJpeg { Refuse, Convert };

// Decodes a JPEG into a 3-bytes-per-pixel RGB image, top row first (greyscale
// pictures are expanded to RGB, CMYK ones converted when asked). Refuses data
// not starting with FF D8, pictures larger than kMaxImagePixels, CMYK unless
// asked to convert it, and damaged or truncated data; `image` is then empty.
bool DecodeJpeg(std::span<const std::uint8_t> bytes, TImageExt& image, TCmykJpeg cmyk = TCmykJpeg::Refuse);

// Encodes a 3-bytes-per-pixel image as a baseline JPEG at `quality` (0 to
// 100, clamped). Returns false for an empty image or one with 4 bytes per
// pixel; `bytes` is then empty.
bool EncodeJpeg(const TImageExt& image, int quality, std::vector<std::uint8_t>& bytes);

}  // namespace quintrel
