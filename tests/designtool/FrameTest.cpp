// The design tool as the renderer's frame client on an offscreen surface:
// the whole window in the full-window layout, and the preview capture that
// leaves the menus closed.
#include <algorithm>
#include <memory>
#include <string>

#include "designtool/DesignTool.h"
#include "designtool/WindowChrome.h"
#include "render/Capture.h"
#include "render/HeadlessRenderer.h"
#include "render/Renderer.h"
#include "tests/designtool/ToolTestSupport.h"
#include "ui/Panels.h"

namespace quintrel::testing {
namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 640;

class FrameTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { headless_ = THeadlessRenderer::Create(kWidth, kHeight, error_); }
  static void TearDownTestSuite() { headless_.reset(); }
  void SetUp() override {
    ASSERT_TRUE(headless_) << "no OpenGL context on Mesa's surfaceless EGL platform: " << error_;
  }

  // How many pixels of the rectangle (as far as it lies on the image) are
  // not black.
  static int LitPixels(const TImageExt& image, const TPixelRect& r) {
    int lit = 0;
    for (int y = std::max(r.y, 0); y < std::min(r.Bottom(), image.Height()); ++y)
      for (int x = std::max(r.x, 0); x < std::min(r.Right(), image.Width()); ++x) {
        const std::uint8_t* p = image.Pixels() + y * image.RowBytes() + 3 * x;
        lit += (p[0] | p[1] | p[2]) != 0;
      }
    return lit;
  }

  // The summed brightness of the rectangle's pixels.
  static long Brightness(const TImageExt& image, const TPixelRect& r) {
    long sum = 0;
    for (int y = std::max(r.y, 0); y < std::min(r.Bottom(), image.Height()); ++y)
      for (int x = std::max(r.x, 0); x < std::min(r.Right(), image.Width()); ++x) {
        const std::uint8_t* p = image.Pixels() + y * image.RowBytes() + 3 * x;
        sum += p[0] + p[1] + p[2];
      }
    return sum;
  }

  static inline std::unique_ptr<THeadlessRenderer> headless_;
  static inline std::string error_;
};

TEST_F(FrameTest, TheWholeWindowIsDrawnInTheFullWindowLayout) {
  LoadTranslationTables();
  TsPanels panels;
  Panels = &panels;
  TImageExt image;
  {
    TBuildingToolLayout tool;
    tool.BuildInterface("design", "EN");
    tool.SetFullScreen(true);
    Renderer->SetFrameClient(&tool);
    Graphics->RebuildLists = 1;
    Renderer->RenderFrame(*Graphics);
    Graphics->RebuildLists = 0;
    const bool read = Graphics->MakeCurrent() && ReadFramePixels(kWidth, kHeight, image);
    Renderer->SetFrameClient(nullptr);
    SetInterfaceLanguage("PL");
    Panels = nullptr;
    ASSERT_TRUE(read);
  }
  ASSERT_EQ(image.Width(), kWidth);
  ASSERT_EQ(image.Height(), kHeight);
  // The main menu's column at the right edge of the view, the flags in the
  // footer and the view itself carry pictures.
  const int viewTop = 66;
  EXPECT_GT(LitPixels(image, {kWidth - 137, viewTop + 5, 135, 81}), 135 * 81 / 2);
  EXPECT_GT(LitPixels(image, {kWidth - 255, kHeight - 22, 53, 23}), 53 * 23 / 2);
  EXPECT_GT(LitPixels(image, {kWidth / 2 - 50, kHeight / 2 - 50, 100, 100}), 100 * 100 / 2);
  EXPECT_EQ(Graphics->FullWindow, 1);
  if (::testing::Test::HasFailure()) image.SaveImage(::testing::TempDir() + "design-window.png", 90);
}

TEST_F(FrameTest, ThePreviewCaptureShowsNoMenuAndLeavesThemClosed) {
  // Atlas records without pictures: the menus' state is what counts here.
  TsPanels panels([](std::string_view) { return std::make_unique<TGLTexture>(); });
  Panels = &panels;
  {
    TBuildingToolLayout tool;
    tool.BuildInterface("design", "PL");
    tool.OpenMenu("Colors");
    Renderer->SetFrameClient(&tool);
    TImageExt image;
    EXPECT_TRUE(CapturePreview(image));
    EXPECT_EQ(tool.OpenMenuItem(), "");
    EXPECT_EQ(tool.showOverlays, 1);
    EXPECT_EQ(tool.visibleLayouts.Count(), 1);  // the main menu alone
    Renderer->SetFrameClient(nullptr);
  }
  Panels = nullptr;
}

TEST_F(FrameTest, ThePreviewLeavesOutTheLegendLaidOverTheView) {
  LoadTranslationTables();
  TsPanels panels;
  Panels = &panels;
  TImageExt shown, preview;
  {
    TBuildingToolLayout tool;
    tool.BuildInterface("design", "EN");
    tool.SetFullScreen(true);
    tool.document.Shed().ShowSections = 1;  // the timber legend at the lower left
    Renderer->SetFrameClient(&tool);
    Graphics->RebuildLists = 1;
    Renderer->RenderFrame(*Graphics);
    Graphics->RebuildLists = 0;
    const bool read = Graphics->MakeCurrent() && ReadFramePixels(kWidth, kHeight, shown);
    EXPECT_TRUE(CapturePreview(preview));
    Renderer->SetFrameClient(nullptr);
    SetInterfaceLanguage("PL");
    Panels = nullptr;
    ASSERT_TRUE(read);
  }
  // The legend's half-black box darkens its corner of the view; the preview
  // shows the scene there.
  const TPixelRect corner{20, 66 + Graphics->ViewHeight - 120, 200, 60};
  EXPECT_GT(Brightness(preview, corner), Brightness(shown, corner) * 3 / 2);
}

}  // namespace
}  // namespace quintrel::testing
