// Drawing checked on a small offscreen frame: each element is drawn on the
// rectangle where it is hit, the knob where its value lies, captions inside
// the area measured for clicks, and the interface atlases load at their sizes.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "imaging/ImageExt.h"
#include "render/Capture.h"
#include "render/Graphics.h"
#include "render/HeadlessRenderer.h"
#include "render/Renderer.h"
#include "ui/GLLayout.h"
#include "ui/Panels.h"

namespace quintrel {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

// The extent of the pixels that differ from black; empty when none do.
struct TLitArea {
  int Left = kWidth, Top = kHeight, Right = -1, Bottom = -1;  // inclusive
  bool Empty() const { return Right < Left; }
};

class WidgetDrawingTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    headless_ = THeadlessRenderer::Create(kWidth, kHeight, error_);
    if (!headless_) return;
    panels_ = std::make_unique<TsPanels>();
    Panels = panels_.get();
  }
  static void TearDownTestSuite() {
    Panels = nullptr;
    panels_.reset();
    headless_.reset();
  }

  void SetUp() override {
    ASSERT_TRUE(headless_) << "no OpenGL context on Mesa's surfaceless EGL platform: " << error_;
    ASSERT_TRUE(Graphics->MakeCurrent());
    // The overlay pass's state: pixels with y downwards, blending, no depth.
    glViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, kWidth, kHeight, 0, -2000, 2000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }

  static TLitArea ReadLitArea() {
    TImageExt image;
    EXPECT_TRUE(ReadFramePixels(kWidth, kHeight, image));
    TLitArea area;
    for (int y = 0; y < image.Height(); ++y) {
      for (int x = 0; x < image.Width(); ++x) {
        const std::uint8_t* p = image.Pixels() + static_cast<std::size_t>(y) * image.RowBytes() + 3 * x;
        if (p[0] + p[1] + p[2] == 0) continue;
        area.Left = std::min(area.Left, x);
        area.Right = std::max(area.Right, x);
        area.Top = std::min(area.Top, y);
        area.Bottom = std::max(area.Bottom, y);
      }
    }
    return area;
  }

  // The lit pixels of one row.
  static std::pair<int, int> LitSpanOfRow(int row) {
    TImageExt image;
    EXPECT_TRUE(ReadFramePixels(kWidth, kHeight, image));
    int left = kWidth, right = -1;
    for (int x = 0; x < image.Width(); ++x) {
      const std::uint8_t* p = image.Pixels() + static_cast<std::size_t>(row) * image.RowBytes() + 3 * x;
      if (p[0] + p[1] + p[2] == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
    return {left, right};
  }

  static std::unique_ptr<TGLTexture> SolidTexture() {
    TImageExt white;
    EXPECT_TRUE(white.AllocateFilled(64, 64, 0xFFFFFF, 4));
    return MakeTexture(white, false);
  }

  inline static std::unique_ptr<THeadlessRenderer> headless_;
  inline static std::unique_ptr<TsPanels> panels_;
  inline static std::string error_;
};

// The interface atlases at their sizes, and where a picture lands, case by
// case: the lit pixels must lie on the element's Bounds() offset by its
// layout (pixels x .. x + W - 1; the hit area also counts x + W), exactly
// where the element fills its rectangle.
TEST_F(WidgetDrawingTest, AtlasesLoadAndElementsAreDrawnWhereTheyAreHit) {
  const std::unique_ptr<TGLTexture> white = SolidTexture();
  struct Case {
    const char* what;
    std::function<TGLObject*(TGLLayout&)> make;
    bool fills;  // covers its whole rectangle (else: stays inside it, centre lit)
  };
  const Case cases[] = {
      {"button picture at a pixel offset",
       [&](TGLLayout& l) { return l.AddButton("B", 12, 7, 40, 25, -4, -4, white.get()); }, true},
      {"button picture from a grid cell",
       [&](TGLLayout& l) { return l.AddButton("B", 3, 9, 16, 16, 1, 2, white.get()); }, true},
      {"sprite scaled",
       [&](TGLLayout& l) {
         TGLSprite* sprite = l.AddSprite("S", 10, 10, 0, 0, 8, 8, white.get(), 0);
         sprite->DstW = 50;
         sprite->DstH = 30;
         return sprite;
       },
       true},
      {"sprite turned", [&](TGLLayout& l) { return l.AddSprite("S", 5, 5, 0, 0, 60, 20, white.get(), 1); }, true},
      {"check box picture in its row's corner",
       [&](TGLLayout& l) {
         TGLCheckBox* box = l.AddCheckBox("D1", "", 30, 40, 300, true, 1.0, 255, 255, 255, 255);
         box->W = TGLCheckBox::kBoxSize;  // compare with the picture only
         return box;
       },
       false},
      {"radio button picture in its row's corner",
       [&](TGLLayout& l) {
         TGLRadioButton* radio = l.AddRadioButton("K1", "", 30, 40, 300, 1, true, 1.0, 255, 255, 255, 255);
         radio->W = TGLRadioButton::kButtonSize;
         return radio;
       },
       false},
      {"panel", [&](TGLLayout& l) { return l.AddPanel("Selector", 120, 80, 255, 255, 255, 255); }, false},
      {"panel smaller than its corners",
       [&](TGLLayout& l) { return l.AddPanel("Selector", 30, 20, 255, 255, 255, 255); }, false},
  };
  // (One test with the textures' loading: each test process loads them all.)
  EXPECT_EQ(Panels->PanelTexture->TexWidth, 256);
  EXPECT_EQ(Panels->PanelTexture->TexHeight, 256);  // the opacity half taken off
  EXPECT_NE(Panels->PanelTexture->TexName, 0u);
  for (int slot = 0; slot < kPanelsTextureCount; ++slot) EXPECT_NE(Panels->Textures[slot]->TexName, 0u) << slot;
  EXPECT_EQ(Panels->Textures[kPanelsTitle]->TexWidth, 1024);
  EXPECT_EQ(Panels->Textures[kPanelsFullTitle]->TexHeight, 128);
  EXPECT_EQ(Renderer->TitleTexture, Panels->Textures[kPanelsTitle]);
  EXPECT_EQ(Renderer->FullTitleTexture, Panels->Textures[kPanelsFullTitle]);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    glClear(GL_COLOR_BUFFER_BIT);
    TGLLayout layout("L");
    layout.X = 20.7;  // routing and drawing both use 20
    layout.Y = 11;
    TGLObject* element = c.make(layout);
    TRect r = element->Bounds().Offset(20, 11);
    if (element->Kind == TElementKind::RadioButton) r.H = TGLRadioButton::kButtonSize;
    if (element->Kind == TElementKind::CheckBox) r.H = TGLCheckBox::kBoxSize;
    layout.Draw();
    const TLitArea lit = ReadLitArea();
    ASSERT_FALSE(lit.Empty());
    if (c.fills) {
      EXPECT_EQ(lit.Left, r.X);
      EXPECT_EQ(lit.Top, r.Y);
      EXPECT_EQ(lit.Right, r.X + r.W - 1);
      EXPECT_EQ(lit.Bottom, r.Y + r.H - 1);
    } else {
      EXPECT_GE(lit.Left, r.X);
      EXPECT_GE(lit.Top, r.Y);
      EXPECT_LE(lit.Right, r.X + r.W - 1);
      EXPECT_LE(lit.Bottom, r.Y + r.H - 1);
      const auto [left, right] = LitSpanOfRow(r.Y + r.H / 2);
      EXPECT_LE(left, r.X + r.W / 2);
      EXPECT_GE(right, r.X + r.W / 2);
    }
  }
}

TEST_F(WidgetDrawingTest, PressesLandOnWhatIsDrawn) {
  // A button: its drawn corners are hits, the pixels beside them are not.
  const std::unique_ptr<TGLTexture> white = SolidTexture();
  TGLLayout menu("Menu");
  menu.X = 30.6;
  menu.Y = 20;
  TGLButton* button = menu.AddButton("B", 12, 7, 40, 25, -4, -4, white.get());
  menu.Draw();
  const TLitArea lit = ReadLitArea();
  EXPECT_TRUE(menu.MouseDown(lit.Left, lit.Top, kLeftButton));
  EXPECT_TRUE(button->Pressed);
  EXPECT_TRUE(menu.MouseDown(lit.Right, lit.Bottom, kLeftButton));
  EXPECT_FALSE(menu.MouseDown(lit.Left - 1, lit.Top, kLeftButton));
  EXPECT_FALSE(menu.MouseDown(lit.Left, lit.Top - 1, kLeftButton));

  // A button without picture (an invisible hot area) draws nothing.
  glClear(GL_COLOR_BUFFER_BIT);
  TGLLayout start("Start");
  start.AddButton("CloseStart", 10, 10, 100, 50, 0, 0, nullptr);
  start.Draw();
  EXPECT_TRUE(ReadLitArea().Empty());

  // The knob: pressing on its drawn centre gives back its value. Above the
  // track (no ticks) only the knob is drawn.
  glClear(GL_COLOR_BUFFER_BIT);
  TGLLayout dimensions("Dimensions");
  dimensions.X = 10;
  dimensions.Y = 30;
  TGLSlider* slider = dimensions.AddSlider("Width", 10, 10, 120, 30, 2000, 8000, 10, 6500, 255, 255, 255, 255);
  dimensions.Draw();
  const int cy = 30 + 10 + 15;
  const auto [left, right] = LitSpanOfRow(cy - 5);
  ASSERT_LE(left, right) << "no knob drawn";
  dimensions.MouseDown((left + right + 1) / 2, cy, kLeftButton);
  EXPECT_NEAR(slider->Value, 6500, 2 * 6000 / 120);

  // A link: drawn inside the area measured for its clicks (its shadow 2
  // pixels right and down), and a press on the drawn text reaches it.
  glClear(GL_COLOR_BUFFER_BIT);
  TGLLayout info("Info");
  info.X = 4;
  info.Y = 8;
  int clicks = 0;
  TGLText* link =
      info.AddLink("L13", "FreeImage", 10, 20, 0.7, 255, 255, 255, 255, [&](TGLText*, int, int) { ++clicks; });
  info.Draw();
  double width = 0, height = 0;
  MeasureText(*Renderer->Fonts[0], "FreeImage", width, height);
  EXPECT_NEAR(link->TextWidth, width * 0.7 * 0.5, 1.0);
  EXPECT_NEAR(link->TextHeight, height * 0.7 * 0.5, 1.0);
  const TLitArea text = ReadLitArea();
  ASSERT_FALSE(text.Empty());
  EXPECT_GE(text.Left, 14);
  EXPECT_GE(text.Top, 28);
  EXPECT_LE(text.Right, 14 + link->TextWidth + 2);
  EXPECT_LE(text.Bottom, 28 + link->TextHeight + 2);
  info.MouseDown((text.Left + text.Right) / 2, (text.Top + text.Bottom) / 2, kLeftButton);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace quintrel
