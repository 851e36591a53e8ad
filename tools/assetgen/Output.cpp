// Writing the resource files through the program's own image writers.
#include <filesystem>
#include <stdexcept>

#include "core/Text.h"
#include "imaging/ImageExt.h"
#include "imaging/ImageLibrary.h"
#include "imaging/JpegCodec.h"
#include "tools/assetgen/Generator.h"

namespace quintrel::assetgen {
namespace {

// Copies an 8-bit picture into the program's image type with the channel count it carries; a false
// result from CopyFrom is turned into an exception instead of being passed on as an empty image.
TImageExt ToImageExt(const Image8& image) {
  TImageExt result;
  if (!result.CopyFrom(image.width, image.height, image.bytes.data(), image.channels))
    throw std::runtime_error("picture of an impossible size");
  return result;
}

}  // namespace

std::string PngFile(const std::string& name) { return name + ".png"; }
std::string JpegFile(const std::string& name) { return name + ".jpg"; }

// Builds one mark per atlas part, in the same order, holding the part's name as an owned string
// and its rectangle.
std::vector<SheetMark> MarksOf(std::span<const assets::AtlasPart> parts) {
  std::vector<SheetMark> marks;
  for (const assets::AtlasPart& part : parts) marks.push_back({std::string(part.name), part.rect});
  return marks;
}

std::string ToWindows1250(std::string_view utf8) { return FromUtf8(utf8); }

// An empty folder means no file reaches the disk, although Write still records every name. The
// keepPictures flag decides whether pictures and binaries stay in memory for the Picture and
// BinaryData lookups.
Output::Output(std::string folder, bool keepPictures) : folder_(std::move(folder)), keep_(keepPictures) {
  if (!folder_.empty()) std::filesystem::create_directories(folder_);
}

// The name is recorded before the empty-folder check, so a run without a folder still lists every
// file it would have written; a failed disk write throws.
void Output::Write(const std::string& file, std::span<const std::uint8_t> bytes) {
  written_.push_back(file);
  if (folder_.empty()) return;
  if (!WriteFileBytes(folder_ + "/" + file, bytes)) throw std::runtime_error("cannot write " + file);
}

void Output::Keep(const std::string& name, const std::string& language, Image8 image, std::vector<SheetMark> marks) {
  if (keep_) pictures_.push_back({name, language, std::move(image), std::move(marks)});
}

// Encoding comes first, so a picture that cannot be encoded throws before its name is recorded or
// kept.
void Output::Png(const std::string& name, const Image8& image, std::vector<SheetMark> marks,
                 const std::string& language) {
  std::vector<std::uint8_t> bytes;
  if (!EncodePng(ToImageExt(image), bytes)) throw std::runtime_error("cannot encode " + name);
  Write(PngFile(name), bytes);
  Keep(name, language, image, std::move(marks));
}

// Colour and opacity go into one RGB PNG twice as tall. Rows 0..h-1 hold the colour and rows
// h..2h-1 hold alpha, repeated in all three channels; a 512x64 canvas gives a 512x128 file. The
// kept copy is the plain RGBA picture, not the stacked one.
void Output::OpacityHalfPng(const std::string& name, const Canvas& canvas, std::vector<SheetMark> marks) {
  const Image8 rgba = canvas.ToRgba8();
  Image8 halves{rgba.width, rgba.height * 2, 3, {}};
  halves.bytes.resize(static_cast<std::size_t>(halves.width) * halves.height * 3);
  for (int y = 0; y < rgba.height; ++y)
    for (int x = 0; x < rgba.width; ++x) {
      const std::uint8_t* p = rgba.At(x, y);
      std::uint8_t* colour = halves.At(x, y);
      std::uint8_t* mask = halves.At(x, y + rgba.height);
      colour[0] = p[0];
      colour[1] = p[1];
      colour[2] = p[2];
      mask[0] = mask[1] = mask[2] = p[3];
    }
  std::vector<std::uint8_t> bytes;
  if (!EncodePng(ToImageExt(halves), bytes)) throw std::runtime_error("cannot encode " + name);
  Write(PngFile(name), bytes);
  Keep(name, "", rgba, std::move(marks));
}

void Output::Jpeg(const std::string& name, const Image8& rgb, int quality, const std::string& language) {
  std::vector<std::uint8_t> bytes;
  if (!EncodeJpeg(ToImageExt(rgb), quality, bytes)) throw std::runtime_error("cannot encode " + name);
  Write(JpegFile(name), bytes);
  Keep(name, language, rgb, {});
}

// This flags whichever picture was kept last, so it must come straight after the Png or Jpeg call
// it belongs to. With keeping off the list stays empty and nothing happens.
void Output::MarkRepeating() {
  if (!pictures_.empty()) pictures_.back().repeats = true;
}

// Returns the first kept picture with that name, or null when there is none or keeping is off.
const SheetPicture* Output::Picture(const std::string& name) const {
  for (const SheetPicture& picture : pictures_)
    if (picture.name == name) return &picture;
  return nullptr;
}

// An unknown name gives an empty string, not an error.
std::string Output::BinaryData(const std::string& name) const {
  const auto found = binaries_.find(name);
  return found == binaries_.end() ? std::string() : found->second;
}

// The kept copy holds the raw bytes under the bare name, while the file on disk gets the ".bin"
// ending.
void Output::Binary(const std::string& name, std::string_view bytes) {
  if (keep_) binaries_[name] = std::string(bytes);
  Write(name + ".bin", {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

void Output::Svg(const std::string& name, std::string_view text) {
  Write(name + ".svg", {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

}  // namespace quintrel::assetgen
