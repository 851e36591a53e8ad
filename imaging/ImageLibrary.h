// The FreeImage side of the imaging library: start and stop, PNG reading and
// writing in memory, decoding of embedded pictures and of site photos of every
// kind, and bilinear rescaling.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "imaging/ImageExt.h"

namespace quintrel {

// FreeImage is linked normally, so starting only initialises it and routes its
// diagnostics away from standard error. Always true; start-up keeps its step.
bool StartImageLibrary();
void StopImageLibrary();

// Decodes a PNG into a 4-bytes-per-pixel RGBA image, top row first, whatever
// the PNG's own depth (grey, palette, 16-bit channels). Refuses non-PNG data,
// pictures larger than kMaxImagePixels and headers claiming more pixels than
// the compressed data could possibly hold; `image` is then empty.
bool DecodePng(std::span<const std::uint8_t> bytes, TImageExt& image);

// Encodes an image as PNG: 4 bytes per pixel as RGBA, 3 as RGB. FreeImage
// leaves out an alpha channel that is opaque everywhere, which reads back the
// same. Returns false for an empty image; `bytes` is then empty.
bool EncodePng(const TImageExt& image, std::vector<std::uint8_t>& bytes);

// Decodes an embedded or stored picture by its contents: JPEG gives 3 bytes
// per pixel, PNG gives 4. Other formats are refused.
bool DecodePicture(std::span<const std::uint8_t> bytes, TImageExt& image);

// Decodes a customer's site photo by its contents, of any kind in
// PhotoFilePatterns: JPEG in any colour space (CMYK converted) and PNG as
// DecodePicture has them, BMP, TIFF, GIF and WebP through the image library
// as 3 bytes per pixel (a photo is opaque; the first page or frame counts).
// Sizes are checked on the header before any pixels are allocated; other
// formats, damaged data and pictures beyond kMaxImagePixels are refused and
// leave `image` empty.
bool DecodePhoto(std::span<const std::uint8_t> bytes, TImageExt& image);

// The file name patterns of the photo kinds that DecodePhoto reads with the
// installed image library, for a file dialog: "*.jpg;*.jpeg;*.png;..."
std::string PhotoFilePatterns();

// `source` scaled to width x height with the bilinear filter into `target`
// (same bytes per pixel). False for an empty source or a size outside
// ImageSizeAllowed.
bool RescaleImage(const TImageExt& source, int width, int height, TImageExt& target);

}  // namespace quintrel
