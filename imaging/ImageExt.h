// TImageExt: the program's plain RGB/RGBA pixel buffer, with reading and
// writing of JPEG, PNG and Targa files chosen by the file name's extension.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quintrel {

// The largest picture any reader or writer will hold. Sizes come from file
// headers, so every allocation is checked against this before it is made.
inline constexpr std::int64_t kMaxImagePixels = 16384LL * 16384LL;

// True when a width x height picture is non-empty and within kMaxImagePixels.
bool ImageSizeAllowed(std::int64_t width, std::int64_t height);

// File kinds by extension; the numbers are the ones the program has always used.
enum class ImageFileKind : int {
  Unknown = 0,
  Bmp = 1,
  Targa = 2,
  Jpeg = 3,
  Avi = 4,
  Tiff = 5,
  Png = 6,
};

// The kind of `path` from its extension, compared case-insensitively
// (".tga"/".tex", ".jpg"/".jpeg", ".png", ...). A path without an extension
// in its last component is Unknown.
ImageFileKind ImageFileKindOf(std::string_view path);

// Bytes of a std::string (resources, file contents) seen as a byte span.
inline std::span<const std::uint8_t> AsByteSpan(std::string_view bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

class TImageExt {
 public:
  // Frees the buffer; width, height and bytes per pixel become 0. The source
  // path is kept.
  void Clear();

  // A new width x height buffer filled with `colour` (lowest byte red, then
  // green, then blue); with 4 bytes per pixel alpha is 255. Returns false and
  // leaves the image empty for a size outside ImageSizeAllowed or a depth
  // other than 3 or 4.
  bool AllocateFilled(int width, int height, std::uint32_t colour, int bytesPerPixel);

  // A new buffer holding a copy of width x height pixels (rows top to bottom).
  // Same checks as AllocateFilled; `pixels` must hold the whole picture.
  bool CopyFrom(int width, int height, const std::uint8_t* pixels, int bytesPerPixel);

  // Takes over `pixels` (rows top to bottom) for a width x height picture.
  // Returns false and leaves the image empty when the sizes do not agree.
  bool AdoptPixels(int width, int height, int bytesPerPixel, std::vector<std::uint8_t>&& pixels);

  // Reads a Targa, JPEG or PNG file by its extension. Returns false when the
  // file does not exist, its kind cannot be read or its contents are damaged;
  // the image is then empty. The path is remembered whenever the file exists.
  bool LoadImage(const std::string& path);

  // Writes a Targa, JPEG (at `quality`, 0 to 100) or PNG file by the path's
  // extension. Returns false, writing nothing, for other kinds, an empty image
  // or an image the kind cannot hold (JPEG takes 3 bytes per pixel only).
  bool SaveImage(const std::string& path, int quality) const;

  bool Empty() const { return pixels_.empty(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int BytesPerPixel() const { return bytesPerPixel_; }
  std::size_t RowBytes() const { return static_cast<std::size_t>(width_) * bytesPerPixel_; }
  std::size_t ByteCount() const { return pixels_.size(); }
  // The pixel buffer, rows top to bottom; nullptr for an empty image.
  std::uint8_t* Pixels() { return pixels_.empty() ? nullptr : pixels_.data(); }
  const std::uint8_t* Pixels() const { return pixels_.empty() ? nullptr : pixels_.data(); }
  // The last file a load was asked for (set only when the file existed).
  const std::string& SourcePath() const { return sourcePath_; }

 private:
  std::vector<std::uint8_t> pixels_;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::uint8_t bytesPerPixel_ = 0;
  std::string sourcePath_;
};

// Whole-file helpers shared by the readers and writers. Reading refuses files
// larger than any picture the readers accept.
bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes);
bool WriteFileBytes(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace quintrel
