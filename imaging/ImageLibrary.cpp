// FreeImage-based routines: library start and stop, PNG in memory, picture
// decoding by contents and rescaling. FreeImage bitmaps hold rows bottom-up
// in blue-green-red order, so every copy flips rows and swaps channels.
#include "imaging/ImageLibrary.h"

#include <FreeImage.h>
#include <tiffio.h>

#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "imaging/JpegCodec.h"

namespace quintrel {
namespace {

// Deflate cannot expand data by more than about 1032 to 1 (a 258-byte match
// in two bits), so a PNG header claiming more raw bytes than that over the
// whole file cannot be backed by its data.
constexpr std::uint64_t kMaxDeflateRatio = 1040;

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool libraryStarted = false;

struct BitmapDeleter {
  void operator()(FIBITMAP* bitmap) const { FreeImage_Unload(bitmap); }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

struct MemoryDeleter {
  void operator()(FIMEMORY* memory) const { FreeImage_CloseMemory(memory); }
};
using Memory = std::unique_ptr<FIMEMORY, MemoryDeleter>;

// FreeImage reports plugin errors (libpng's among them) through this hook;
// failures reach callers as false results, so the texts are dropped.
void DropMessage(FREE_IMAGE_FORMAT, const char*) {}

void RouteMessagesAway() {
  static std::once_flag once;
  std::call_once(once, [] {
    FreeImage_SetOutputMessage(DropMessage);
    // libtiff, under FreeImage's TIFF reader, prints to standard error itself.
    TIFFSetErrorHandler(nullptr);
    TIFFSetWarningHandler(nullptr);
  });
}

std::uint32_t ReadBigEndian32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

bool HasPngSignature(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= sizeof kPngSignature && std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0;
}

bool HasJpegSignature(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8;
}

// Checks the IHDR chunk before FreeImage allocates the bitmap it describes.
bool PngHeaderPlausible(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t kHeaderEnd = 8 + 8 + 13 + 4;  // signature, chunk head, IHDR data, CRC
  if (!HasPngSignature(bytes) || bytes.size() < kHeaderEnd) return false;
  if (ReadBigEndian32(&bytes[8]) != 13 || std::memcmp(&bytes[12], "IHDR", 4) != 0) return false;
  const std::uint64_t width = ReadBigEndian32(&bytes[16]);
  const std::uint64_t height = ReadBigEndian32(&bytes[20]);
  if (!ImageSizeAllowed(static_cast<std::int64_t>(width), static_cast<std::int64_t>(height))) return false;
  const std::uint64_t depth = bytes[24];
  std::uint64_t channels = 0;
  switch (bytes[25]) {
    case 0: channels = 1; break;  // grey
    case 2: channels = 3; break;  // RGB
    case 3: channels = 1; break;  // palette
    case 4: channels = 2; break;  // grey with alpha
    case 6: channels = 4; break;  // RGBA
    default: return false;
  }
  // Each row carries a filter byte; interlacing only adds to this.
  const std::uint64_t rawBytes = height * (1 + (width * depth * channels + 7) / 8);
  return rawBytes <= kMaxDeflateRatio * bytes.size();
}

// A 24- or 32-bit FreeImage bitmap copied into `image` with as many bytes per pixel.
bool BitmapToImage(FIBITMAP* bitmap, TImageExt& image) {
  image.Clear();
  if (bitmap == nullptr || !FreeImage_HasPixels(bitmap) || FreeImage_GetImageType(bitmap) != FIT_BITMAP) return false;
  const unsigned bitsPerPixel = FreeImage_GetBPP(bitmap);
  if (bitsPerPixel != 24 && bitsPerPixel != 32) return false;
  const int bytesPerPixel = static_cast<int>(bitsPerPixel / 8);
  const unsigned width = FreeImage_GetWidth(bitmap);
  const unsigned height = FreeImage_GetHeight(bitmap);
  if (!ImageSizeAllowed(width, height)) return false;

  std::vector<std::uint8_t> pixels;
  try {
    pixels.resize(std::size_t{width} * height * bytesPerPixel);
  } catch (const std::bad_alloc&) {
    return false;
  }
  std::uint8_t* target = pixels.data();
  for (unsigned y = 0; y < height; ++y) {
    const BYTE* source = FreeImage_GetScanLine(bitmap, static_cast<int>(height - 1 - y));
    for (unsigned x = 0; x < width; ++x, source += bytesPerPixel, target += bytesPerPixel) {
      target[0] = source[FI_RGBA_RED];
      target[1] = source[FI_RGBA_GREEN];
      target[2] = source[FI_RGBA_BLUE];
      if (bytesPerPixel == 4) target[3] = source[FI_RGBA_ALPHA];
    }
  }
  return image.AdoptPixels(static_cast<int>(width), static_cast<int>(height), bytesPerPixel, std::move(pixels));
}

Bitmap ImageToBitmap(const TImageExt& image) {
  if (image.Empty()) return nullptr;
  const int bytesPerPixel = image.BytesPerPixel();
  Bitmap bitmap(FreeImage_Allocate(image.Width(), image.Height(), bytesPerPixel * 8, FI_RGBA_RED_MASK,
                                   FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK));
  if (!bitmap) return nullptr;
  const std::uint8_t* source = image.Pixels();
  for (int y = 0; y < image.Height(); ++y) {
    BYTE* target = FreeImage_GetScanLine(bitmap.get(), image.Height() - 1 - y);
    for (int x = 0; x < image.Width(); ++x, source += bytesPerPixel, target += bytesPerPixel) {
      target[FI_RGBA_RED] = source[0];
      target[FI_RGBA_GREEN] = source[1];
      target[FI_RGBA_BLUE] = source[2];
      if (bytesPerPixel == 4) target[FI_RGBA_ALPHA] = source[3];
    }
  }
  return bitmap;
}

// Brings any decoded PNG (grey, palette with transparency, 16-bit channels)
// to a 32-bit bitmap.
Bitmap ConvertTo32Bits(FIBITMAP* bitmap) {
  if (FreeImage_GetImageType(bitmap) == FIT_UINT16) {
    // 16-bit grey has no direct 32-bit conversion; its high bytes make 8-bit grey.
    Bitmap grey(FreeImage_ConvertTo8Bits(bitmap));
    if (!grey) return nullptr;
    return Bitmap(FreeImage_ConvertTo32Bits(grey.get()));
  }
  return Bitmap(FreeImage_ConvertTo32Bits(bitmap));
}

// --- Site photos of every kind.

// The kinds a site photo may be, with their file name patterns. JPEG and PNG
// go through the program's own decoders; the others are read by the image
// library when it has them.
struct PhotoKind {
  FREE_IMAGE_FORMAT format;
  const char* patterns;
};
constexpr PhotoKind kPhotoKinds[] = {
    {FIF_JPEG, "*.jpg;*.jpeg"}, {FIF_PNG, "*.png"}, {FIF_BMP, "*.bmp"},
    {FIF_TIFF, "*.tif;*.tiff"}, {FIF_GIF, "*.gif"}, {FIF_WEBP, "*.webp"},
};

bool PhotoKindReadable(FREE_IMAGE_FORMAT format) {
  for (const PhotoKind& kind : kPhotoKinds) {
    if (kind.format != format) continue;
    return format == FIF_JPEG || format == FIF_PNG || FreeImage_FIFSupportsReading(format);
  }
  return false;
}

std::uint32_t ReadLittleEndian16(const std::uint8_t* p) { return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8); }

std::uint32_t ReadLittleEndian32(const std::uint8_t* p) {
  return ReadLittleEndian16(p) | (ReadLittleEndian16(p + 2) << 16);
}

void WriteLittleEndian32(std::uint32_t value, std::uint8_t* p) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The library's BMP reader refuses the 108- and 124-byte headers (versions 4
// and 5) that most painting programs write. They begin with the 40 bytes of
// the plain header and add colour-space data the picture does not need, so
// the picture is handed over with the plain header in their place; its
// colour masks, palette and pixels follow as before. Empty for any other
// file, which is then read as it is.
std::vector<std::uint8_t> WithPlainBmpHeader(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t kFileHeader = 14;
  constexpr std::uint32_t kPlainHeader = 40;
  if (bytes.size() < kFileHeader + kPlainHeader || bytes[0] != 'B' || bytes[1] != 'M') return {};
  const std::uint32_t header = ReadLittleEndian32(&bytes[14]);
  const std::uint32_t pixelsAt = ReadLittleEndian32(&bytes[10]);
  if ((header != 108 && header != 124) || bytes.size() < kFileHeader + header || pixelsAt < kFileHeader + header)
    return {};
  // Bit-field pictures keep their red, green and blue (and alpha) masks,
  // which the plain header expects right behind it.
  const std::uint32_t compression = ReadLittleEndian32(&bytes[30]);
  const std::uint32_t masks = compression == 3 ? 12 : compression == 6 ? 16 : 0;
  const std::uint32_t dropped = header - kPlainHeader - masks;
  std::vector<std::uint8_t> plain(bytes.begin(), bytes.begin() + kFileHeader + kPlainHeader + masks);
  plain.insert(plain.end(), bytes.begin() + kFileHeader + header, bytes.end());
  WriteLittleEndian32(static_cast<std::uint32_t>(plain.size()), &plain[2]);
  WriteLittleEndian32(pixelsAt - dropped, &plain[10]);
  WriteLittleEndian32(kPlainHeader, &plain[14]);
  return plain;
}

// The library's GIF reader cannot report a size without decoding, and
// allocates the first frame at the size its descriptor claims: that size is
// found by walking the blocks up to the first frame.
bool GifFrameSizeAllowed(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t kScreenEnd = 13;  // "GIF89a", logical screen descriptor
  if (bytes.size() < kScreenEnd) return false;
  std::size_t at = kScreenEnd;
  const std::uint8_t flags = bytes[10];
  if (flags & 0x80) at += std::size_t{3} << ((flags & 0x07) + 1);  // global colour table
  while (at < bytes.size()) {
    const std::uint8_t introducer = bytes[at++];
    if (introducer == 0x2C) {  // image descriptor: left, top, width, height
      if (at + 8 > bytes.size()) return false;
      return ImageSizeAllowed(ReadLittleEndian16(&bytes[at + 4]), ReadLittleEndian16(&bytes[at + 6]));
    }
    if (introducer != 0x21 || at >= bytes.size()) return false;  // only extensions come before it
    ++at;  // the extension's label, then its sub-blocks up to an empty one
    while (at < bytes.size() && bytes[at] != 0) at += std::size_t{bytes[at]} + 1;
    ++at;
  }
  return false;
}

// The picture's size from its header alone, checked before the library
// allocates the pixels it claims.
bool PhotoSizeAllowed(FREE_IMAGE_FORMAT format, FIMEMORY* memory, std::span<const std::uint8_t> bytes) {
  if (format == FIF_GIF) return GifFrameSizeAllowed(bytes);
  if (!FreeImage_FIFSupportsNoPixels(format)) return false;
  FreeImage_SeekMemory(memory, 0, SEEK_SET);
  Bitmap header(FreeImage_LoadFromMemory(format, memory, FIF_LOAD_NOPIXELS));
  return header && ImageSizeAllowed(FreeImage_GetWidth(header.get()), FreeImage_GetHeight(header.get()));
}

// Any decoded bitmap (palette, grey, 16 bits per channel, high dynamic range,
// with or without alpha) as 24-bit RGB; `bitmap` is released as soon as it is
// no longer needed, so a large photo is not held three times.
Bitmap ToRgb24(Bitmap bitmap) {
  switch (FreeImage_GetImageType(bitmap.get())) {
    case FIT_BITMAP:
      if (FreeImage_GetBPP(bitmap.get()) == 24) return bitmap;
      [[fallthrough]];
    case FIT_RGB16:
    case FIT_RGBA16:
      return Bitmap(FreeImage_ConvertTo24Bits(bitmap.get()));
    case FIT_RGBF:
    case FIT_RGBAF:
      return Bitmap(FreeImage_ToneMapping(bitmap.get(), FITMO_DRAGO03));
    default: {
      // Single-channel numbers (16-bit grey among them) scaled to 8-bit grey.
      Bitmap grey(FreeImage_ConvertToStandardType(bitmap.get(), TRUE));
      bitmap.reset();
      return grey ? Bitmap(FreeImage_ConvertTo24Bits(grey.get())) : nullptr;
    }
  }
}

}  // namespace

bool StartImageLibrary() {
  if (!libraryStarted) {
    FreeImage_Initialise(FALSE);
    libraryStarted = true;
  }
  RouteMessagesAway();
  return true;
}

void StopImageLibrary() {
  // Only undo our own start: the library counts starts and stops.
  if (!libraryStarted) return;
  FreeImage_DeInitialise();
  libraryStarted = false;
}

bool DecodePng(std::span<const std::uint8_t> bytes, TImageExt& image) {
  image.Clear();
  RouteMessagesAway();
  if (!PngHeaderPlausible(bytes) || bytes.size() > std::numeric_limits<DWORD>::max()) return false;
  // FreeImage only reads from the memory stream despite the non-const pointer.
  Memory memory(FreeImage_OpenMemory(const_cast<BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size())));
  if (!memory) return false;
  Bitmap loaded(FreeImage_LoadFromMemory(FIF_PNG, memory.get(), PNG_DEFAULT));
  if (!loaded || !FreeImage_HasPixels(loaded.get()) || FreeImage_GetWidth(loaded.get()) == 0 ||
      FreeImage_GetHeight(loaded.get()) == 0 || FreeImage_GetBPP(loaded.get()) == 0) {
    return false;
  }
  Bitmap converted = ConvertTo32Bits(loaded.get());
  return converted && BitmapToImage(converted.get(), image);
}

bool EncodePng(const TImageExt& image, std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  RouteMessagesAway();
  Bitmap bitmap = ImageToBitmap(image);
  if (!bitmap) return false;
  Memory memory(FreeImage_OpenMemory());
  if (!memory || !FreeImage_SaveToMemory(FIF_PNG, bitmap.get(), memory.get(), PNG_DEFAULT)) return false;
  BYTE* data = nullptr;
  DWORD size = 0;
  if (!FreeImage_AcquireMemory(memory.get(), &data, &size) || data == nullptr) return false;
  try {
    bytes.assign(data, data + size);
  } catch (const std::bad_alloc&) {
    bytes.clear();
    return false;
  }
  return true;
}

bool DecodePicture(std::span<const std::uint8_t> bytes, TImageExt& image) {
  if (HasJpegSignature(bytes)) return DecodeJpeg(bytes, image);
  if (HasPngSignature(bytes)) return DecodePng(bytes, image);
  image.Clear();
  return false;
}

bool DecodePhoto(std::span<const std::uint8_t> bytes, TImageExt& image) {
  image.Clear();
  if (HasJpegSignature(bytes)) return DecodeJpeg(bytes, image, TCmykJpeg::Convert);
  if (HasPngSignature(bytes)) return DecodePng(bytes, image);
  RouteMessagesAway();
  const std::vector<std::uint8_t> plainBmp = WithPlainBmpHeader(bytes);
  if (!plainBmp.empty()) bytes = plainBmp;
  if (bytes.empty() || bytes.size() > std::numeric_limits<DWORD>::max()) return false;
  // FreeImage only reads from the memory stream despite the non-const pointer.
  Memory memory(FreeImage_OpenMemory(const_cast<BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size())));
  if (!memory) return false;
  const FREE_IMAGE_FORMAT format = FreeImage_GetFileTypeFromMemory(memory.get(), 0);
  if (!PhotoKindReadable(format) || !PhotoSizeAllowed(format, memory.get(), bytes)) return false;
  FreeImage_SeekMemory(memory.get(), 0, SEEK_SET);
  Bitmap loaded(FreeImage_LoadFromMemory(format, memory.get(), 0));
  if (!loaded || !FreeImage_HasPixels(loaded.get()) ||
      !ImageSizeAllowed(FreeImage_GetWidth(loaded.get()), FreeImage_GetHeight(loaded.get())))
    return false;
  Bitmap rgb = ToRgb24(std::move(loaded));
  return rgb && BitmapToImage(rgb.get(), image);
}

std::string PhotoFilePatterns() {
  std::string patterns;
  for (const PhotoKind& kind : kPhotoKinds) {
    if (!PhotoKindReadable(kind.format)) continue;
    if (!patterns.empty()) patterns += ';';
    patterns += kind.patterns;
  }
  return patterns;
}

bool RescaleImage(const TImageExt& source, int width, int height, TImageExt& target) {
  RouteMessagesAway();
  if (!ImageSizeAllowed(width, height)) {
    target.Clear();
    return false;
  }
  Bitmap bitmap = ImageToBitmap(source);
  if (!bitmap) {
    target.Clear();
    return false;
  }
  Bitmap scaled(FreeImage_Rescale(bitmap.get(), width, height, FILTER_BILINEAR));
  // `target` may be `source`, which is no longer needed once copied into the bitmap.
  if (!scaled) {
    target.Clear();
    return false;
  }
  return BitmapToImage(scaled.get(), target);
}

}  // namespace quintrel
