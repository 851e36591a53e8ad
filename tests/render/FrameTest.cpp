// Frames drawn on the offscreen context: the order in which the layers
// above are called, the re-entry guard, the display lists, the inactive
// application, the night sky and a texture that did not load.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/render/RenderFixture.h"

namespace quintrel {
namespace {

// Records each call; the scene is one red square facing the camera at the
// point looked at.
class RecordingClient : public TFrameClient {
 public:
  void DrawChrome(TGraphics&) override { Calls.push_back("DrawChrome"); }
  void DrawPickGeometry(TGraphics&) override { Calls.push_back("DrawPickGeometry"); }
  void DrawPhotoPreview(TGraphics&) override {
    Calls.push_back("DrawPhotoPreview");
    // The viewport in force at this call is kept so the viewport test can compare it with the
    // layout's view size.
    glGetIntegerv(GL_VIEWPORT, Viewport);
  }
  void UpdateSunlight(TGraphics&) override { Calls.push_back("UpdateSunlight"); }
  void DrawScene(TGraphics&) override {
    Calls.push_back("DrawScene");
    const TCamera& camera = *Renderer->Camera;
    // The 1 by 1 square is centred on the camera's target and spanned by its Right and Up vectors,
    // so it faces the camera and covers the view's middle.
    const TPoint3D c = camera.Target, r = camera.Right * 0.5, u = camera.Up * 0.5;
    // Texturing and lighting are off, so the square reads back as pure red with green 0, which
    // later checks rely on.
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    glColor4d(1, 0, 0, 1);
    glBegin(GL_QUADS);
    for (const TPoint3D& p : {c - r - u, c + r - u, c + r + u, c - r + u}) glVertex3d(p.x, p.y, p.z);
    glEnd();
  }
  void DrawRailings(TGraphics&) override { Calls.push_back("DrawRailings"); }
  void DrawSecondGeometry(TGraphics&) override { Calls.push_back("DrawSecondGeometry"); }
  void DrawBuildingOverlays(TGraphics&) override { Calls.push_back("DrawBuildingOverlays"); }
  void DrawOverlays(TGraphics& g) override {
    Calls.push_back("DrawOverlays");
    // This is read inside a frame to show that the guard is raised while the layers are drawn.
    InFrameDuringOverlays = TRenderer::InFrame();
    // Asking for a frame from within a frame exercises the re-entry guard.
    if (Reenter) Renderer->RenderFrame(g);
  }
  bool BuildingSize(double& width, double& length) const override {
    width = 3;
    length = 5;
    return true;
  }

  std::vector<std::string> Calls;
  GLint Viewport[4] = {};
  bool Reenter = false;
  bool InFrameDuringOverlays = false;
};

class FrameTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    if (Renderer) Renderer->SetFrameClient(&client_);
  }

  // The middle of the 3D viewport in a read-back picture.
  static RenderFixture::Rgb ViewCentre(const TImageExt& image) {
    // Adding kViewTop turns a row of the 3D view into a row of the whole read-back picture.
    return Pixel(image, kWidth / 2, kViewTop + Graphics->ViewHeight / 2);
  }

  RecordingClient client_;
};

TEST_F(FrameTest, LayersAboveAreCalledInTheFrameOrder) {
  DrawAndRead();
  const std::vector<std::string> expected = {"DrawChrome",         "DrawPickGeometry",   "DrawPhotoPreview",
                                             "UpdateSunlight",     "DrawScene",          "DrawRailings",
                                             "DrawSecondGeometry", "DrawBuildingOverlays", "DrawOverlays"};
  EXPECT_EQ(client_.Calls, expected);
  // After a frame has compiled the lists, RebuildLists is back at 0.
  EXPECT_EQ(Graphics->RebuildLists, 0);
}

TEST_F(FrameTest, ListsAreCompiledOnlyWhenAskedAndReplayedOtherwise) {
  const RenderFixture::Rgb first = ViewCentre(DrawAndRead());
  client_.Calls.clear();
  const RenderFixture::Rgb again = ViewCentre(DrawAndRead());
  // Pick geometry, scene, railings and second geometry are compiled into lists, so without
  // RebuildLists their callbacks are not called again and the lists are replayed instead.
  const std::vector<std::string> perFrame = {"DrawChrome", "DrawPhotoPreview", "UpdateSunlight",
                                             "DrawBuildingOverlays", "DrawOverlays"};
  EXPECT_EQ(client_.Calls, perFrame);
  EXPECT_EQ(first.R, 255);
  EXPECT_EQ(again.R, 255);  // the compiled scene is replayed
  EXPECT_EQ(again.G, 0);
}

TEST_F(FrameTest, ViewportStaysInTheFrameWhateverTheSurface) {
  struct Case {
    int fullWindow, width, height;
    GLint x, y, w, h;
  };
  // The framed layout keeps a 796 by 408 viewport at (26, 21) whatever the surface. Full window
  // spans the width from y 19 and is 85 rows shorter than the surface: 700 - 85 = 615, and 150 -
  // 85 = 65 for the fixture.
  const Case cases[] = {{0, 850, 500, 26, 21, 796, 408}, {0, 1000, 700, 26, 21, 796, 408},
                        {1, 1000, 700, 0, 19, 1000, 615}, {1, kWidth, kHeight, 0, 19, kWidth, kHeight - 85}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fullWindow << " " << c.width << "x" << c.height);
    // UpdateViewSize has to follow each size change, because RenderFrame uses the stored view
    // size.
    Graphics->FullWindow = static_cast<std::uint8_t>(c.fullWindow);
    Graphics->Width = c.width;
    Graphics->Height = c.height;
    Graphics->UpdateViewSize();
    Renderer->RenderFrame(*Graphics);
    EXPECT_EQ(client_.Viewport[0], c.x);
    EXPECT_EQ(client_.Viewport[1], c.y);
    EXPECT_EQ(client_.Viewport[2], c.w);
    EXPECT_EQ(client_.Viewport[3], c.h);
  }
}

TEST_F(FrameTest, InactiveApplicationGreysTheFrameAndLeavesTheCarportOut) {
  const TImageExt active = DrawAndRead();
  EXPECT_EQ(ViewCentre(active).G, 0);
  // With the application inactive the red square is absent, so the view's middle shows ground or
  // sky.
  Graphics->AppActive = 0;
  const TImageExt inactive = DrawAndRead();
  EXPECT_GT(ViewCentre(inactive).G, 0);  // ground or sky, not the red square
  // The header picture is drawn at 0.8 of its colours.
  const RenderFixture::Rgb bright = Pixel(active, 150, 30), grey = Pixel(inactive, 150, 30);
  // The tolerance of 3 absorbs rounding of 8-bit channels scaled by 0.8.
  EXPECT_NEAR(grey.B, bright.B * 0.8, 3);
  EXPECT_NEAR(grey.G, bright.G * 0.8, 3);
  // Setting AppActive back brings the scene back on the next frame.
  Graphics->AppActive = 1;
  EXPECT_EQ(ViewCentre(DrawAndRead()).G, 0);
}

TEST_F(FrameTest, FrameRequestedDuringAFrameIsDropped) {
  client_.Reenter = true;
  DrawAndRead();
  EXPECT_TRUE(client_.InFrameDuringOverlays);
  // A single DrawChrome means the nested RenderFrame drew nothing, and InFrame is false again once
  // the outer frame ends.
  EXPECT_EQ(std::count(client_.Calls.begin(), client_.Calls.end(), "DrawChrome"), 1);
  EXPECT_FALSE(TRenderer::InFrame());
  // The guard is down again: the next frame is drawn.
  client_.Reenter = false;
  client_.Calls.clear();
  DrawAndRead();
  EXPECT_FALSE(client_.Calls.empty());
}

TEST_F(FrameTest, FrozenOrClosingDrawsNothing) {
  // Frozen and Closing each stop the frame before any client call, so RebuildLists keeps the 1
  // that SetUp set.
  Graphics->Frozen = 1;
  Renderer->RenderFrame(*Graphics);
  Graphics->Frozen = 0;
  Graphics->Closing = 1;
  Renderer->RenderFrame(*Graphics);
  EXPECT_TRUE(client_.Calls.empty());
  EXPECT_EQ(Graphics->RebuildLists, 1);
}

// The sky just above the horizon: the eye level with the point looked at.
RenderFixture::Rgb SkyAboveHorizon(TBackColor backColor) {
  Graphics->BackColor = backColor;
  Graphics->PanoramaMode = 0;
  // An eye height of 0 puts the eye level with the target, so the horizon falls at the view's
  // middle row; the sample is 3 rows above it, where 66 is kViewTop.
  Graphics->Rig->EyeHeight = 0;
  // The lists are compiled again so the frame uses the new background colour and eye height.
  Graphics->RebuildLists = 1;
  // Without a client, only the renderer's own sky and ground are drawn.
  Renderer->SetFrameClient(nullptr);
  const TImageExt image = RenderFixture::DrawAndRead();
  return RenderFixture::Pixel(image, 10, 66 + Graphics->ViewHeight / 2 - 3);
}

TEST_F(FrameTest, NightSkyIsBlackAndDaySkyLight) {
  const RenderFixture::Rgb night = SkyAboveHorizon({0, 0, 0});
  // Night is black apart from a little blue; day is light in every channel.
  EXPECT_LT(night.R, 40);
  EXPECT_LT(night.G, 40);
  EXPECT_LT(night.B, 60);
  const RenderFixture::Rgb day = SkyAboveHorizon({255, 255, 255});
  EXPECT_GT(day.R, 150);
  EXPECT_GT(day.G, 150);
  EXPECT_GT(day.B, 150);
}

TEST_F(FrameTest, MissingGroundTextureDrawsTheGroundUntextured) {
  Renderer->SetFrameClient(nullptr);
  Graphics->Rig->EyeHeight = 8;  // looking down: the view's bottom is ground
  const int groundRow = kViewTop + Graphics->ViewHeight - 4;
  const RenderFixture::Rgb grass = Pixel(DrawAndRead(), kWidth / 2, groundRow);
  EXPECT_GT(grass.G, grass.R + 15) << "grass is green";

  // An empty TGLTexture takes the grass slot in place of the loaded one, and the lists are rebuilt
  // so the ground is compiled with it.
  auto& slot = Renderer->Textures[static_cast<std::size_t>(SceneTexture::Grass)];
  std::unique_ptr<TGLTexture> grassTexture = std::move(slot);
  slot = std::make_unique<TGLTexture>();  // as a picture that did not decode leaves it
  Graphics->RebuildLists = 1;
  const RenderFixture::Rgb plain = Pixel(DrawAndRead(), kWidth / 2, groundRow);
  // The loaded texture is put back at once because the renderer is shared by every test in the
  // suite.
  slot = std::move(grassTexture);
  // Untextured ground is a light grey: near-equal channels, each above 100.
  EXPECT_NEAR(plain.R, plain.G, 3);
  EXPECT_NEAR(plain.G, plain.B, 3);
  EXPECT_GT(plain.R, 100);
}

}  // namespace
}  // namespace quintrel
