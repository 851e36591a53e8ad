// The design tool as the renderer's frame client on an offscreen surface:
// the whole window in the full-window layout, and the preview capture that
// leaves the menus closed.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "designtool/DesignTool.h"
#include "designtool/Diagnostics.h"
#include "designtool/WindowChrome.h"
#include "render/Capture.h"
#include "render/Engine.h"
#include "render/FrameStats.h"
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

// Ctrl+Shift+K: the frame statistics laid over the view, measured from the
// frames themselves.
TEST_F(FrameTest, TheDiagnosticsOverlayShowsWhatTheFramesMeasured) {
  LoadTranslationTables();
  TsPanels panels;
  Panels = &panels;
  ASSERT_NE(Engine, nullptr);
  TImageExt plain, diagnosed;
  std::vector<std::string> lines;
  bool read = false;
  {
    TBuildingToolLayout tool;
    tool.BuildInterface("design", "EN");
    tool.SetFullScreen(true);
    Renderer->SetFrameClient(&tool);
    const int framesBefore = FrameStats().FrameCount();
    Graphics->RebuildLists = 1;
    Renderer->RenderFrame(*Graphics);
    Graphics->RebuildLists = 0;
    Renderer->RenderFrame(*Graphics);
    read = Graphics->MakeCurrent() && ReadFramePixels(kWidth, kHeight, plain);
    Engine->Diagnostics = 1;
    Renderer->RenderFrame(*Graphics);
    read = read && Graphics->MakeCurrent() && ReadFramePixels(kWidth, kHeight, diagnosed);
    const TFrameStats& stats = FrameStats();
    EXPECT_EQ(stats.FrameCount(), framesBefore + 3);
    EXPECT_GE(stats.FramesPerSecond(), 1);
    EXPECT_GT(stats.LastFrameMs(), 0);
    EXPECT_GT(stats.MeanFrameMs(), 0);
    EXPECT_GT(stats.LastRebuildMs(), 0);
    EXPECT_GT(tool.document.Shed().RegenerationSeconds, 0);
    // The carport's solids, each with faces of its own.
    EXPECT_GT(stats.Solids(), 20u);
    EXPECT_GT(stats.Faces(), stats.Solids() * 4);
    EXPECT_FALSE(stats.GLRenderer.empty());
    EXPECT_FALSE(stats.GLVersion.empty());
    // A rebuild that finds its lists kept counts the same.
    const std::size_t solids = stats.Solids(), faces = stats.Faces();
    Graphics->RebuildLists = 1;
    Renderer->RenderFrame(*Graphics);
    Graphics->RebuildLists = 0;
    EXPECT_EQ(stats.Solids(), solids);
    EXPECT_EQ(stats.Faces(), faces);
    lines = DiagnosticsLines(stats, tool.document.Shed().RegenerationSeconds);
    Engine->Diagnostics = 0;
    Renderer->SetFrameClient(nullptr);
    SetInterfaceLanguage("PL");
  }
  Panels = nullptr;
  ASSERT_TRUE(read);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0].rfind("Frames per second: ", 0), 0u) << lines[0];
  EXPECT_NE(lines[1].find(" ms, mean "), std::string::npos) << lines[1];
  EXPECT_NE(lines[4].find("Solids: "), std::string::npos) << lines[4];
  // The overlay at the top left of the view darkens it and carries text.
  const TPixelRect box{150, 66 + 45, 200, 100};
  EXPECT_NE(Brightness(diagnosed, box), Brightness(plain, box));
  if (::testing::Test::HasFailure()) diagnosed.SaveImage(::testing::TempDir() + "diagnostics.png", 90);
}

// The overlay's captions are words of the interface language.
TEST(Diagnostics, CaptionsAreTranslated) {
  LoadTranslationTables();
  TFrameStats stats;
  stats.FrameDrawn(10.0, 0.004);
  stats.FrameDrawn(10.03, 0.006);
  stats.GLRenderer = "llvmpipe";
  stats.GLVersion = "4.5 (Compatibility Profile) Mesa";
  const struct {
    const char* Language;
    const char* First;
    const char* Solids;
  } cases[] = {{"PL", "Klatki na sekund\xEA: 2", "Bry\xB3y: 0, \x8C" "ciany: 0"},
               {"EN", "Frames per second: 2", "Solids: 0, Faces: 0"},
               {"DE", "Bilder pro Sekunde: 2", "K\xF6rper: 0, Fl\xE4" "chen: 0"},
               {"FR", "Images par seconde: 2", "Solides: 0, Faces: 0"}};
  for (const auto& c : cases) {
    SetInterfaceLanguage(c.Language);
    const std::vector<std::string> lines = DiagnosticsLines(stats, 0.0125);
    ASSERT_EQ(lines.size(), 7u) << c.Language;
    EXPECT_EQ(lines[0], c.First);
    EXPECT_EQ(lines[4], c.Solids);
    EXPECT_NE(lines[1].find("6.0 ms"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("5.0 ms"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("12.5 ms"), std::string::npos) << lines[2];
    EXPECT_EQ(lines[5], "OpenGL: llvmpipe");
    EXPECT_EQ(lines[6], "OpenGL 4.5 (Compatibility Profile) Mesa");
    for (const std::string& line : lines) EXPECT_EQ(line.find("???"), std::string::npos) << line;
  }
  SetInterfaceLanguage("PL");
}

// Frame rate and mean time over the recent frames, on a fake clock.
TEST(Diagnostics, FrameRateCountsTheLastSecond) {
  TFrameStats stats;
  for (int i = 0; i < 100; ++i) stats.FrameDrawn(i * 0.030, 0.010 + (i % 2) * 0.010);
  EXPECT_EQ(stats.FramesPerSecond(), 34);  // 2.97 s: the frames after 1.97 s
  EXPECT_NEAR(stats.MeanFrameMs(), 15.0, 1e-9);
  EXPECT_NEAR(stats.LastFrameMs(), 20.0, 1e-9);
  // Idle for a while, then one frame: that one alone.
  stats.FrameDrawn(10.0, 0.002);
  EXPECT_EQ(stats.FramesPerSecond(), 1);
}

}  // namespace
}  // namespace quintrel::testing
