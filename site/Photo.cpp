// Site photos: the scaled picture with its JPEG copy, the camera pose and the
// photo list's selection and matching state.
#include "site/Photo.h"

#include <utility>

#include "core/Text.h"
#include "imaging/ImageLibrary.h"
#include "imaging/JpegCodec.h"

namespace quintrel {
namespace {

// JPEG holds no alpha; a picture with opacity keeps its colours.
bool WithoutAlpha(const TImageExt& image, TImageExt& rgb) {
  // Each pixel takes three bytes here against four in `image`. The width is widened to size_t
  // before multiplying, so a 1024 x 1024 picture gives 3,145,728 bytes without int overflow.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(image.Width()) * image.Height() * 3);
  const std::uint8_t* from = image.Pixels();
  // Pixel i starts at byte 4i of the source. Bytes 4i to 4i+2 are copied, and the fourth byte, the
  // alpha, is skipped.
  for (std::size_t i = 0, n = pixels.size() / 3; i < n; ++i) {
    pixels[3 * i] = from[4 * i];
    pixels[3 * i + 1] = from[4 * i + 1];
    pixels[3 * i + 2] = from[4 * i + 2];
  }
  // The buffer is moved into `rgb`, and whether `rgb` took it is the result.
  return rgb.AdoptPixels(image.Width(), image.Height(), 3, std::move(pixels));
}

}  // namespace

void TBTLPhoto::StorePose(const TViewState& view) {
  PanX = view.PanX;
  PanY = view.PanY;
  Distance = view.Distance;
  Angle = view.RigAngle;
  EyeHeight = view.EyeHeight;
}

void TBTLPhoto::RestorePose(TViewState& view) const {
  view.PanX = PanX;
  view.PanY = PanY;
  view.Distance = Distance;
  view.RigAngle = Angle;
  view.EyeHeight = EyeHeight;
}

void TBTLPhoto::SetPose(const TPhotoPose& pose) {
  PanX = pose.PanX;
  PanY = pose.PanY;
  Distance = pose.Distance;
  Angle = pose.Angle;
  EyeHeight = pose.EyeHeight;
}

bool TBTLPhoto::MakePicture(const TImageExt& source, TImageExt& picture) {
  // Pictures are shared and never change: this photo gets a new one.
  auto made = std::make_shared<TPhotoPicture>();
  // The old record is shared and must not change, so only its path is carried over into the new
  // one.
  made->Path = Picture->Path;
  made->TexWidth = source.Width();
  made->TexHeight = source.Height();
  // The photo switches to the new record before scaling. A later failure therefore leaves it with
  // the new size but an empty JPEG copy.
  Picture = made;
  picture.Clear();
  // Returning here still leaves TexWidth and TexHeight set from `source`.
  if (source.Empty() || !RescaleImage(source, kPhotoPictureSize, kPhotoPictureSize, picture)) return false;
  // The copy is encoded in memory: no file in the user's folder is needed
  // for it, and none can be left behind.
  TImageExt rgb;
  const TImageExt* encoded = &picture;
  // `picture` keeps its four bytes per pixel for the texture. Only the encoded copy loses the
  // alpha.
  if (picture.BytesPerPixel() == 4) {
    if (!WithoutAlpha(picture, rgb)) return false;
    encoded = &rgb;
  }
  std::vector<std::uint8_t> bytes;
  if (!EncodeJpeg(*encoded, kPhotoJpegQuality, bytes)) return false;
  // JpegCopy is filled only after the encode succeeds.
  made->JpegCopy = std::move(bytes);
  return true;
}

bool TBTLPhoto::RestorePicture(TImageExt& picture) const {
  picture.Clear();
  if (Picture->JpegCopy.empty()) return false;
  TImageExt decoded;
  if (!DecodeJpeg(Picture->JpegCopy, decoded)) return false;
  // A copy already at the texture size is moved out as it is, without rescaling.
  if (decoded.Width() == kPhotoPictureSize && decoded.Height() == kPhotoPictureSize) {
    picture = std::move(decoded);
    return true;
  }
  // A copy of another size (not written by this program) still fills the
  // texture.
  return RescaleImage(decoded, kPhotoPictureSize, kPhotoPictureSize, picture);
}

std::string FileNameOf(const std::string& path) {
  // The last slash of either kind wins, so "a\\b/c.jpg" gives "c.jpg". A path without one comes
  // back whole.
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

TBTLPhotoList::TBTLPhotoList(const TBTLPhotoList& other) { *this = other; }

TBTLPhotoList& TBTLPhotoList::operator=(const TBTLPhotoList& other) {
  // Without this check, Clear would destroy the very photos about to be copied.
  if (this == &other) return *this;
  Clear();
  // Each copy shares the source photo's Picture record but gets its own pose and thumbnail fields.
  for (int i = 0; i < other.Count(); ++i) photos_.Add(new TBTLPhoto(*other.Get(i)));
  // The current photo is matched by position, so it points into this list, never into `other`.
  currentPhoto = Get(other.IndexOf(other.currentPhoto));
  photoShown = other.photoShown;
  photoMatching = other.photoMatching;
  return *this;
}

int TBTLPhotoList::IndexOf(const TBTLPhoto* photo) const {
  for (int i = 0; i < Count(); ++i)
    if (Get(i) == photo) return i;
  return -1;
}

TBTLPhoto* TBTLPhotoList::Add(std::unique_ptr<TBTLPhoto> photo) {
  // The check comes before release(), so a refused photo is still owned by `photo` and is
  // destroyed with it.
  if (!photo || Full()) return nullptr;
  TBTLPhoto* added = photo.release();
  photos_.Add(added);
  return added;
}

TBTLPhoto* TBTLPhotoList::LoadPhoto(const std::string& path, TImageExt* picture, TResult* read) {
  if (Full()) return nullptr;
  auto photo = std::make_unique<TBTLPhoto>();
  // The file system's name is UTF-8; the program shows and stores 1250.
  photo->Picture->Path = FromUtf8(path);
  std::vector<std::uint8_t> bytes;
  TImageExt source;
  TImageExt scaled;
  // On a read or decode failure the photo is still appended below, with its empty picture.
  if (ReadFileBytes(path, bytes) && DecodePhoto(bytes, source)) {
    photo->MakePicture(source, scaled);
    if (read) *read = {};
  } else if (read) {
    *read = TReason("no texture %1!", {photo->Picture->Path});
  }
  if (picture) *picture = std::move(scaled);
  return Add(std::move(photo));
}

void TBTLPhotoList::SelectPhoto(TBTLPhoto* photo, TViewState& view) {
  // Only a photo of this list can become current.
  if (photo && IndexOf(photo) < 0) photo = nullptr;
  currentPhoto = photo;
  if (photo) {
    photo->RestorePose(view);
  } else {
    // Only the pan resets; distance, angle and eye height stay as they were.
    view.PanX = 0;
    view.PanY = 0;
  }
}

void TBTLPhotoList::SetPhotoMatching(bool on, TViewState& view) {
  photoMatching = on;
  if (currentPhoto) currentPhoto->RestorePose(view);
}

void TBTLPhotoList::Accept(const TViewState& view) {
  // The view's pose is stored only while matching a shown current photo.
  if (photoMatching && currentPhoto && photoShown) currentPhoto->StorePose(view);
  photoMatching = 0;
}

void TBTLPhotoList::Cancel(TViewState& view) {
  // The photo's pose is put back only while matching a shown current photo; either way matching
  // ends.
  if (photoMatching && currentPhoto && photoShown) currentPhoto->RestorePose(view);
  photoMatching = 0;
}

void TBTLPhotoList::RemoveCurrent() {
  if (currentPhoto) {
    // The list destroys the photo, so currentPhoto is cleared below to avoid keeping a dangling
    // pointer.
    photos_.Remove(currentPhoto);
    photoShown = 0;
  }
  currentPhoto = nullptr;
  photoMatching = 0;
}

void TBTLPhotoList::Clear() {
  photos_.Clear();
  currentPhoto = nullptr;
  photoShown = 0;
  photoMatching = 0;
}

std::vector<TPhotoInput> TBTLPhotoList::Inputs() const {
  std::vector<TPhotoInput> inputs;
  for (int i = 0; i < Count(); ++i) inputs.push_back({Get(i)->Picture, Get(i)->Pose()});
  return inputs;
}

void TBTLPhotoList::Restore(const std::vector<TPhotoInput>& inputs) {
  // The current photo is recognised by its shared Picture record, because the photo objects
  // themselves are all replaced.
  const std::shared_ptr<TPhotoPicture> current = currentPhoto ? currentPhoto->Picture : nullptr;
  TMKList<TBTLPhoto> restored;
  TBTLPhoto* kept = nullptr;
  for (const TPhotoInput& input : inputs) {
    // Inputs past the seventh are dropped.
    if (restored.Count() >= kMaxPhotos) break;
    auto* photo = new TBTLPhoto;
    // A null picture in the input keeps the photo's own fresh empty record, so Picture is never
    // null.
    if (input.Picture) photo->Picture = input.Picture;
    photo->SetPose(input.Pose);
    restored.Add(photo);
    // If several inputs share that record, the first one becomes current.
    if (current && photo->Picture == current && !kept) kept = photo;
  }
  photos_ = std::move(restored);
  currentPhoto = kept;
  // The shown and matching states survive only when a photo stays current.
  if (!kept) {
    photoShown = 0;
    photoMatching = 0;
  }
}

}  // namespace quintrel
