// Site photos: the 1024 x 1024 picture and its JPEG copy, the restore from
// the copy, photo files of every kind, the camera pose, and the list's limit,
// selection, matching and removal.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/Messages.h"
#include "imaging/ImageExt.h"
#include "imaging/JpegCodec.h"
#include "site/Photo.h"
#include "tests/imaging/PhotoFixtures.h"

namespace quintrel {
namespace {

// Builds a uniform image of the given size, colour and bytes per pixel through AllocateFilled;
// most tests here start from such a picture.
TImageExt Filled(int width, int height, std::uint32_t colour, int bytesPerPixel) {
  TImageExt image;
  image.AllocateFilled(width, height, colour, bytesPerPixel);
  return image;
}

// A heap photo whose pose differs from the default in every field, so selecting, cancelling and
// accepting can be checked field by field; only the angle is an argument, which tells photos in
// one list apart.
std::unique_ptr<TBTLPhoto> PosedPhoto(double angle) {
  auto photo = std::make_unique<TBTLPhoto>();
  photo->Angle = angle;
  photo->Distance = 10;
  photo->EyeHeight = 3;
  photo->PanX = 0.5;
  photo->PanY = -0.5;
  return photo;
}

TEST(Photo, StartsWithTheDefaultPose) {
  const TBTLPhoto photo;
  EXPECT_EQ(photo.PanX, 0);
  EXPECT_EQ(photo.PanY, 0);
  EXPECT_EQ(photo.Distance, 12.0);
  EXPECT_EQ(photo.Angle, -135.0);
  EXPECT_EQ(photo.EyeHeight, 4.1);
  EXPECT_FALSE(photo.HasJpegCopy());
}

TEST(Photo, PictureIsScaledToASquareWithAQualityJpegCopy) {
  // Both 3- and 4-byte pixels are tried: the scaled picture keeps the source's bytes per pixel,
  // while the copy restored from JPEG comes back with 3 in both cases.
  for (int bytesPerPixel : {3, 4}) {
    TBTLPhoto photo;
    TImageExt picture;
    // Red, green and blue of 0x3060C0 as its lowest bytes.
    ASSERT_TRUE(photo.MakePicture(Filled(400, 300, 0xC06030u, bytesPerPixel), picture)) << bytesPerPixel;
    // TexWidth and TexHeight keep the source size, 400 x 300, while the picture itself becomes the
    // 1024 x 1024 square.
    EXPECT_EQ(photo.Picture->TexWidth, 400);
    EXPECT_EQ(photo.Picture->TexHeight, 300);
    EXPECT_EQ(picture.Width(), 1024);
    EXPECT_EQ(picture.Height(), 1024);
    EXPECT_EQ(picture.BytesPerPixel(), bytesPerPixel);
    ASSERT_TRUE(photo.HasJpegCopy());
    // The first two bytes are the JPEG start-of-image marker, so the copy is a JPEG stream.
    EXPECT_EQ(photo.Picture->JpegCopy[0], 0xFF);
    EXPECT_EQ(photo.Picture->JpegCopy[1], 0xD8);

    TImageExt restored;
    ASSERT_TRUE(photo.RestorePicture(restored));
    EXPECT_EQ(restored.Width(), 1024);
    EXPECT_EQ(restored.Height(), 1024);
    EXPECT_EQ(restored.BytesPerPixel(), 3);
    // Row 512, column 512 of a 1024-wide, 3-byte image: (512 * 1024 + 512) * 3 = 1574400 bytes in.
    const std::uint8_t* middle = restored.Pixels() + (512 * 1024 + 512) * 3;
    // A tolerance of 3 allows for JPEG loss on a flat colour.
    EXPECT_NEAR(middle[0], 0x30, 3);
    EXPECT_NEAR(middle[1], 0x60, 3);
    EXPECT_NEAR(middle[2], 0xC0, 3);
  }
}

TEST(Photo, NoPictureGivesNoCopyAndRestoresNothing) {
  TBTLPhoto photo;
  TImageExt picture;
  // An empty image is refused and leaves no copy, so there is nothing to restore.
  EXPECT_FALSE(photo.MakePicture(TImageExt(), picture));
  EXPECT_FALSE(photo.HasJpegCopy());
  EXPECT_FALSE(photo.RestorePicture(picture));
  // Picture is dereferenced on a photo that never made one, so a fresh photo already holds it; a
  // copy of just the marker and one byte does not decode and leaves the output empty.
  photo.Picture->JpegCopy = {0xFF, 0xD8, 0x00};
  EXPECT_FALSE(photo.RestorePicture(picture));
  EXPECT_TRUE(picture.Empty());
}

TEST(Photo, ACopyOfAnotherSizeStillFillsTheSquare) {
  TBTLPhoto photo;
  // The copy is encoded at 64 x 32 directly, not through MakePicture; restoring still gives the
  // full square.
  ASSERT_TRUE(EncodeJpeg(Filled(64, 32, 0x808080u, 3), 90, photo.Picture->JpegCopy));
  TImageExt picture;
  ASSERT_TRUE(photo.RestorePicture(picture));
  EXPECT_EQ(picture.Width(), 1024);
  EXPECT_EQ(picture.Height(), 1024);
}

TEST(Photo, PoseGoesIntoAndOutOfTheView) {
  TViewState view;
  view.PanX = 1;
  view.PanY = 2;
  view.Distance = 3;
  view.RigAngle = 4;
  view.EyeHeight = 5;
  TBTLPhoto photo;
  // StorePose copies the view's pan, distance and eye height and puts RigAngle into Angle;
  // RestorePose copies them back.
  photo.StorePose(view);
  EXPECT_EQ(photo.PanX, 1);
  EXPECT_EQ(photo.PanY, 2);
  EXPECT_EQ(photo.Distance, 3);
  EXPECT_EQ(photo.Angle, 4);
  EXPECT_EQ(photo.EyeHeight, 5);
  TViewState other;
  photo.RestorePose(other);
  EXPECT_EQ(other.PanX, 1);
  EXPECT_EQ(other.RigAngle, 4);
  EXPECT_EQ(other.EyeHeight, 5);
  // other is fresh, so 1 is its default GroundKind, left as it was.
  EXPECT_EQ(other.GroundKind, 1);  // only the pose moves
}

TEST(Photo, FileNameWithoutFolders) {
  // FileNameOf cuts after the last '/' or '\\'; a path ending in a separator gives an empty name.
  EXPECT_EQ(FileNameOf("/home/a/b.jpg"), "b.jpg");
  EXPECT_EQ(FileNameOf("C:\\Zdjecia\\dom.jpg"), "dom.jpg");
  EXPECT_EQ(FileNameOf("dom.jpg"), "dom.jpg");
  EXPECT_EQ(FileNameOf("/a/"), "");
}

TEST(PhotoList, HoldsAtMostSevenPhotos) {
  TBTLPhotoList list;
  for (int i = 0; i < 7; ++i) EXPECT_NE(list.Add(std::make_unique<TBTLPhoto>()), nullptr);
  EXPECT_TRUE(list.Full());
  // Past seven, Add returns null; LoadPhoto on a full list also returns null, even for a path that
  // does not exist, and the count stays 7.
  EXPECT_EQ(list.Add(std::make_unique<TBTLPhoto>()), nullptr);
  EXPECT_EQ(list.LoadPhoto("/no/such/photo.jpg", nullptr), nullptr);
  EXPECT_EQ(list.Count(), 7);
}

TEST(PhotoList, LoadsAPhotoFileAndKeepsOneThatDoesNotDecode) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quintrel-photo-test";
  std::filesystem::create_directories(folder);
  const std::string good = (folder / "site.jpg").string();
  // Saved as a real JPEG at quality 90 so the first load decodes.
  ASSERT_TRUE(Filled(200, 100, 0x00FF00u, 3).SaveImage(good, 90));

  TBTLPhotoList list;
  TImageExt picture;
  // read starts as a failure so the check below shows LoadPhoto overwrote it with success.
  TResult read = TReason("not yet");
  TBTLPhoto* photo = list.LoadPhoto(good, &picture, &read);
  ASSERT_NE(photo, nullptr);
  EXPECT_TRUE(read);
  EXPECT_EQ(photo->Picture->Path, good);
  EXPECT_EQ(photo->Picture->TexWidth, 200);
  EXPECT_EQ(photo->Picture->TexHeight, 100);
  EXPECT_TRUE(photo->HasJpegCopy());
  EXPECT_EQ(picture.Width(), 1024);

  MessageCapture messages;
  const std::string bad = (folder / "missing.jpg").string();
  // A file that cannot be read still adds a photo, without a copy and with the picture emptied, so
  // the list grows to 2; the reason names the full path.
  TBTLPhoto* broken = list.LoadPhoto(bad, &picture, &read);
  ASSERT_NE(broken, nullptr);
  EXPECT_FALSE(broken->HasJpegCopy());
  EXPECT_TRUE(picture.Empty());
  ASSERT_FALSE(read);
  EXPECT_EQ(read.Reason().Text(), "no texture " + bad + "!");
  EXPECT_TRUE(messages.Messages().empty()) << "the list tells nobody; the design tool does";
  EXPECT_EQ(list.Count(), 2);
  std::filesystem::remove_all(folder);
}

// Every kind of photo file gives a picture, and its stored JPEG copy is
// made from the decoded picture, so it brings the colours back.
TEST(PhotoList, LoadsPhotosOfEveryKind) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quintrel-photo-kinds-test";
  std::filesystem::create_directories(folder);
  for (const testing::PhotoFixture& fixture : testing::PhotoFixtures()) {
    // A kind whose fixture has no bytes is skipped.
    if (fixture.bytes.empty()) continue;  // a kind the installed library does not write
    SCOPED_TRACE(fixture.kind);
    // The file has no extension, so a successful load shows the kind is not taken from the name.
    const std::string path = (folder / "photo").string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(fixture.bytes.data()), static_cast<std::streamsize>(fixture.bytes.size()));
    TBTLPhotoList list;
    TImageExt picture;
    MessageCapture messages;
    TBTLPhoto* photo = list.LoadPhoto(path, &picture);
    ASSERT_NE(photo, nullptr);
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(photo->Picture->TexWidth, testing::kPhotoSide);
    EXPECT_EQ(picture.Width(), kPhotoPictureSize);
    TImageExt restored;
    ASSERT_TRUE(photo->HasJpegCopy());
    ASSERT_TRUE(photo->RestorePicture(restored));
    // The middle of each quarter of the square.
    const int centres[4][2] = {{256, 256}, {768, 256}, {256, 768}, {768, 768}};
    for (int q = 0; q < 4; ++q) {
      // Row and column of a quarter's centre in the 3-byte restored square.
      const std::uint8_t* pixel = restored.Pixels() + (centres[q][1] * kPhotoPictureSize + centres[q][0]) * 3;
      // 40 per channel allows for loss through the fixture's own format and then the JPEG copy.
      for (int c = 0; c < 3; ++c) EXPECT_NEAR(pixel[c], fixture.quarters[q][c], 40) << q << " " << c;
    }
  }
  std::filesystem::remove_all(folder);
}

// File names as the file system has them (UTF-8) and as the program shows
// and stores them (Windows-1250, '?' for a letter it lacks).
struct NameCase {
  // The name as written on disk.
  const char* utf8;
  // The bytes FileNameOf must give for the stored Path.
  const char* stored;
};
// Each hex escape ends its string literal so that it cannot swallow the letter after it; the next
// literal joins on at compile time.
const NameCase kNames[] = {
    {"plain.jpg", "plain.jpg"},
    {"zdjęcie.jpg", "zdj\xEA" "cie.jpg"},
    {"Łódź – ogród.png", "\xA3\xF3" "d\x9F \x96 ogr\xF3" "d.png"},
    {"Müller Straße.jpg", "M\xFCller Stra\xDF" "e.jpg"},
    {"фото.jpg", "????.jpg"},
    {"写真 😀.jpg", "?? ?.jpg"},
};

TEST(PhotoList, NamesInAnyLanguageAreKeptInTheProgramsEncoding) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quintrel-photo-names-test";
  std::filesystem::create_directories(folder);
  for (const NameCase& name : kNames) {
    SCOPED_TRACE(name.utf8);
    // The path carries the UTF-8 name, so the file on disk has the real name, while the photo
    // keeps the stored form.
    const std::string path = (folder / name.utf8).string();
    ASSERT_TRUE(Filled(20, 10, 0x00FF00u, 3).SaveImage(path, 90));
    TBTLPhotoList list;
    TBTLPhoto* photo = list.LoadPhoto(path, nullptr);
    ASSERT_NE(photo, nullptr);
    EXPECT_TRUE(photo->HasJpegCopy()) << "the file is read under its own name";
    EXPECT_EQ(FileNameOf(photo->Picture->Path), name.stored);

    // A photo that does not decode names itself readably.
    std::filesystem::resize_file(path, 3);
    // The file cut to 3 bytes no longer decodes; the failure reason must end with the stored name
    // and '!'.
    TResult read;
    list.LoadPhoto(path, nullptr, &read);
    ASSERT_FALSE(read);
    const std::string message = read.Reason().Text();
    // substr from size - stored.size() - 1 takes the last stored.size() + 1 characters: the name
    // and the '!'.
    EXPECT_EQ(message.substr(message.size() - std::string(name.stored).size() - 1), std::string(name.stored) + "!");
    std::filesystem::remove(path);
  }
  std::filesystem::remove_all(folder);
}

TEST(PhotoList, SelectingTakesThePoseAndNoneClearsThePan) {
  TBTLPhotoList list;
  TBTLPhoto* first = list.Add(PosedPhoto(-90));
  TViewState view;
  // Selecting a listed photo makes it current and copies its pose into the view.
  list.SelectPhoto(first, view);
  EXPECT_EQ(list.currentPhoto, first);
  EXPECT_EQ(view.RigAngle, -90);
  EXPECT_EQ(view.PanX, 0.5);
  // Selecting null clears the current photo and zeroes the pan but leaves the angle as it was.
  list.SelectPhoto(nullptr, view);
  EXPECT_EQ(list.currentPhoto, nullptr);
  EXPECT_EQ(view.PanX, 0);
  EXPECT_EQ(view.PanY, 0);
  EXPECT_EQ(view.RigAngle, -90);
  TBTLPhoto stranger;
  // A photo that is not in the list does not become current.
  list.SelectPhoto(&stranger, view);
  EXPECT_EQ(list.currentPhoto, nullptr);
}

TEST(PhotoList, CancelReturnsToThePhotosPoseAndAcceptKeepsTheNewOne) {
  TBTLPhotoList list;
  TBTLPhoto* photo = list.Add(PosedPhoto(-100.123456789));
  TViewState view;
  list.photoShown = 1;
  list.SelectPhoto(photo, view);
  list.SetPhotoMatching(true, view);
  view.RigAngle += 17.3;
  view.PanX -= 0.01;
  view.Distance += 2;
  // Cancel puts the photo's stored pose back into the view and ends matching; the angle with nine
  // decimals must come back exactly.
  list.Cancel(view);
  EXPECT_EQ(list.photoMatching, 0);
  EXPECT_EQ(view.RigAngle, -100.123456789);
  EXPECT_EQ(view.PanX, 0.5);
  EXPECT_EQ(view.Distance, 10);

  list.SetPhotoMatching(true, view);
  view.EyeHeight = 7.5;
  // Accept while matching stores the view's pose into the photo and ends matching.
  list.Accept(view);
  EXPECT_EQ(list.photoMatching, 0);
  EXPECT_EQ(photo->EyeHeight, 7.5);

  // Without matching, Accept stores nothing.
  view.EyeHeight = 1;
  list.Accept(view);
  EXPECT_EQ(photo->EyeHeight, 7.5);
}

TEST(PhotoList, RemoveTakesTheCurrentPhotoAndKeepsTheOthersInOrder) {
  TBTLPhotoList list;
  TBTLPhoto* a = list.Add(PosedPhoto(1));
  TBTLPhoto* b = list.Add(PosedPhoto(2));
  TBTLPhoto* c = list.Add(PosedPhoto(3));
  TViewState view;
  list.photoShown = 1;
  list.SelectPhoto(b, view);
  list.SetPhotoMatching(true, view);
  // Removing b clears the current photo, photoShown and photoMatching, and a then c keep their
  // order.
  list.RemoveCurrent();
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Get(0), a);
  EXPECT_EQ(list.Get(1), c);
  EXPECT_EQ(list.currentPhoto, nullptr);
  EXPECT_EQ(list.photoShown, 0);
  EXPECT_EQ(list.photoMatching, 0);
  // With no current photo, RemoveCurrent removes nothing.
  list.RemoveCurrent();
  EXPECT_EQ(list.Count(), 2);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

}  // namespace
}  // namespace quintrel
