// FreeImage-based routines: library start and stop, PNG in memory, picture
// decoding by contents and rescaling. FreeImage bitmaps hold rows bottom-up
// in blue-green-red order, so every copy flips rows and swaps channels.
#include "imaging/ImageLibrary.h"

#include <FreeImage.h>

#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <new>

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
  std::call_once(once, [] { FreeImage_SetOutputMessage(DropMessage); });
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
