// The customer's site photos: each keeps the photo's size, a 1024 x 1024 JPEG
// copy of the picture and the camera pose that matches it; the list holds at
// most seven, with the current one and the matching state.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/MKList.h"
#include "core/ViewState.h"
#include "imaging/ImageExt.h"

namespace quintrel {

// Every photo becomes one square picture of this side, whatever its shape,
// so that memory and project size do not grow with the camera's resolution.
inline constexpr int kPhotoPictureSize = 1024;
inline constexpr int kPhotoJpegQuality = 100;

// Shown (translated) when an eighth photo is asked for: "Max. 7 zdjęć".
inline constexpr const char* kTooManyPhotosText = "Max. 7 zdj\xEA\xE6";

class TBTLPhoto {
 public:
  TBTLPhoto() = default;
  TBTLPhoto(const TBTLPhoto&) = delete;
  TBTLPhoto& operator=(const TBTLPhoto&) = delete;

  // The camera pose: copies of the view's PanX, PanY, Distance, RigAngle and
  // EyeHeight.
  void StorePose(const TViewState& view);
  void RestorePose(TViewState& view) const;

  // Builds the picture from a decoded photo: notes its size, scales it to
  // kPhotoPictureSize square with the bilinear filter into `picture` (same
  // bytes per pixel, for the texture) and keeps a JPEG of it at quality 100.
  // A picture that can't be scaled or encoded leaves no JPEG copy and yields
  // false.
  bool MakePicture(const TImageExt& source, TImageExt& picture);

  // The texture picture again from the JPEG copy (after a project was read):
  // kPhotoPictureSize square, 3 bytes per pixel. False, with `picture`
  // empty, when there is no copy or it does not decode.
  bool RestorePicture(TImageExt& picture) const;

  bool HasJpegCopy() const { return !JpegCopy.empty(); }

  // The file the photo was loaded from, as the program shows and stores
  // texts (Windows-1250; a letter the code page lacks is '?'); after a
  // project was read, only its file name.
  std::string Path;
  // The source photo's size in pixels; its aspect shapes the backdrop.
  std::int32_t TexWidth = 0;
  std::int32_t TexHeight = 0;
  // The scaled picture as a JPEG file image; empty when there is none.
  std::vector<std::uint8_t> JpegCopy;
  // The renderer's texture for the picture; 0 while there is none.
  std::uint32_t TexName = 0;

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

class TBTLPhotoList {
 public:
  static constexpr int kMaxPhotos = 7;

  TBTLPhotoList() = default;
  TBTLPhotoList(const TBTLPhotoList&) = delete;
  TBTLPhotoList& operator=(const TBTLPhotoList&) = delete;

  int Count() const { return photos_.Count(); }
  TBTLPhoto* Get(int index) const { return photos_.Get(index); }
  bool Full() const { return Count() >= kMaxPhotos; }
  int IndexOf(const TBTLPhoto* photo) const;

  // Appends and takes over the photo; a full list refuses it (destroyed) and
  // yields null.
  TBTLPhoto* Add(std::unique_ptr<TBTLPhoto> photo);

  // Makes a photo from the file (a UTF-8 path; any kind DecodePhoto reads)
  // and appends it. A file that can't be read or decoded shows
  // "no texture <path>!" and the photo stays in the list
  // without a picture. `picture` (may be null) receives the scaled picture
  // for the texture. Null, with nothing added, when the list is full.
  TBTLPhoto* LoadPhoto(const std::string& path, TImageExt* picture);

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

  // Replaces the photos with those of `other`, which must own them and is
  // left empty; none is current, shown or matched.
  void TakeOver(TMKList<TBTLPhoto>& other);

  TBTLPhoto* currentPhoto = nullptr;
  // The current photo is drawn as the backdrop.
  std::uint8_t photoShown = 0;
  std::uint8_t photoMatching = 0;

 private:
  TMKList<TBTLPhoto> photos_;
};

}  // namespace quintrel
