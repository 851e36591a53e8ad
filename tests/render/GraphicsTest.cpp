// Binding the drawing surface, and the view values it keeps.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "core/Messages.h"
#include "render/Graphics.h"
#include "render/OffscreenContext.h"

namespace quintrel {
namespace {

TEST(GraphicsTest, StartsWithItsDocumentedValuesAndNeedsNoContextToGo) {
  // The object is on the heap so that the test can destroy it explicitly with reset.
  auto g = std::make_unique<TGraphics>();
  EXPECT_EQ(g->Created, 0);
  EXPECT_EQ(g->PanoramaMode, 1);
  EXPECT_EQ(g->GroundKind, 1);
  EXPECT_EQ(g->AppActive, 1);
  EXPECT_EQ(g->ShowPavement, 1);
  EXPECT_DOUBLE_EQ(g->Rig->EyeHeight, 3.1);
  EXPECT_DOUBLE_EQ(g->Rig->Angle, -55.0);
  EXPECT_DOUBLE_EQ(g->TargetY, 1.0);
  EXPECT_DOUBLE_EQ(g->Distance, 8.0);
  // These are the framed layout's fixed view sizes, the same as UpdateViewSize gives without full
  // window.
  EXPECT_EQ(g->ViewWidth, 796);
  EXPECT_EQ(g->ViewHeight, 408);
  g.reset();  // never bound: frees the rig, no OpenGL call
}

TEST(GraphicsTest, ViewSizeFollowsTheLayout) {
  TGraphics g;
  g.Width = 1000;
  g.Height = 700;
  g.UpdateViewSize();
  EXPECT_EQ(g.ViewWidth, 796);  // framed: fixed whatever the surface
  EXPECT_EQ(g.ViewHeight, 408);
  g.FullWindow = 1;
  g.UpdateViewSize();
  EXPECT_EQ(g.ViewWidth, 1000);
  // Full window spans the whole width and is 85 rows shorter than the surface: 700 - 85 = 615.
  EXPECT_EQ(g.ViewHeight, 615);
}

TEST(GraphicsTest, ViewValuesGoBothWays) {
  TViewState view;
  view.PanoramaMode = 0;
  view.GroundKind = 2;
  view.RigAngle = 12.5;
  view.EyeHeight = 2.25;
  view.Distance = 14;
  view.PanX = 0.5;
  view.PanY = -0.25;
  view.ShowPavement = 0;
  view.FullWindow = 1;  // a design link may ask for it
  TGraphics g;
  // ApplyView copies the values into the graphics object and its rig; StoreView writes them all
  // back, FullWindow included.
  g.ApplyView(view);
  EXPECT_EQ(g.GroundKind, 2);
  EXPECT_DOUBLE_EQ(g.Rig->Angle, 12.5);
  TViewState back;
  g.StoreView(back);
  EXPECT_EQ(back.PanoramaMode, 0);
  EXPECT_EQ(back.GroundKind, 2);
  EXPECT_DOUBLE_EQ(back.RigAngle, 12.5);
  EXPECT_DOUBLE_EQ(back.EyeHeight, 2.25);
  EXPECT_DOUBLE_EQ(back.Distance, 14);
  EXPECT_DOUBLE_EQ(back.PanX, 0.5);
  EXPECT_DOUBLE_EQ(back.PanY, -0.25);
  EXPECT_EQ(back.ShowPavement, 0);
  EXPECT_EQ(back.FullWindow, 1);
}

TEST(GraphicsTest, BindsOnceAndRefusesASecondContext) {
  std::string error;
  auto context = TOffscreenContext::Create(32, 24, error);
  ASSERT_TRUE(context) << "no OpenGL context on Mesa's surfaceless EGL platform: " << error;
  TGraphics g;
  // CreateContext takes ownership of the context and compiles the display lists, which get two
  // distinct non-zero ids.
  ASSERT_TRUE(g.CreateContext(std::move(context), 32, 24));
  EXPECT_EQ(g.Created, 1);
  EXPECT_EQ(g.Width, 32);
  EXPECT_NE(g.SceneList, 0u);
  EXPECT_NE(g.BackgroundList, g.SceneList);
  // The ground shadow flattens every point onto y = 0.
  const TMatrix4f& m = PlanarShadowMatrix;
  const float x = 1, y = 2, z = 3;
  const float w = m[3] * x + m[7] * y + m[11] * z + m[15];
  EXPECT_NEAR((m[1] * x + m[5] * y + m[9] * z + m[13]) / w, 0, 1e-5);

  const unsigned sceneList = g.SceneList;
  auto second = TOffscreenContext::Create(16, 16, error);
  ASSERT_TRUE(second) << error;
  // A second bind is refused and leaves the first surface's size, its lists and its context
  // usable.
  EXPECT_FALSE(g.CreateContext(std::move(second), 16, 16));
  EXPECT_EQ(g.Width, 32);
  EXPECT_EQ(g.SceneList, sceneList);
  EXPECT_TRUE(g.MakeCurrent());
}

TEST(GraphicsTest, MissingWindowIsReported) {
  MessageCapture messages;
  TGraphics g;
  // A null window fails the bind, leaves Created at 0 and reports exactly one message.
  EXPECT_FALSE(g.CreateContext(nullptr, 850, 468));
  EXPECT_EQ(g.Created, 0);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0], "Blad tworzenia okna!");
}

}  // namespace
}  // namespace quintrel
