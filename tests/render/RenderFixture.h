// A drawing surface for the tests that need OpenGL: the renderer's
// singletons on an offscreen context, made once per test suite. Without a
// context every such test fails and says why.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "imaging/ImageExt.h"
#include "render/Graphics.h"
#include "render/HeadlessRenderer.h"
#include "render/Capture.h"
#include "render/Renderer.h"

namespace quintrel {

class RenderFixture : public ::testing::Test {
 protected:
  // Full-window layout: the 3D viewport is rows kViewTop .. kViewTop +
  // ViewHeight - 1 of a read-back picture.
  static constexpr int kWidth = 200;
  static constexpr int kHeight = 150;
  static constexpr int kViewTop = 66;

  static void SetUpTestSuite() { headless_ = THeadlessRenderer::Create(kWidth, kHeight, error_); }
  static void TearDownTestSuite() { headless_.reset(); }

  void SetUp() override {
    ASSERT_TRUE(headless_) << "no OpenGL context on Mesa's surfaceless EGL platform: " << error_;
    TGraphics& g = *Graphics;
    g.Frozen = 0;
    g.Closing = 0;
    g.AppActive = 1;
    g.FullWindow = 1;
    g.Width = kWidth;
    g.Height = kHeight;
    g.UpdateViewSize();
    g.BackColor = {255, 255, 255};
    g.PanoramaMode = 1;
    g.GroundKind = 1;
    g.ShowPavement = 1;
    g.GroundAngle = 0;
    g.Rig->Angle = -48.697;
    g.Rig->EyeHeight = 4.6;
    g.Distance = 7.89;
    g.TargetY = 1;
    g.TargetZ = 0;
    g.PanX = 0;
    g.PanY = 0;
    g.RebuildLists = 1;
  }

  void TearDown() override {
    if (Renderer) Renderer->SetFrameClient(nullptr);
  }


 public:
  // Draws one frame and reads the whole surface back.
  static TImageExt DrawAndRead() {
    Renderer->RenderFrame(*Graphics);
    TImageExt image;
    EXPECT_TRUE(Graphics->MakeCurrent());
    EXPECT_TRUE(ReadFramePixels(Graphics->Width, Graphics->Height, image));
    return image;
  }

  struct Rgb {
    int R, G, B;
  };
  static Rgb Pixel(const TImageExt& image, int x, int y) {
    const std::uint8_t* p = image.Pixels() + static_cast<std::size_t>(y) * image.RowBytes() + 3 * x;
    return {p[0], p[1], p[2]};
  }


 protected:
  inline static std::unique_ptr<THeadlessRenderer> headless_;
  inline static std::string error_;
};

}  // namespace quintrel
