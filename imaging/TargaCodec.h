// Uncompressed true-colour Targa pictures (24 and 32 bits) in memory.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "imaging/ImageExt.h"

namespace quintrel {

// Size of the fixed Targa header in front of the pixels.
inline constexpr std::size_t kTargaHeaderSize = 18;

// Reads width and height from offsets 12 and 14 and the depth from offset 16
// (24 or 32 bits only); the pixels follow the header directly, bottom row
// first, blue-green-red(-alpha). Fails, leaving `image` empty, for other
// depths, an empty picture or data too short for the size the header claims.
bool DecodeTarga(std::span<const std::uint8_t> bytes, TImageExt& image);

// Writes the 18-byte header and the pixels bottom row first in
// blue-green-red(-alpha) order. Fails for an empty image or one wider or
// taller than the header's 16-bit fields hold.
bool EncodeTarga(const TImageExt& image, std::vector<std::uint8_t>& bytes);

}  // namespace quintrel
