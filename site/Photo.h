// The customer's site photos: each keeps the photo's size, a 1024 x 1024 JPEG
// copy of the picture and the camera pose that matches it; the list holds at
// most seven, with the current one and the matching state.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/MKList.h"
#include "core/Result.h"
#include "core/ViewState.h"
#include "imaging/ImageExt.h"

namespace quintrel {

// Every photo becomes one square picture of this side, whatever its shape,
// so that memory and project size do not grow with the camera's resolution.
inline constexpr int kPhotoPictureSize = 1024;
inline constexpr int kPhotoJpegQuality = 100;

// Shown (translated) when an eighth photo is asked for: "Max. 7 zdjęć".
inline constexpr const char* kTooManyPhotosText = "Max. 7 zdj\xEA\xE6";

// The renderer's texture record (render/Texture.h). Site code only keeps
// it with the picture it was made from; the record releases its OpenGL
// texture itself when the last holder lets it go.
struct TGLTexture;

// What a photo file became: its source size and the scaled picture's JPEG
// copy. A picture never changes once made, so every copy of a design that
// shows the photo (copies of a photo list, snapshots of a design) keeps
// this one record by reference instead of a copy of its bytes.
struct TPhotoPicture {
  // The file the photo was loaded from, as the program shows and stores
  // texts (Windows-1250; a letter the code page lacks is '?'); after a
  // project was read, only its file name.
  std::string Path;
  // The source photo's size in pixels; its aspect shapes the backdrop.
  std::int32_t TexWidth = 0;
  std::int32_t TexHeight = 0;
  // The scaled picture as a JPEG file image; empty when there is none.
  std::vector<std::uint8_t> JpegCopy;
  // The renderer's texture of the picture; null until one is made. Derived
  // from JpegCopy, so sharing it with the picture is sharing the picture.
  std::shared_ptr<TGLTexture> Texture;
};

// The camera pose matched to a photo: copies of the view's PanX, PanY,
// Distance, RigAngle and EyeHeight.
struct TPhotoPose {
  double PanX = 0;
  double PanY = 0;
  double Distance = 12.0;
  double Angle = -135.0;  // degrees
  double EyeHeight = 4.1;

  bool operator==(const TPhotoPose&) const = default;
};

// One photo as a design keeps it: the shared picture and the pose.
struct TPhotoInput {
  std::shared_ptr<TPhotoPicture> Picture;
  TPhotoPose Pose;

  bool operator==(const TPhotoInput&) const = default;
};

// A photo of the list: the picture (shared, see TPhotoPicture), the pose and
// where the thumbnail was last drawn. A copy shares the picture and has a
// pose of its own.
class TBTLPhoto {
 public:
  TBTLPhoto() : Picture(std::make_shared<TPhotoPicture>()) {}

  // The camera pose: copies of the view's PanX, PanY, Distance, RigAngle and
  // EyeHeight.
  void StorePose(const TViewState& view);
  void RestorePose(TViewState& view) const;
  TPhotoPose Pose() const { return {PanX, PanY, Distance, Angle, EyeHeight}; }
  void SetPose(const TPhotoPose& pose);

  // Builds a new picture from a decoded photo: notes its size, scales it to
  // kPhotoPictureSize square with the bilinear filter into `picture` (same
  // bytes per pixel, for the texture) and keeps a JPEG of it at quality 100.
  // A picture that can't be scaled or encoded leaves no JPEG copy and yields
  // false. The path stays.
  bool MakePicture(const TImageExt& source, TImageExt& picture);

  // The texture picture again from the JPEG copy (after a project was read):
  // kPhotoPictureSize square, 3 bytes per pixel. False, with `picture`
  // empty, when there is no copy or it does not decode.
  bool RestorePicture(TImageExt& picture) const;

  bool HasJpegCopy() const { return !Picture->JpegCopy.empty(); }

  // Never null.
  std::shared_ptr<TPhotoPicture> Picture;

  // Where the thumbnail and its label were last drawn, in window pixels,
  // and whether the pointer is over it.
  double ThumbLeft = 0;
  double ThumbTop = 0;
  double ThumbRight = 0;
  double ThumbBottom = 0;
  double LabelX = 0;
  double LabelY = 0;
  std::uint8_t Hovered = 0;

  double PanX = 0;
  double PanY = 0;
  double Distance = 12.0;
  double Angle = -135.0;  // degrees
  double EyeHeight = 4.1;
};

// The path without its folders (either separator).
std::string FileNameOf(const std::string& path);

// Copies of a list are independent lists of photos sharing their pictures;
// the copy's current photo is the one at the same place.
class TBTLPhotoList {
 public:
  static constexpr int kMaxPhotos = 7;

  TBTLPhotoList() = default;
  TBTLPhotoList(const TBTLPhotoList& other);
  TBTLPhotoList& operator=(const TBTLPhotoList& other);

  int Count() const { return photos_.Count(); }
  TBTLPhoto* Get(int index) const { return photos_.Get(index); }
  bool Full() const { return Count() >= kMaxPhotos; }
  int IndexOf(const TBTLPhoto* photo) const;

  // Appends and takes over the photo; a full list refuses it (destroyed) and
  // yields null.
  TBTLPhoto* Add(std::unique_ptr<TBTLPhoto> photo);

  // Makes a photo from the file (a UTF-8 path; any kind DecodePhoto reads)
  // and appends it. A file that can't be read or decoded leaves the photo in
  // the list without a picture; `read`, when given, then fails with
  // "no texture <path>!" (the path as the photo keeps it, Windows-1250).
  // `picture` (may be null) receives the scaled picture for the texture.
  // Null, with nothing added, when the list is full.
  TBTLPhoto* LoadPhoto(const std::string& path, TImageExt* picture, TResult* read = nullptr);

  // Makes `photo` current (null: none). With a photo the camera takes its
  // pose; with none the view's pan goes back to 0.
  void SelectPhoto(TBTLPhoto* photo, TViewState& view);

  // Enters or leaves matching mode; a current photo gives the camera its
  // pose either way.
  void SetPhotoMatching(bool on, TViewState& view);

  // The matching panel's buttons. Accept keeps the camera's pose in the
  // current, shown photo; Cancel puts the photo's pose back into the view;
  // both then leave matching mode. Remove destroys the current photo,
  // hides the backdrop and leaves matching mode.
  void Accept(const TViewState& view);
  void Cancel(TViewState& view);
  void RemoveCurrent();

  // Destroys every photo; none is current, shown or matched.
  void Clear();

  // The photos as a design keeps them: pictures and poses, in list order.
  std::vector<TPhotoInput> Inputs() const;
  // Replaces the photos with new ones of those pictures and poses. The
  // current photo stays current (with the shown and matching states) when
  // its picture is among them; otherwise none is current, shown or matched.
  void Restore(const std::vector<TPhotoInput>& inputs);

  TBTLPhoto* currentPhoto = nullptr;
  // The current photo is drawn as the backdrop.
  std::uint8_t photoShown = 0;
  std::uint8_t photoMatching = 0;

 private:
  TMKList<TBTLPhoto> photos_;
};

}  // namespace quintrel
