// Photo matching in the design tool: where the backdrop is drawn, adding
// photos through the host's file dialog (the eighth refused, a broken file
// kept without picture), the camera moved by the photo menu's modes and put
// back exactly by Cancel, each photo keeping its pose, and the photos and
// poses of a project file coming back.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/Messages.h"
#include "core/Text.h"
#include "designtool/PhotoBackdrop.h"
#include "imaging/ImageLibrary.h"
#include "render/Graphics.h"
#include "storage/Project.h"
#include "tests/designtool/ToolTestSupport.h"
#include "tests/storage/TempDir.h"

namespace quintrel::testing {
namespace {

// Hands out the next file as the customer's choice; none when all are used.
class TPhotoHost : public TRecordingHost {
 public:
  // Records each call with its title and filter, then hands out files front to back. Once the list
  // is empty it returns false, which the tool treats as a cancelled dialog.
  bool ChoosePhotoFile(const std::string& title, const std::string& filter, std::string& path) override {
    Calls.push_back("photo dialog");
    Title = title;
    Filter = filter;
    if (Files.empty()) return false;
    path = Files.front();
    Files.erase(Files.begin());
    return true;
  }
  std::vector<std::string> Files;
  std::string Title, Filter;
};

// A camera pose compared as a whole. The defaulted operator== compares all five doubles exactly,
// and the Cancel test relies on that exactness.
struct TPose {
  double PanX, PanY, Distance, Angle, EyeHeight;
  bool operator==(const TPose&) const = default;
};

// Angle and eye height are read from the graphics' rig, and pan and distance from the graphics
// itself.
TPose PoseOf(const TGraphics& g) { return {g.PanX, g.PanY, g.Distance, g.Rig->Angle, g.Rig->EyeHeight}; }
TPose PoseOf(const TBTLPhoto& p) { return {p.PanX, p.PanY, p.Distance, p.Angle, p.EyeHeight}; }

// GoogleTest prints a TPose through this PrintTo when a comparison fails.
void PrintTo(const TPose& p, std::ostream* out) {
  *out << "(" << p.PanX << ", " << p.PanY << ", " << p.Distance << ", " << p.Angle << ", " << p.EyeHeight << ")";
}

class PhotoMatchingTest : public DesignToolTest {
 protected:
  void SetUp() override {
    Build("design.quintrel", false, &photoHost_);
  }

  // Saves a solid-colour image of the given size into the temporary folder at quality 80 and
  // returns its path, for the host to hand out.
  std::string Picture(const std::string& name, int width, int height) {
    TImageExt image;
    image.AllocateFilled(width, height, 0x3070C0u, 3);
    const std::string path = folder_.File(name);
    EXPECT_TRUE(image.SaveImage(path, 80));
    return path;
  }

  // A left-button drag in the middle of the view.
  void Drag(int dx, int dy) {
    tool_->PointerDown(300, 200, kLeftButton);
    tool_->PointerMove(300 + dx, 200 + dy, kLeftButton);
    tool_->PointerUp(300 + dx, 200 + dy, 0);
  }

  TPhotoHost photoHost_;
  TempDir folder_;
};

// In the framed view the picture fits a 500 by 390 box centred at 400, 205. A 4000 by 3000 picture
// is bound by width to 500 by 375, a 3000 by 4000 one is bound by height to 292.5 by 390, and a
// size of zero is treated as square.
TEST(PhotoBackdrop, SizeAndPlaceInBothLayouts) {
  const TSurface framed{850, 500, false, 796, 408};
  const TSurface full{1600, 900, true, 1600, 815};
  const struct {
    int Width, Height;
    const TSurface* Surface;
    TPhotoBackdrop Expected;
  } cases[] = {
      {4000, 3000, &framed, {400, 205, 500, 375}},
      {3000, 4000, &framed, {400, 205, 292.5, 390}},
      {1000, 1000, &framed, {400, 205, 390, 390}},
      {0, 0, &framed, {400, 205, 390, 390}},  // no size: square
      {4000, 3000, &full, {800, 410, 795 * 4.0 / 3, 795}},
      {3000, 4000, &full, {800, 410, 292.5, 390}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.Width << " x " << c.Height << (c.Surface->FullWindow ? " full" : ""));
    const TPhotoBackdrop b = PhotoBackdrop(c.Width, c.Height, *c.Surface);
    EXPECT_DOUBLE_EQ(b.CentreX, c.Expected.CentreX);
    EXPECT_DOUBLE_EQ(b.CentreY, c.Expected.CentreY);
    EXPECT_DOUBLE_EQ(b.Width, c.Expected.Width);
    EXPECT_DOUBLE_EQ(b.Height, c.Expected.Height);
  }
  // Left is 400 - 250 = 150 and Top is 205 - 187.5 = 17.5. The frame adds 5 px on every side,
  // giving 145, 12.5, 510 and 385.
  const TPhotoBackdrop wide = PhotoBackdrop(4000, 3000, framed);
  EXPECT_DOUBLE_EQ(wide.Left(), 150);
  EXPECT_DOUBLE_EQ(wide.Top(), 17.5);
  EXPECT_DOUBLE_EQ(wide.FrameLeft(), 145);
  EXPECT_DOUBLE_EQ(wide.FrameTop(), 12.5);
  EXPECT_DOUBLE_EQ(wide.FrameWidth(), 510);
  EXPECT_DOUBLE_EQ(wide.FrameHeight(), 385);
}

// One added photo gets its texture at full size and a JPEG copy, becomes the current and shown
// photo, and starts matching at once.
TEST_F(PhotoMatchingTest, AnAddedPhotoIsShownAndMatchedAtOnce) {
  photoHost_.Files = {Picture("site.jpg", 400, 300)};
  tool_->AddPhoto();
  ASSERT_EQ(tool_->document.Photos.Count(), 1);
  TBTLPhoto* photo = tool_->document.Photos.Get(0);
  EXPECT_EQ(photo->Picture->TexWidth, 400);
  EXPECT_EQ(photo->Picture->TexHeight, 300);
  EXPECT_TRUE(photo->HasJpegCopy());
  EXPECT_EQ(tool_->document.Photos.currentPhoto, photo);
  EXPECT_EQ(tool_->document.Photos.photoShown, 1);
  EXPECT_EQ(tool_->document.Photos.photoMatching, 1);
  EXPECT_EQ(VisibleNames(), (std::vector<std::string>{"PhotoMatchingMenu", "PhotoCorners"}));
  EXPECT_EQ(photoHost_.Title, "Za\xB3" "aduj zdj\xEA" "cie");
  // The filter is a label followed by PhotoFilePatterns, and those patterns include each listed
  // image extension.
  EXPECT_EQ(photoHost_.Filter, "Zdj\xEA" "cia|" + PhotoFilePatterns());
  EXPECT_NE(photoHost_.Filter.find("*.jpg;*.jpeg;*.png;*.bmp;*.tif;*.tiff;*.gif"), std::string::npos);
  EXPECT_EQ(graphics_.Frozen, 0);  // frames again after the dialog

  photoHost_.Calls.clear();
  tool_->AddPhoto();  // cancelled
  EXPECT_EQ(photoHost_.Calls, std::vector<std::string>{"photo dialog"});
  EXPECT_EQ(tool_->document.Photos.Count(), 1);
}

// Before the start panel is accepted, AddPhoto calls nothing on the host. With kMaxPhotos photos
// already present, it refuses with a message and never opens the dialog.
TEST_F(PhotoMatchingTest, NoPhotoBeforeTheStartAndNoEighth) {
  Build();  // the start panel shows
  const std::size_t calls = host_.Calls.size();
  tool_->AddPhoto();
  EXPECT_EQ(host_.Calls.size(), calls);

  // SetUp rebuilds the tool from the design file, which leaves the start panel already accepted.
  SetUp();
  for (int i = 0; i < TBTLPhotoList::kMaxPhotos; ++i) tool_->document.Photos.Add(std::make_unique<TBTLPhoto>());
  MessageCapture messages;
  tool_->AddPhoto();
  EXPECT_TRUE(photoHost_.Calls.empty());
  EXPECT_EQ(messages.Messages(), std::vector<std::string>{"Max. 7 zdj\xEA\xE6"});
  EXPECT_EQ(tool_->document.Photos.Count(), 7);
}

// The broken file still becomes a second, current photo without a JPEG copy, while the first photo
// and its angle stay as they were.
TEST_F(PhotoMatchingTest, APhotoThatDoesNotDecodeIsSaidAndKeptWithoutPicture) {
  const std::string broken = folder_.File("broken.jpg");
  std::ofstream(broken) << "not a picture";
  TBTLPhoto* first = tool_->document.Photos.Add(std::make_unique<TBTLPhoto>());
  first->Angle = 33;
  photoHost_.Files = {broken};
  MessageCapture messages;
  tool_->AddPhoto();
  // In the interface language, Polish here.
  EXPECT_EQ(messages.Messages(), std::vector<std::string>{FromUtf8("brak tekstury ") + broken + "!"});
  ASSERT_EQ(tool_->document.Photos.Count(), 2);
  EXPECT_EQ(tool_->document.Photos.Get(0), first);
  EXPECT_EQ(first->Angle, 33);
  EXPECT_FALSE(tool_->document.Photos.Get(1)->HasJpegCopy());
  EXPECT_EQ(tool_->document.Photos.currentPhoto, tool_->document.Photos.Get(1));
}

// PanX and Angle carry many digits so that an exact restore can be told apart from one with
// rounding.
TEST_F(PhotoMatchingTest, TheMenuModesMoveTheCameraAndCancelPutsItBackExactly) {
  auto added = std::make_unique<TBTLPhoto>();
  added->PanX = 0.123456789;
  added->Angle = -101.987654321;
  TBTLPhoto* photo = tool_->document.Photos.Add(std::move(added));
  tool_->document.Photos.photoShown = 1;
  tool_->SelectPhoto(photo);
  // Entering matching on the selected photo copies that photo's pose into the camera.
  tool_->SetPhotoMatching(true);
  const TPose start = PoseOf(*photo);
  ASSERT_EQ(PoseOf(graphics_), start);

  // Translate moves the pan by 0.01 per pixel with x reversed: a drag of -20, 10 gives +0.2 and
  // +0.1.
  Drag(-20, 10);  // "Translate", the mode the menu starts in
  EXPECT_DOUBLE_EQ(graphics_.PanX, start.PanX + 0.2);
  EXPECT_DOUBLE_EQ(graphics_.PanY, start.PanY + 0.1);
  Click("PhotoMatchingMenu", "Scale");
  // Scale turns each pixel of upward drag into 0.01 more distance, so 30 px gives +0.3.
  Drag(0, -30);
  EXPECT_DOUBLE_EQ(graphics_.Distance, start.Distance + 0.3);
  Click("PhotoMatchingMenu", "Rotate");
  // Rotate turns 10 px of horizontal drag into -0.1 radian, which is -5.729578 degrees, and 20 px
  // of vertical drag into +1.0 of eye height.
  Drag(10, 20);
  EXPECT_NEAR(graphics_.Rig->Angle, start.Angle - 5.729578, 1e-6);
  EXPECT_DOUBLE_EQ(graphics_.Rig->EyeHeight, start.EyeHeight + 1.0);
  EXPECT_TRUE(tool_->photoMenu->FindButton("Rotate")->Selected);
  EXPECT_FALSE(tool_->photoMenu->FindButton("Translate")->Selected);

  // Cancel restores both the camera and the photo to the pose at entry, exactly, and ends
  // matching.
  Click("PhotoMatchingMenu", "Cancel");
  EXPECT_EQ(PoseOf(graphics_), start);
  EXPECT_EQ(PoseOf(*photo), start);
  EXPECT_EQ(tool_->document.Photos.photoMatching, 0);
}

// Two photos are matched in turn with different modes and drags. Selecting either one again, in
// any order, brings back its own accepted pose.
TEST_F(PhotoMatchingTest, EachPhotoKeepsTheAcceptedPose) {
  TBTLPhoto* photos[2] = {tool_->document.Photos.Add(std::make_unique<TBTLPhoto>()),
                          tool_->document.Photos.Add(std::make_unique<TBTLPhoto>())};
  tool_->document.Photos.photoShown = 1;
  TPose accepted[2];
  for (int i = 0; i < 2; ++i) {
    tool_->SelectPhoto(photos[i]);
    tool_->SetPhotoMatching(true);
    Click("PhotoMatchingMenu", i == 0 ? "Translate" : "Rotate");
    Drag(15 + 10 * i, -5);
    Click("PhotoMatchingMenu", "Accept");
    accepted[i] = PoseOf(graphics_);
    EXPECT_EQ(PoseOf(*photos[i]), accepted[i]) << i;
  }
  // The two poses must differ, otherwise the reselection check could pass by chance.
  ASSERT_NE(accepted[0], accepted[1]);
  for (int i : {0, 1, 0}) {
    tool_->SelectPhoto(photos[i]);
    EXPECT_EQ(PoseOf(graphics_), accepted[i]) << i;
  }
}

// The preview rectangle covers the whole window, yet a press at 50, 150 still goes to the second
// photo's thumbnail, which makes that photo current without matching. A press elsewhere in the
// preview starts matching.
TEST_F(PhotoMatchingTest, AThumbnailOverTheEnlargedPhotoTakesTheClick) {
  AddThumbnailedPhotos(2);
  tool_->document.Photos.photoShown = 1;
  tool_->SelectPhoto(tool_->document.Photos.Get(0));
  // A landscape photo in the full window reaches under the thumbnails.
  const double wide[4] = {0, 0, 1280, 900};
  std::copy(wide, wide + 4, tool_->photoPreviewRect);
  tool_->PointerDown(50, 150, kLeftButton);
  EXPECT_EQ(tool_->document.Photos.currentPhoto, tool_->document.Photos.Get(1));
  EXPECT_EQ(tool_->document.Photos.photoMatching, 0);
  // Choosing by thumbnail moves the camera to the chosen photo's angle.
  EXPECT_DOUBLE_EQ(graphics_.Rig->Angle, 20.0);
  tool_->PointerDown(600, 300, kLeftButton);
  EXPECT_EQ(tool_->document.Photos.photoMatching, 1);
}

// Two photos are added and accepted after drags of 10 and 40 px so that their poses differ. They
// are saved through SyncedDocument and then opened into a freshly built tool.
TEST_F(PhotoMatchingTest, AProjectBringsBackThePhotosWithThePoseOfTheFirst) {
  photoHost_.Files = {Picture("a.jpg", 400, 300), Picture("b.jpg", 300, 400)};
  for (int i = 0; i < 2; ++i) {
    tool_->AddPhoto();
    Drag(10 + 30 * i, 0);
    Click("PhotoMatchingMenu", "Accept");
  }
  const TPose first = PoseOf(*tool_->document.Photos.Get(0));
  const TPose second = PoseOf(*tool_->document.Photos.Get(1));
  const std::string file = folder_.File("photos.quintrel");
  {
    TDesignDocument& design = tool_->SyncedDocument();
    ASSERT_TRUE(SaveProject(file, design));
  }

  SetUp();  // a fresh program
  {
    TDesignDocument& design = tool_->SyncedDocument();
    ASSERT_TRUE(OpenProject(file, design));
  }
  // DesignReplaced makes the first photo current and shown, leaves matching off and puts the
  // camera at that photo's pose.
  tool_->DesignReplaced();
  ASSERT_EQ(tool_->document.Photos.Count(), 2);
  // The picture path reads back as the bare file name, and the second photo's texture keeps its
  // width of 300.
  EXPECT_EQ(tool_->document.Photos.Get(0)->Picture->Path, "a.jpg");
  EXPECT_EQ(tool_->document.Photos.Get(1)->Picture->TexWidth, 300);
  EXPECT_EQ(PoseOf(*tool_->document.Photos.Get(0)), first);
  EXPECT_EQ(PoseOf(*tool_->document.Photos.Get(1)), second);
  EXPECT_EQ(tool_->document.Photos.currentPhoto, tool_->document.Photos.Get(0));
  EXPECT_EQ(tool_->document.Photos.photoShown, 1);
  EXPECT_EQ(tool_->document.Photos.photoMatching, 0);
  EXPECT_EQ(PoseOf(graphics_), first);
  tool_->SelectPhoto(tool_->document.Photos.Get(1));
  EXPECT_EQ(PoseOf(graphics_), second);
}

}  // namespace
}  // namespace quintrel::testing
