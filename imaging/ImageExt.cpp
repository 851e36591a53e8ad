// The pixel buffer and the dispatch of file reading and writing by extension.
#include "imaging/ImageExt.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <system_error>

#include "imaging/ImageLibrary.h"
#include "imaging/JpegCodec.h"
#include "imaging/TargaCodec.h"

namespace quintrel {
namespace {

// The biggest file worth reading: an uncompressed 32-bit picture of the
// largest allowed size plus room for headers and metadata.
constexpr std::uintmax_t kMaxImageFileBytes = static_cast<std::uintmax_t>(kMaxImagePixels) * 4 + (1u << 20);

// Only RGB and RGBA buffers exist; every setter below refuses other depths.
bool DepthAllowed(int bytesPerPixel) { return bytesPerPixel == 3 || bytesPerPixel == 4; }

// Lowers only A to Z, so the high bytes of UTF-8 or Windows-1250 names are never changed.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool ImageSizeAllowed(std::int64_t width, std::int64_t height) {
  // Each side is capped first, so the product fits in 64 bits before it is compared. For example,
  // 20000 x 10000 passes and 20000 x 20000 does not.
  return width > 0 && height > 0 && width <= kMaxImagePixels && height <= kMaxImagePixels &&
         width * height <= kMaxImagePixels;
}

ImageFileKind ImageFileKindOf(std::string_view path) {
  // The last '.', '/' or '\' decides: a separator there means the last component has no extension.
  // So "dir.v2/photo" is Unknown, while "Photo.JPG" is Jpeg.
  const std::size_t mark = path.find_last_of("./\\");
  if (mark == std::string_view::npos || path[mark] != '.') return ImageFileKind::Unknown;
  std::string extension;
  for (char c : path.substr(mark)) extension += LowerAscii(c);
  if (extension == ".bmp") return ImageFileKind::Bmp;
  if (extension == ".tga" || extension == ".tex") return ImageFileKind::Targa;
  if (extension == ".jpg" || extension == ".jpeg") return ImageFileKind::Jpeg;
  if (extension == ".avi") return ImageFileKind::Avi;
  if (extension == ".tif" || extension == ".tiff") return ImageFileKind::Tiff;
  if (extension == ".png") return ImageFileKind::Png;
  return ImageFileKind::Unknown;
}

void TImageExt::Clear() {
  // Release the memory, not just the contents: pictures can be large.
  std::vector<std::uint8_t>().swap(pixels_);
  width_ = 0;
  height_ = 0;
  bytesPerPixel_ = 0;
}

bool TImageExt::AdoptPixels(int width, int height, int bytesPerPixel, std::vector<std::uint8_t>&& pixels) {
  // Clearing first means every false return leaves the image empty. On failure `pixels` is not
  // moved from, so the caller's vector keeps its contents.
  Clear();
  if (!ImageSizeAllowed(width, height) || !DepthAllowed(bytesPerPixel)) return false;
  // With both checks passed the product is at most 2^28 x 4 bytes, which fits in size_t.
  if (pixels.size() != static_cast<std::size_t>(width) * height * bytesPerPixel) return false;
  pixels_ = std::move(pixels);
  width_ = width;
  height_ = height;
  bytesPerPixel_ = static_cast<std::uint8_t>(bytesPerPixel);
  return true;
}

bool TImageExt::AllocateFilled(int width, int height, std::uint32_t colour, int bytesPerPixel) {
  Clear();
  if (!ImageSizeAllowed(width, height) || !DepthAllowed(bytesPerPixel)) return false;
  // Example: colour 0x00336699 gives the bytes 0x99, 0x66, 0x33, 0xFF. With 3 bytes per pixel the
  // memcpy below copies only the first three.
  const std::uint8_t pixel[4] = {static_cast<std::uint8_t>(colour & 0xFF), static_cast<std::uint8_t>((colour >> 8) & 0xFF),
                                 static_cast<std::uint8_t>((colour >> 16) & 0xFF), 0xFF};
  const std::size_t count = static_cast<std::size_t>(width) * height;
  std::vector<std::uint8_t> pixels;
  // A near-limit picture can need about 1 GiB, so a failed allocation becomes a false result
  // rather than an exception.
  try {
    pixels.resize(count * bytesPerPixel);
  } catch (const std::bad_alloc&) {
    return false;
  }
  for (std::size_t i = 0; i < count; ++i) std::memcpy(&pixels[i * bytesPerPixel], pixel, bytesPerPixel);
  return AdoptPixels(width, height, bytesPerPixel, std::move(pixels));
}

bool TImageExt::CopyFrom(int width, int height, const std::uint8_t* pixels, int bytesPerPixel) {
  Clear();
  if (pixels == nullptr || !ImageSizeAllowed(width, height) || !DepthAllowed(bytesPerPixel)) return false;
  std::vector<std::uint8_t> copy;
  try {
    // `pixels` must hold width x height x bytesPerPixel bytes; exactly that many are copied.
    copy.assign(pixels, pixels + static_cast<std::size_t>(width) * height * bytesPerPixel);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return AdoptPixels(width, height, bytesPerPixel, std::move(copy));
}

bool TImageExt::LoadImage(const std::string& path) {
  Clear();
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  // The path is recorded after the existence check but before the kind check, so an existing .bmp
  // still sets SourcePath though it loads nothing.
  sourcePath_ = path;

  const ImageFileKind kind = ImageFileKindOf(path);
  // Bmp, Avi and Tiff are recognised by name but not read here.
  if (kind != ImageFileKind::Targa && kind != ImageFileKind::Jpeg && kind != ImageFileKind::Png) return false;
  std::vector<std::uint8_t> bytes;
  if (!ReadFileBytes(path, bytes)) return false;
  switch (kind) {
    case ImageFileKind::Targa:
      return DecodeTarga(bytes, *this);
    case ImageFileKind::Jpeg:
      return DecodeJpeg(bytes, *this);
    case ImageFileKind::Png:
      return DecodePng(bytes, *this);
    default:
      return false;
  }
}

bool TImageExt::SaveImage(const std::string& path, int quality) const {
  std::vector<std::uint8_t> bytes;
  bool encoded = false;
  switch (ImageFileKindOf(path)) {
    case ImageFileKind::Targa:
      encoded = EncodeTarga(*this, bytes);
      break;
    case ImageFileKind::Jpeg:
      encoded = EncodeJpeg(*this, quality, bytes);
      break;
    case ImageFileKind::Png:
      encoded = EncodePng(*this, bytes);
      break;
    default:
      return false;
  }
  // The file is opened only after encoding succeeded, so a failed encode leaves any existing file
  // untouched.
  return encoded && WriteFileBytes(path, bytes);
}

bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // A missing file or a failed size query gives false with `bytes` empty.
  if (error || size > kMaxImageFileBytes) return false;
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  try {
    bytes.resize(static_cast<std::size_t>(size));
  } catch (const std::bad_alloc&) {
    return false;
  }
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A short read, such as a file that shrank after its size was taken, empties `bytes` and fails.
  if (file.gcount() != static_cast<std::streamsize>(bytes.size())) {
    bytes.clear();
    return false;
  }
  return true;
}

bool WriteFileBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
  // trunc empties an existing file as soon as it opens, so its old contents are gone even if
  // writing then fails.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing before the check makes errors from the final flush count as failure too.
  file.close();
  if (file.fail()) {
    // A half-written picture is worse than none.
    std::error_code error;
    std::filesystem::remove(path, error);
    return false;
  }
  return true;
}

}  // namespace quintrel
