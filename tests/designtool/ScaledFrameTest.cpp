// The design tool on a high-density display: an offscreen surface whose
// framebuffer has 1, 1.5 or 2 device pixels per interface pixel. The frame
// fills the framebuffer, a menu button and a handle are drawn where the
// interface places them (scaled), a press at those interface pixels hits
// them, and the preview capture keeps its size in interface pixels.
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "designtool/DesignTool.h"
#include "designtool/Handles.h"
#include "designtool/WindowChrome.h"
#include "model/RailingManager.h"
#include "render/Camera.h"
#include "render/Capture.h"
#include "render/HeadlessRenderer.h"
#include "render/Renderer.h"
#include "tests/designtool/ToolTestSupport.h"
#include "ui/Panels.h"

namespace quintrel::testing {
namespace {

constexpr int kWidth = 1024;
// Tall enough that the page under the view leaves the handle free.
constexpr int kHeight = 768;
constexpr double kRatios[] = {1.0, 1.5, 2.0};

class ScaledFrameTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { headless_ = THeadlessRenderer::Create(kWidth, kHeight, error_); }
  static void TearDownTestSuite() { headless_.reset(); }
  void SetUp() override {
    ASSERT_TRUE(headless_) << "no OpenGL context on Mesa's surfaceless EGL platform: " << error_;
    LoadTranslationTables();
    Panels = &panels_;
  }
  void TearDown() override {
    Renderer->SetFrameClient(nullptr);
    headless_->SetPixelRatio(1.0);
    SetInterfaceLanguage("PL");
    Panels = nullptr;
  }

  static void UseRatio(double ratio) {
    ASSERT_TRUE(headless_->SetPixelRatio(ratio));
    ASSERT_EQ(Graphics->Width, kWidth);  // interface pixels stay
    ASSERT_EQ(Graphics->Context()->SurfaceWidth(), DevicePixels(kWidth, ratio));
    ASSERT_EQ(Graphics->Context()->SurfaceHeight(), DevicePixels(kHeight, ratio));
  }

  // One frame, read back whole in framebuffer pixels.
  static TImageExt DeviceFrame() {
    Renderer->RenderFrame(*Graphics, Lists::Rebuild);
    const TRenderContext& context = *Graphics->Context();
    TImageExt image;
    EXPECT_TRUE(Graphics->MakeCurrent() && ReadFramePixels(context.SurfaceWidth(), context.SurfaceHeight(), image));
    return image;
  }

  // How many framebuffer pixels differ between the two frames inside the
  // rectangle given in interface pixels (client area, y down).
  static int Changed(const TImageExt& a, const TImageExt& b, const TPixelRect& r, double ratio) {
    int changed = 0;
    for (int y = DevicePixels(r.y, ratio); y < DevicePixels(r.Bottom(), ratio); ++y)
      for (int x = DevicePixels(r.x, ratio); x < DevicePixels(r.Right(), ratio); ++x) {
        const std::size_t at = static_cast<std::size_t>(y) * a.RowBytes() + 3 * static_cast<std::size_t>(x);
        changed += std::memcmp(a.Pixels() + at, b.Pixels() + at, 3) != 0;
      }
    return changed;
  }

  // How many different colours the framebuffer shows inside the rectangle
  // given in interface pixels.
  static std::size_t Colours(const TImageExt& image, const TPixelRect& r, double ratio) {
    std::set<std::uint32_t> colours;
    for (int y = DevicePixels(r.y, ratio); y < DevicePixels(r.Bottom(), ratio); ++y)
      for (int x = DevicePixels(r.x, ratio); x < DevicePixels(r.Right(), ratio); ++x) {
        const std::uint8_t* p = image.Pixels() + static_cast<std::size_t>(y) * image.RowBytes() + 3 * x;
        colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
      }
    return colours.size();
  }

  static int Area(const TPixelRect& r, double ratio) {
    return (DevicePixels(r.Right(), ratio) - DevicePixels(r.x, ratio)) *
           (DevicePixels(r.Bottom(), ratio) - DevicePixels(r.y, ratio));
  }

  static void Press(TBuildingToolLayout& tool, TPointerAction action, int x, int y, TShiftState shift) {
    TPointerEvent event;
    event.Action = action;
    event.X = x;
    event.Y = y;
    event.Shift = shift;
    tool.HandlePointer(event);
  }

  static inline std::unique_ptr<THeadlessRenderer> headless_;
  static inline std::string error_;
  TsPanels panels_;
};

TEST_F(ScaledFrameTest, TheFrameFillsTheFramebufferAndAMenuButtonIsHitWhereItIsDrawn) {
  TBuildingToolLayout tool;
  tool.BuildInterface("design", "EN");
  tool.SetFullScreen(true);
  Renderer->SetFrameClient(&tool);
  const TPixelRect view = ViewportInClient(tool.Surface());
  const TGLLayout* menu = tool.FindLayout("MainMenu");
  ASSERT_NE(menu, nullptr);
  const TGLObject* button = menu->FindElement("Dimensions");
  ASSERT_NE(button, nullptr);
  const auto bounds = button->Bounds();
  const TPixelRect onClient{view.x + static_cast<int>(menu->X) + static_cast<int>(bounds.X),
                            view.y + static_cast<int>(menu->Y) + static_cast<int>(bounds.Y),
                            static_cast<int>(bounds.W), static_cast<int>(bounds.H)};
  ASSERT_GT(onClient.w, 4);
  ASSERT_GT(onClient.h, 4);
  for (double ratio : kRatios) {
    SCOPED_TRACE("pixel ratio " + std::to_string(ratio));
    UseRatio(ratio);
    tool.OpenMenu("");
    const TImageExt shown = DeviceFrame();
    tool.ShowInterface(false);
    const TImageExt hidden = DeviceFrame();
    tool.ShowInterface(true);
    // The view reaches the framebuffer's far corner: a frame drawn in
    // interface pixels would leave the top right in the one clear colour.
    const TPixelRect topRight{kWidth * 3 / 4, view.y + 10, kWidth / 4 - 10, 100};
    EXPECT_GT(Colours(hidden, topRight, ratio), 50u);
    // The button's picture covers its rectangle, scaled.
    EXPECT_GT(Changed(shown, hidden, onClient, ratio), Area(onClient, ratio) / 2);
    // A press and release at its centre, in interface pixels, open its menu.
    const int cx = onClient.x + onClient.w / 2;
    const int cy = onClient.y + onClient.h / 2;
    Press(tool, TPointerAction::Move, cx, cy, 0);
    Press(tool, TPointerAction::Down, cx, cy, kLeftButton);
    Press(tool, TPointerAction::Up, cx, cy, 0);
    EXPECT_EQ(tool.OpenMenuItem(), "Dimensions");
    if (::testing::Test::HasFailure()) shown.SaveImage(::testing::TempDir() + "scaled-menu.png", 90);
  }
}

TEST_F(ScaledFrameTest, AHandleIsDrawnAndPickedWhereItLies) {
  // Without interface pictures: the pages leave the view to the handles.
  Panels = nullptr;
  Graphics->Frozen = 1;
  TBuildingToolLayout tool;
  TBTLController* left = nullptr;
  ASSERT_NO_FATAL_FAILURE(ShowRearWallHandle(tool, left));
  const TPixelRect view = ViewportInClient(tool.Surface());
  for (double ratio : kRatios) {
    SCOPED_TRACE("pixel ratio " + std::to_string(ratio));
    UseRatio(ratio);
    left->Visible = 0;
    const TImageExt without = DeviceFrame();
    left->Visible = 1;
    const TImageExt with = DeviceFrame();
    // The camera of that frame places the tile in interface pixels.
    TPoint2D centre;
    Renderer->Camera->ProjectPoint({left->Centre.x, 0, left->Centre.z}, centre);
    const int cx = static_cast<int>(centre.x) + view.x;
    const int cy = static_cast<int>(centre.y) + view.y;
    const TPixelRect around{cx - 6, cy - 6, 13, 13};
    EXPECT_GT(Changed(with, without, around, ratio), Area(around, ratio) / 2);
    // A press there takes the handle; the release lets it go unmoved.
    Graphics->Frozen = 1;
    Press(tool, TPointerAction::Down, cx, cy, kLeftButton);
    EXPECT_EQ(tool.handles.Active(), left);
    Press(tool, TPointerAction::Up, cx, cy, 0);
    EXPECT_EQ(tool.handles.Active(), nullptr);
    Graphics->Frozen = 0;
    if (::testing::Test::HasFailure()) with.SaveImage(::testing::TempDir() + "scaled-handle.png", 90);
  }
}

TEST_F(ScaledFrameTest, ThePreviewKeepsItsSizeInInterfacePixels) {
  TBuildingToolLayout tool;
  tool.BuildInterface("design", "EN");
  tool.SetFullScreen(true);
  Renderer->SetFrameClient(&tool);
  // The sky takes its colour from the sun of the frame before: one frame
  // first, so that every capture below starts from the same one.
  Graphics->RebuildLists = 1;
  Renderer->RenderFrame(*Graphics);
  TImageExt plain;
  for (double ratio : kRatios) {
    SCOPED_TRACE("pixel ratio " + std::to_string(ratio));
    UseRatio(ratio);
    Graphics->RebuildLists = 1;
    TImageExt preview;
    ASSERT_TRUE(CapturePreview(preview));
    EXPECT_EQ(preview.Width(), kWidth);
    EXPECT_EQ(preview.Height(), kHeight);
    // The same picture as on a plain display.
    if (ratio == 1.0) {
      plain = preview;
    } else {
      ASSERT_EQ(preview.RowBytes(), plain.RowBytes());
      EXPECT_EQ(std::memcmp(preview.Pixels(), plain.Pixels(), plain.RowBytes() * kHeight), 0);
    }
    // The frame after the capture is drawn at the display's ratio again.
    EXPECT_EQ(Graphics->PixelRatio(), ratio);
  }
}

}  // namespace
}  // namespace quintrel::testing
