// OpenGL textures made from the program's embedded pictures and from site
// photos, with the program's own way of storing transparency: a picture whose
// resource name ends in 'A' holds its colours in the upper half and its
// opacity in the lower half.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "imaging/ImageExt.h"

namespace quintrel {

class TBTLPhoto;

// The image library's numbers for the two resource formats.
enum class TPictureFormat : int {
  Jpeg = 2,
  Png = 13,
};

// A texture record owns its OpenGL texture: destroying the record deletes
// the texture, in whatever context is current then (the owner of the
// shared objects destroys every record while the renderer's context is).
// Records move but are never copied, so a name has one owner.
struct TGLTexture {
  TGLTexture() = default;
  ~TGLTexture();
  TGLTexture(const TGLTexture&) = delete;
  TGLTexture& operator=(const TGLTexture&) = delete;
  TGLTexture(TGLTexture&& other) noexcept;
  TGLTexture& operator=(TGLTexture&& other) noexcept;

  // The picture's size in pixels; for an opacity-half picture the colour
  // half's; for a photo the size before it was scaled to 1024 x 1024.
  int TexWidth = 0;
  int TexHeight = 0;
  // 0 when the picture could not be decoded: the texture then draws as
  // untextured (BindTexture switches texturing off).
  unsigned int TexName = 0;
  // Photos only: the 1024 x 1024 picture as a JPEG file image, kept so that
  // a project can store it and the texture can be rebuilt from it.
  std::vector<std::uint8_t> JpegCopy;
};

// A texture from the embedded picture `name` (RGBA 8, linear filters, no
// mipmaps, repeat wrapping). Always returns a record; when the resource is
// missing or does not decode, "no texture <name>!" is shown and the record
// has no OpenGL texture. Needs a current context.
std::unique_ptr<TGLTexture> LoadResourceTexture(std::string_view name, TPictureFormat format);

// A texture from an already decoded picture (3 or 4 bytes per pixel, rows
// top to bottom). With `opacityHalf` the lower half becomes the alpha of the
// upper half. An empty or unusable picture gives a record without texture.
std::unique_ptr<TGLTexture> MakeTexture(const TImageExt& picture, bool opacityHalf);

// The picture with its colour half over its opacity half turned into one
// RGBA picture of half the height; alpha is the lower half's blue channel.
// False (and `result` empty) for pictures lower than 2 rows.
bool SplitOpacityHalf(const TImageExt& picture, TImageExt& result);

// A texture from a photo file: scaled to 1024 x 1024 on the card with a JPEG
// copy (quality 100) kept in the record; TexWidth and TexHeight keep the
// photo's own size. A name ending in 'A' is read as an opacity-half picture
// (no copy). On failure "no texture <file>!" and a record without texture.
std::unique_ptr<TGLTexture> LoadPhotoTexture(const std::string& fileName);

// Makes the OpenGL texture of a photo record again from its JPEG copy (after
// a project was opened). Nothing happens without a copy; a copy that does
// not decode leaves the record without texture.
void RestorePhotoTexture(TGLTexture& texture);

// The texture of a site photo's picture, made from its JPEG copy when the
// picture has none yet (pictures never change, so one made stays right).
// False when there is none and no copy or it does not decode.
bool RestorePhotoTexture(TBTLPhoto& photo);

// A photo's picture that was just scaled for its texture: the texture made
// of it, kept with the picture. Needs a current context.
void AttachPhotoTexture(TBTLPhoto& photo, const TImageExt& picture);

// The texture kept with a photo's picture, or null.
const TGLTexture* PhotoTexture(const TBTLPhoto& photo);

// Uploads `picture` into texture `name` (generated when 0) with the standard
// parameters; returns the name, 0 for an empty picture.
unsigned int UploadTexture(const TImageExt& picture, unsigned int name = 0);

// Binds the texture and switches texturing on; a null record or one without
// texture switches texturing off, so what follows draws untextured.
void BindTexture(const TGLTexture* texture);

}  // namespace quintrel
