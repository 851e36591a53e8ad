// Textures from embedded pictures and photos. Pictures arrive decoded with
// the top row first; OpenGL's first row is the bottom (t = 0), so rows are
// uploaded in reverse and texture rows count from the top as v = 1 - row / h.
#include "render/Texture.h"

#include <GL/gl.h>

#include <cstring>
#include <utility>

#include "core/Messages.h"
#include "core/Resources.h"
#include "imaging/ImageLibrary.h"
#include "imaging/JpegCodec.h"
#include "site/Photo.h"

namespace quintrel {
namespace {

// Shows "no texture <name>!" for a resource or file that gave no texture; the callers still return
// a record, with TexName 0.
void ReportMissing(std::string_view name) { ShowMessage("no texture " + std::string(name) + "!"); }

// Emptiness is checked first because back() on an empty view is undefined; for a file path the
// last character of the whole path counts, extension included.
bool EndsWithA(std::string_view name) { return !name.empty() && name.back() == 'A'; }

}  // namespace

// A record with name 0 owns no OpenGL texture, so failed loads and moved-from records delete
// nothing.
TGLTexture::~TGLTexture() {
  if (TexName != 0) glDeleteTextures(1, &TexName);
}

// exchange leaves the source with name 0, so its destructor no longer deletes the texture now
// owned here.
TGLTexture::TGLTexture(TGLTexture&& other) noexcept
    : TexWidth(other.TexWidth),
      TexHeight(other.TexHeight),
      TexName(std::exchange(other.TexName, 0u)),
      JpegCopy(std::move(other.JpegCopy)) {}

// The self-check keeps a record from deleting the texture it is about to keep; otherwise the old
// name is deleted before the new one is taken, so it is not leaked.
TGLTexture& TGLTexture::operator=(TGLTexture&& other) noexcept {
  if (this != &other) {
    if (TexName != 0) glDeleteTextures(1, &TexName);
    TexWidth = other.TexWidth;
    TexHeight = other.TexHeight;
    TexName = std::exchange(other.TexName, 0u);
    JpegCopy = std::move(other.JpegCopy);
  }
  return *this;
}

bool SplitOpacityHalf(const TImageExt& picture, TImageExt& result) {
  result.Clear();
  // Integer halving drops the last row of an odd-height picture: 5 rows give half 2, colour rows 0
  // and 1, mask rows 2 and 3, and row 4 unused.
  const int half = picture.Height() / 2;
  if (picture.Empty() || half < 1) return false;
  const int width = picture.Width();
  const int bpp = picture.BytesPerPixel();
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * half * 4);
  for (int row = 0; row < half; ++row) {
    // Row r of the colour half goes with row r of the mask half (the same
    // index counted from the bottom of each half, as both are equally high).
    const std::uint8_t* colour = picture.Pixels() + static_cast<std::size_t>(row) * picture.RowBytes();
    const std::uint8_t* mask = picture.Pixels() + static_cast<std::size_t>(row + half) * picture.RowBytes();
    std::uint8_t* out = pixels.data() + static_cast<std::size_t>(row) * width * 4;
    for (int x = 0; x < width; ++x) {
      out[4 * x] = colour[bpp * x];
      out[4 * x + 1] = colour[bpp * x + 1];
      out[4 * x + 2] = colour[bpp * x + 2];
      out[4 * x + 3] = mask[bpp * x + 2];  // the blue channel
    }
  }
  return result.AdoptPixels(width, half, 4, std::move(pixels));
}

unsigned int UploadTexture(const TImageExt& picture, unsigned int name) {
  // Only 3- and 4-byte pixels are uploaded; anything else returns 0 without generating a name.
  if (picture.Empty() || (picture.BytesPerPixel() != 3 && picture.BytesPerPixel() != 4)) return 0;
  const std::size_t rowBytes = picture.RowBytes();
  std::vector<std::uint8_t> bottomUp(picture.ByteCount());
  // Row r goes to slot Height-1-r: with 4 rows, row 0 lands in slot 3, and the bottom row lands in
  // slot 0, where OpenGL starts.
  for (int row = 0; row < picture.Height(); ++row)
    std::memcpy(bottomUp.data() + static_cast<std::size_t>(picture.Height() - 1 - row) * rowBytes,
                picture.Pixels() + static_cast<std::size_t>(row) * rowBytes, rowBytes);
  // A non-zero name is reused and its image replaced; 0 asks OpenGL for a fresh one.
  if (name == 0) glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  // Alignment 1 lets rows of any byte length be read without padding: a 5-pixel RGB row is 15
  // bytes, which the default of 4 would read as 16.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.Width(), picture.Height(), 0,
               picture.BytesPerPixel() == 4 ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  // Leaves the new texture bound and texturing on, so drawing straight after an upload uses it.
  glEnable(GL_TEXTURE_2D);
  return name;
}

std::unique_ptr<TGLTexture> MakeTexture(const TImageExt& picture, bool opacityHalf) {
  auto texture = std::make_unique<TGLTexture>();
  TImageExt split;
  const TImageExt* source = &picture;
  if (opacityHalf) {
    // A failed split returns the empty record, with TexName 0 and sizes 0.
    if (!SplitOpacityHalf(picture, split)) return texture;
    source = &split;
  }
  texture->TexName = UploadTexture(*source);
  if (texture->TexName != 0) {
    texture->TexWidth = source->Width();
    texture->TexHeight = source->Height();
  }
  return texture;
}

std::unique_ptr<TGLTexture> LoadResourceTexture(std::string_view name, TPictureFormat format) {
  TImageExt picture;
  const ResourceEntry* resource = FindResource(name);
  // The format names what the picture should be; the decoder reads it by its
  // contents either way.
  (void)format;
  if (resource == nullptr || !DecodePicture({resource->data, resource->size}, picture)) {
    ReportMissing(name);
    return std::make_unique<TGLTexture>();
  }
  auto texture = MakeTexture(picture, EndsWithA(name));
  // A decoded picture can still fail to upload (wrong pixel size, or too few rows to split), and
  // that is reported too.
  if (texture->TexName == 0) ReportMissing(name);
  return texture;
}

std::unique_ptr<TGLTexture> LoadPhotoTexture(const std::string& fileName) {
  TImageExt source;
  if (!source.LoadImage(fileName)) {
    ReportMissing(fileName);
    return std::make_unique<TGLTexture>();
  }
  if (EndsWithA(fileName)) {
    auto texture = MakeTexture(source, true);
    if (texture->TexName == 0) ReportMissing(fileName);
    return texture;
  }
  auto texture = std::make_unique<TGLTexture>();
  TBTLPhoto photo;
  TImageExt picture;
  // Without a JPEG copy the texture itself is still made.
  if (!photo.MakePicture(source, picture) && picture.Empty()) {
    ReportMissing(fileName);
    return texture;
  }
  // The photo's JPEG copy moves into the record; the sizes come from the source file, not from the
  // scaled picture that is uploaded.
  texture->JpegCopy = std::move(photo.Picture->JpegCopy);
  texture->TexName = UploadTexture(picture);
  texture->TexWidth = source.Width();
  texture->TexHeight = source.Height();
  return texture;
}

void RestorePhotoTexture(TGLTexture& texture) {
  if (texture.JpegCopy.empty()) return;
  TBTLPhoto photo;
  // The record keeps its own copy, so it can be restored again later.
  photo.Picture->JpegCopy = texture.JpegCopy;
  TImageExt picture;
  if (!photo.RestorePicture(picture)) return;
  // A new name, as the record's old one may belong to a context long gone.
  texture.TexName = UploadTexture(picture);
}

bool RestorePhotoTexture(TBTLPhoto& photo) {
  if (PhotoTexture(photo)) return true;
  TImageExt picture;
  if (!photo.RestorePicture(picture)) return false;
  AttachPhotoTexture(photo, picture);
  // Checked again because AttachPhotoTexture leaves the picture's texture unchanged when the
  // upload gives 0.
  return PhotoTexture(photo) != nullptr;
}

void AttachPhotoTexture(TBTLPhoto& photo, const TImageExt& picture) {
  auto texture = std::make_shared<TGLTexture>();
  texture->TexName = UploadTexture(picture);
  // Returning before the assignment keeps any earlier texture on the picture; the temporary
  // record, with name 0, deletes nothing.
  if (texture->TexName == 0) return;
  texture->TexWidth = picture.Width();
  texture->TexHeight = picture.Height();
  photo.Picture->Texture = std::move(texture);
}

const TGLTexture* PhotoTexture(const TBTLPhoto& photo) {
  const TGLTexture* texture = photo.Picture->Texture.get();
  return texture && texture->TexName != 0 ? texture : nullptr;
}

void BindTexture(const TGLTexture* texture) {
  if (texture == nullptr || texture->TexName == 0) {
    glDisable(GL_TEXTURE_2D);
    return;
  }
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, texture->TexName);
}

}  // namespace quintrel
