// Shared by the picture fuzz targets: a picture decoded as a photo loader
// that takes every kind FreeImage reads would decode it. The kind comes
// from the data (or is the one a target fixes); the header is read alone
// first, so that a picture claiming more pixels than a photo may have is
// refused before FreeImage allocates them; then the pixels, brought to 32
// bits and copied out row by row.
#pragma once

#include <FreeImage.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace quintrel::fuzzing {

// Photos are scaled to 1024 x 1024; a source of 4096 x 4096 is plenty for
// the fuzzers, and keeps every run within a few megabytes.
inline constexpr unsigned kLargestPicturePixels = 4096u * 4096u;

inline void DropFreeImageMessage(FREE_IMAGE_FORMAT, const char*) {}

#if defined(QUINTREL_SILENCE_TIFF)
// FreeImage's TIFF plugin lets libtiff write its warnings (dozens per file
// with EXIF tags) straight to standard error, past FreeImage's message hook;
// a fuzzer's log would grow by gigabytes. libtiff takes no handler as none.
extern "C" void* TIFFSetWarningHandler(void* handler);
extern "C" void* TIFFSetErrorHandler(void* handler);
#endif

struct TMemory {
  explicit TMemory(const std::uint8_t* data, std::size_t size)
      : handle(FreeImage_OpenMemory(const_cast<BYTE*>(data), static_cast<DWORD>(size))) {}
  ~TMemory() {
    if (handle) FreeImage_CloseMemory(handle);
  }
  FIMEMORY* handle;
};

struct TBitmap {
  explicit TBitmap(FIBITMAP* b) : bitmap(b) {}
  ~TBitmap() {
    if (bitmap) FreeImage_Unload(bitmap);
  }
  FIBITMAP* bitmap;
};

// FIF_UNKNOWN: the kind the data shows. A picture that decodes must give
// a consistent 32-bit copy.
inline void DecodeWithFreeImage(const std::uint8_t* data, std::size_t size, FREE_IMAGE_FORMAT kind) {
  static const bool quiet = [] {
    FreeImage_SetOutputMessage(DropFreeImageMessage);
#if defined(QUINTREL_SILENCE_TIFF)
    TIFFSetWarningHandler(nullptr);
    TIFFSetErrorHandler(nullptr);
#endif
    return true;
  }();
  (void)quiet;
  if (size == 0) return;
  TMemory memory(data, size);
  if (!memory.handle) return;
  if (kind == FIF_UNKNOWN) kind = FreeImage_GetFileTypeFromMemory(memory.handle, static_cast<int>(size));
  if (kind == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(kind)) return;
  if (FreeImage_FIFSupportsNoPixels(kind)) {
    FreeImage_SeekMemory(memory.handle, 0, SEEK_SET);
    TBitmap header(FreeImage_LoadFromMemory(kind, memory.handle, FIF_LOAD_NOPIXELS));
    if (!header.bitmap) return;
    const std::uint64_t pixels = std::uint64_t{FreeImage_GetWidth(header.bitmap)} * FreeImage_GetHeight(header.bitmap);
    if (pixels == 0 || pixels > kLargestPicturePixels) return;
  }
  FreeImage_SeekMemory(memory.handle, 0, SEEK_SET);
  TBitmap loaded(FreeImage_LoadFromMemory(kind, memory.handle, 0));
  if (!loaded.bitmap || !FreeImage_HasPixels(loaded.bitmap)) return;
  const unsigned width = FreeImage_GetWidth(loaded.bitmap);
  const unsigned height = FreeImage_GetHeight(loaded.bitmap);
  if (std::uint64_t{width} * height > kLargestPicturePixels) return;
  TBitmap converted(FreeImage_ConvertTo32Bits(loaded.bitmap));
  if (!converted.bitmap) return;
  if (FreeImage_GetWidth(converted.bitmap) != width || FreeImage_GetHeight(converted.bitmap) != height ||
      FreeImage_GetBPP(converted.bitmap) != 32)
    __builtin_trap();
  std::vector<std::uint8_t> copy(std::size_t{width} * height * 4);
  for (unsigned y = 0; y < height; ++y)
    std::memcpy(&copy[std::size_t{y} * width * 4], FreeImage_GetScanLine(converted.bitmap, static_cast<int>(y)),
                std::size_t{width} * 4);
}

}  // namespace quintrel::fuzzing
