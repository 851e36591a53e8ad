// Site photos of every kind the program reads, made here from one small
// picture of four coloured quarters: JPEG in RGB, grey, CMYK and YCCK (libjpeg
// straight), PNG (our encoder), BMP, TIFF, GIF and WebP (the image library's
// writers). Tests that use it link JPEG::JPEG and FreeImage::FreeImage.
#pragma once

#include <FreeImage.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

#include "imaging/ImageExt.h"
#include "imaging/ImageLibrary.h"
#include "imaging/JpegCodec.h"

namespace quintrel::testing {

using PhotoBytes = std::vector<std::uint8_t>;
using Rgb = std::array<int, 3>;

inline constexpr int kPhotoSide = 16;

// Top left, top right, bottom left, bottom right.
inline constexpr Rgb kColourQuarters[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
inline constexpr Rgb kGreyQuarters[4] = {{0, 0, 0}, {85, 85, 85}, {170, 170, 170}, {255, 255, 255}};

inline int QuarterOf(int x, int y) { return (y < kPhotoSide / 2 ? 0 : 2) + (x < kPhotoSide / 2 ? 0 : 1); }

inline TImageExt QuartersImage(const Rgb (&quarters)[4]) {
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < kPhotoSide; ++y)
    for (int x = 0; x < kPhotoSide; ++x)
      for (int c : quarters[QuarterOf(x, y)]) pixels.push_back(static_cast<std::uint8_t>(c));
  TImageExt image;
  image.CopyFrom(kPhotoSide, kPhotoSide, pixels.data(), 3);
  return image;
}

enum class JpegInk { Grey, Cmyk, CmykWithoutAdobeMarker, Ycck };

// A JPEG in a colour space our own writer never uses. CMYK samples follow
// the convention the Adobe marker announces: inverted (255 is no ink) with
// it, plain without it.
inline PhotoBytes LibjpegPhoto(JpegInk ink) {
  const bool grey = ink == JpegInk::Grey;
  const bool adobe = ink == JpegInk::Cmyk || ink == JpegInk::Ycck;
  std::vector<std::uint8_t> samples;
  for (int y = 0; y < kPhotoSide; ++y) {
    for (int x = 0; x < kPhotoSide; ++x) {
      if (grey) {
        samples.push_back(static_cast<std::uint8_t>(kGreyQuarters[QuarterOf(x, y)][0]));
        continue;
      }
      const Rgb rgb = kColourQuarters[QuarterOf(x, y)];
      // Pure colours need no black: the inks are the complements.
      for (int c = 0; c < 3; ++c) samples.push_back(static_cast<std::uint8_t>(adobe ? rgb[c] : 255 - rgb[c]));
      samples.push_back(adobe ? 255 : 0);
    }
  }
  jpeg_compress_struct info;
  jpeg_error_mgr error;
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = kPhotoSide;
  info.image_height = kPhotoSide;
  info.input_components = grey ? 1 : 4;
  info.in_color_space = grey ? JCS_GRAYSCALE : JCS_CMYK;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  if (ink == JpegInk::Ycck) jpeg_set_colorspace(&info, JCS_YCCK);
  if (ink == JpegInk::CmykWithoutAdobeMarker) info.write_Adobe_marker = FALSE;
  jpeg_start_compress(&info, TRUE);
  const int rowBytes = kPhotoSide * info.input_components;
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = samples.data() + info.next_scanline * rowBytes;
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  PhotoBytes bytes(buffer, buffer + size);
  std::free(buffer);
  return bytes;
}

// The image library's picture of the quarters, 24 bits.
inline FIBITMAP* QuartersBitmap(const Rgb (&quarters)[4]) {
  FIBITMAP* bitmap = FreeImage_Allocate(kPhotoSide, kPhotoSide, 24, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK,
                                        FI_RGBA_BLUE_MASK);
  for (int y = 0; y < kPhotoSide; ++y) {
    BYTE* row = FreeImage_GetScanLine(bitmap, kPhotoSide - 1 - y);  // rows run bottom-up there
    for (int x = 0; x < kPhotoSide; ++x, row += 3) {
      const Rgb rgb = quarters[QuarterOf(x, y)];
      row[FI_RGBA_RED] = static_cast<BYTE>(rgb[0]);
      row[FI_RGBA_GREEN] = static_cast<BYTE>(rgb[1]);
      row[FI_RGBA_BLUE] = static_cast<BYTE>(rgb[2]);
    }
  }
  return bitmap;
}

// `bitmap` written by the image library (which then frees it); empty when
// it cannot write that format.
inline PhotoBytes LibraryPhoto(FIBITMAP* bitmap, FREE_IMAGE_FORMAT format, int flags = 0) {
  PhotoBytes bytes;
  FIMEMORY* memory = FreeImage_OpenMemory();
  if (bitmap != nullptr && FreeImage_FIFSupportsWriting(format) &&
      FreeImage_SaveToMemory(format, bitmap, memory, flags)) {
    BYTE* data = nullptr;
    DWORD size = 0;
    FreeImage_AcquireMemory(memory, &data, &size);
    bytes.assign(data, data + size);
  }
  FreeImage_CloseMemory(memory);
  FreeImage_Unload(bitmap);
  return bytes;
}

// A conversion of `source`, which is freed.
template <class Convert>
FIBITMAP* Converted(FIBITMAP* source, Convert convert) {
  FIBITMAP* result = convert(source);
  FreeImage_Unload(source);
  return result;
}

inline FIBITMAP* Palette(const Rgb (&quarters)[4]) {
  return Converted(QuartersBitmap(quarters), [](FIBITMAP* b) { return FreeImage_ColorQuantize(b, FIQ_WUQUANT); });
}

// A BMP with the plain 40-byte header rewritten with the longer header of
// version 4 (108 bytes) or 5 (124) that painting programs write; with
// `bitFields` a 32-bit picture says where its channels are by masks.
inline PhotoBytes WithLongBmpHeader(const PhotoBytes& plain, std::uint32_t header, bool bitFields) {
  constexpr std::size_t kPlainEnd = 14 + 40;
  if (plain.size() < kPlainEnd) return {};
  auto put = [](PhotoBytes& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
  };
  auto get = [&plain](std::size_t at) {
    return std::uint32_t{plain[at]} | std::uint32_t{plain[at + 1]} << 8 | std::uint32_t{plain[at + 2]} << 16 |
           std::uint32_t{plain[at + 3]} << 24;
  };
  PhotoBytes bytes(plain.begin(), plain.begin() + kPlainEnd);
  bytes.resize(14 + header, 0);
  if (bitFields) {
    put(bytes, 30, 3);  // BI_BITFIELDS
    const std::uint32_t masks[4] = {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u};
    for (int i = 0; i < 4; ++i) put(bytes, kPlainEnd + 4 * i, masks[i]);
  }
  bytes.insert(bytes.end(), plain.begin() + kPlainEnd, plain.end());
  put(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
  put(bytes, 10, get(10) + header - 40);
  put(bytes, 14, header);
  return bytes;
}

struct PhotoFixture {
  const char* kind;
  PhotoBytes bytes;  // empty when the installed library cannot write the kind
  const Rgb* quarters;
  int tolerance;  // per channel; lossy kinds blur the quarters' edges
  int bytesPerPixel;
};

inline std::vector<PhotoFixture> PhotoFixtures() {
  PhotoBytes jpeg;
  EncodeJpeg(QuartersImage(kColourQuarters), 95, jpeg);
  PhotoBytes png;
  EncodePng(QuartersImage(kColourQuarters), png);
  // The fourth byte of a 32-bit BMP is often 0 rather than opaque alpha.
  FIBITMAP* colour32 = Converted(QuartersBitmap(kColourQuarters), FreeImage_ConvertTo32Bits);
  for (int y = 0; y < kPhotoSide; ++y) {
    BYTE* row = FreeImage_GetScanLine(colour32, y);
    for (int x = 0; x < kPhotoSide; ++x) row[4 * x + FI_RGBA_ALPHA] = 0;
  }
  FIBITMAP* grey16 = Converted(Converted(QuartersBitmap(kGreyQuarters), FreeImage_ConvertToGreyscale),
                               [](FIBITMAP* b) { return FreeImage_ConvertToUINT16(b); });
  FIBITMAP* colour48 = Converted(QuartersBitmap(kColourQuarters), FreeImage_ConvertToRGB16);
  const PhotoBytes bmp32 = LibraryPhoto(colour32, FIF_BMP);
  return {
      {"JPEG RGB", jpeg, kColourQuarters, 40, 3},
      {"JPEG grey", LibjpegPhoto(JpegInk::Grey), kGreyQuarters, 12, 3},
      {"JPEG CMYK (Adobe)", LibjpegPhoto(JpegInk::Cmyk), kColourQuarters, 40, 3},
      {"JPEG CMYK without the Adobe marker", LibjpegPhoto(JpegInk::CmykWithoutAdobeMarker), kColourQuarters, 40, 3},
      {"JPEG YCCK", LibjpegPhoto(JpegInk::Ycck), kColourQuarters, 40, 3},
      {"PNG", png, kColourQuarters, 0, 4},
      {"BMP 24-bit", LibraryPhoto(QuartersBitmap(kColourQuarters), FIF_BMP), kColourQuarters, 0, 3},
      {"BMP 32-bit without alpha", bmp32, kColourQuarters, 0, 3},
      {"BMP 8-bit palette", LibraryPhoto(Palette(kColourQuarters), FIF_BMP), kColourQuarters, 2, 3},
      {"BMP version 5 header",
       WithLongBmpHeader(LibraryPhoto(QuartersBitmap(kColourQuarters), FIF_BMP), 124, false), kColourQuarters, 0, 3},
      {"BMP version 5 header with a palette", WithLongBmpHeader(LibraryPhoto(Palette(kColourQuarters), FIF_BMP), 124, false),
       kColourQuarters, 2, 3},
      {"BMP version 4 header with bit fields", WithLongBmpHeader(bmp32, 108, true), kColourQuarters, 0, 3},
      {"TIFF RGB", LibraryPhoto(QuartersBitmap(kColourQuarters), FIF_TIFF), kColourQuarters, 0, 3},
      {"TIFF 16 bits per channel", LibraryPhoto(colour48, FIF_TIFF), kColourQuarters, 1, 3},
      {"TIFF 16-bit grey", LibraryPhoto(grey16, FIF_TIFF), kGreyQuarters, 1, 3},
      {"GIF", LibraryPhoto(Palette(kColourQuarters), FIF_GIF), kColourQuarters, 2, 3},
      {"WebP", LibraryPhoto(QuartersBitmap(kColourQuarters), FIF_WEBP, WEBP_LOSSLESS), kColourQuarters, 0, 3},
  };
}

}  // namespace quintrel::testing
