// The site on an offscreen surface: the shadow box and a new date show in
// the very next frame (the model's shadow and the sky are compiled into the
// display lists), and a loaded photo is drawn framed behind the model.
#include "render/Capture.h"
#include "render/HeadlessRenderer.h"
#include "render/Renderer.h"
#include "designtool/WindowChrome.h"
#include "tests/designtool/ToolTestSupport.h"
#include "tests/storage/TempDir.h"
#include "ui/Panels.h"

namespace quintrel::testing {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 520;

class TSiteFrameHost : public TDesignToolHost {
 public:
  bool ChooseDate(double& dateTime) override {
    dateTime = Date;
    return true;
  }
  bool ChoosePhotoFile(const std::string&, const std::string&, std::string& path) override {
    path = Photo;
    return true;
  }
  double Date = 0;
  std::string Photo;
};

class SiteFrameTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { headless_ = THeadlessRenderer::Create(kWidth, kHeight, error_); }
  static void TearDownTestSuite() { headless_.reset(); }
  void SetUp() override {
    ASSERT_TRUE(headless_) << "no OpenGL context on Mesa's surfaceless EGL platform: " << error_;
    Panels = &panels_;
    tool_ = std::make_unique<TBuildingToolLayout>(&host_);
    tool_->BuildInterface("design", "PL");
    Renderer->SetFrameClient(tool_.get());
    Graphics->RebuildLists = 1;
    RenderFrame();
  }
  void TearDown() override {
    Renderer->SetFrameClient(nullptr);
    tool_.reset();
    Panels = nullptr;
  }

  TImageExt Frame() {
    TImageExt image;
    EXPECT_TRUE(Graphics->MakeCurrent() && ReadFramePixels(kWidth, kHeight, image));
    return image;
  }
  static int Differing(const TImageExt& a, const TImageExt& b) {
    int count = 0;
    for (int i = 0, n = a.Width() * a.Height() * 3; i < n; ++i) count += a.Pixels()[i] != b.Pixels()[i];
    return count;
  }
  // The colour at view pixel (x, y); the image's rows run from the top.
  const std::uint8_t* At(const TImageExt& image, int x, int y) const {
    const TPixelRect view = ViewportInClient(tool_->Surface());
    return image.Pixels() + (y + view.y) * image.RowBytes() + 3 * (x + view.x);
  }

  static inline std::unique_ptr<THeadlessRenderer> headless_;
  static inline std::string error_;
  TsPanels panels_;
  TSiteFrameHost host_;
  std::unique_ptr<TBuildingToolLayout> tool_;
};

TEST_F(SiteFrameTest, TheShadowAndTheNightShowInTheNextFrame) {
  RenderFrame();
  const TImageExt plain = Frame();
  RenderFrame();
  ASSERT_EQ(Differing(plain, Frame()), 0);  // frames repeat themselves
  tool_->SetShadow(true);
  const TImageExt shadowed = Frame();
  EXPECT_GT(Differing(plain, shadowed), 1000);

  host_.Date = DayNumber(2015, 12, 21) + (18 * 60 + 30) / 1440.0;  // long after sunset
  tool_->ChooseDate();
  EXPECT_EQ(Graphics->BackColor.R, 0);
  const TImageExt night = Frame();
  EXPECT_GT(Differing(shadowed, night), 1000);
}

TEST_F(SiteFrameTest, APhotoIsDrawnFramedBehindTheModel) {
  TempDir folder;
  TImageExt red;
  red.AllocateFilled(400, 300, 0x0000FFu, 3);  // lowest byte red
  host_.Photo = folder.File("red.jpg");
  ASSERT_TRUE(red.SaveImage(host_.Photo, 90));
  tool_->AcceptStart();
  tool_->AddPhoto();
  ASSERT_NE(tool_->document.Photos.currentPhoto, nullptr);
  EXPECT_NE(PhotoTexture(*tool_->document.Photos.currentPhoto), nullptr);
  RenderFrame();
  const TImageExt image = Frame();
  // The frame rectangle as drawn: white border, red picture inside.
  const double* r = tool_->photoPreviewRect;
  const int left = static_cast<int>(r[0]), top = static_cast<int>(r[1]);
  const std::uint8_t* border = At(image, left + 2, top + static_cast<int>(r[3]) / 2);
  EXPECT_GT(border[0], 200);
  EXPECT_GT(border[1], 200);
  const std::uint8_t* picture = At(image, left + 12, top + 12);
  EXPECT_GT(picture[0], 200);
  EXPECT_LT(picture[1], 60);
  if (::testing::Test::HasFailure()) image.SaveImage(::testing::TempDir() + "site-photo-frame.png", 90);
}

TEST_F(SiteFrameTest, ThumbnailsAreTiltedOverTheRectangleThatTakesClicks) {
  TempDir folder;
  TImageExt red;
  red.AllocateFilled(400, 300, 0x0000FFu, 3);
  host_.Photo = folder.File("red.jpg");
  ASSERT_TRUE(red.SaveImage(host_.Photo, 90));
  tool_->AcceptStart();
  tool_->AddPhoto();
  tool_->SetPhotoMatching(false);
  tool_->document.Photos.photoShown = 0;  // the enlarged photo would hide what lies behind
  RenderFrame();
  const TImageExt image = Frame();
  const TBTLPhoto& photo = *tool_->document.Photos.Get(0);
  const auto isRed = [&](int x, int y) {
    const std::uint8_t* p = At(image, x, y);
    return p[0] > 180 && p[1] < 90 && p[2] < 90;
  };
  // The picture's top edge, near its left and its right end.
  const auto topEdge = [&](int x) {
    for (int y = static_cast<int>(photo.ThumbTop) - 10; y < photo.ThumbBottom; ++y)
      if (isRed(x, y)) return y;
    return -1;
  };
  const int left = topEdge(static_cast<int>(photo.ThumbLeft) + 6);
  const int right = topEdge(static_cast<int>(photo.ThumbRight) - 6);
  ASSERT_GE(left, 0);
  ASSERT_GE(right, 0);
  // The first thumbnail is turned by -2.5 degrees: about 4 pixels over its
  // width, and still centred on its rectangle.
  EXPECT_GE(std::abs(left - right), 3);
  EXPECT_TRUE(isRed(static_cast<int>(photo.ThumbLeft + photo.ThumbRight) / 2,
                    static_cast<int>(photo.ThumbTop + photo.ThumbBottom) / 2));
  if (::testing::Test::HasFailure()) image.SaveImage(::testing::TempDir() + "site-thumbnail.png", 90);
}

}  // namespace
}  // namespace quintrel::testing
