// The interface textures: loading order, the two current-atlas slots and the
// language switch, checked with a loader that needs no OpenGL context.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/GLLayout.h"
#include "ui/Panels.h"

namespace quintrel {
namespace {

// Loader that logs each resource name and returns a texture whose TexName is its 1-based place in
// that log, so a slot's texture shows which resource filled it.
struct TRecordingLoader {
  std::vector<std::string> loaded;
  TsPanels::LoadFn Fn() {
    // The lambda captures this, so the TRecordingLoader must outlive every call of the returned
    // function.
    return [this](std::string_view resource) {
      loaded.emplace_back(resource);
      auto texture = std::make_unique<TGLTexture>();
      texture->TexName = static_cast<unsigned>(loaded.size());  // tells the records apart
      return texture;
    };
  }
};

// The constructor loads twelve resources in this order. PanelTexture is the first (TexName 1), and
// before any language is chosen the two current-atlas slots alias slots 3 and 7.
TEST(PanelsTest, LoadsEveryPictureOnceInOrder) {
  TRecordingLoader loader;
  TsPanels panels(loader.Fn());
  EXPECT_EQ(loader.loaded, (std::vector<std::string>{"PNLA", "TITLE", "FULLTITLE", "TEXTURESPL", "TEXTURESEN",
                                                     "TEXTURESDE", "TEXTURESFR", "TEXTURES2PL", "TEXTURES2EN",
                                                     "TEXTURES2DE", "TEXTURES2FR", "TEXTURESNEWICONS"}));
  EXPECT_EQ(panels.PanelTexture->TexName, 1u);
  for (int slot = 0; slot < kPanelsTextureCount; ++slot) EXPECT_NE(panels.Textures[slot], nullptr) << slot;
  EXPECT_EQ(panels.Textures[kPanelsCurrentAtlas], panels.Textures[3]);
  EXPECT_EQ(panels.Textures[kPanelsCurrentSecondAtlas], panels.Textures[7]);
}

TEST(PanelsTest, SelectLanguageSwapsBothCurrentAtlases) {
  TRecordingLoader loader;
  TsPanels panels(loader.Fn());
  struct Case {
    int code;
    bool changed;
    int atlas, second;
  };
  // Codes 1..4 select slots 3..6 and 7..10 together; for example 3 gives 5 and 9. Codes 0 and 5
  // return false and keep the previous pair, here those of code 3.
  for (const Case& c : {Case{3, true, 5, 9}, Case{0, false, 5, 9}, Case{5, false, 5, 9}, Case{4, true, 6, 10},
                        Case{2, true, 4, 8}, Case{1, true, 3, 7}}) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(panels.SelectLanguage(c.code), c.changed);
    EXPECT_EQ(panels.Textures[kPanelsCurrentAtlas], panels.Textures[c.atlas]);
    EXPECT_EQ(panels.Textures[kPanelsCurrentSecondAtlas], panels.Textures[c.second]);
  }
}

// A loader returning null still leaves every slot holding a texture, with TexName 0, so code using
// the slots finds no null pointer.
TEST(PanelsTest, ALoaderThatGivesNothingStillFillsEverySlot) {
  TsPanels panels([](std::string_view) { return std::unique_ptr<TGLTexture>(); });
  ASSERT_NE(panels.PanelTexture, nullptr);
  for (int slot = 0; slot < kPanelsTextureCount; ++slot) {
    ASSERT_NE(panels.Textures[slot], nullptr) << slot;
    EXPECT_EQ(panels.Textures[slot]->TexName, 0u);
  }
}

// The slider copies the current atlas from the global Panels when it is built, so the test
// installs its own TsPanels and restores the previous one at the end. Language 2 puts slot 4 in
// place; the later switch and SetTexture leave the knob on slot 4.
TEST(PanelsTest, SlidersTakeTheCurrentAtlasAtConstruction) {
  TRecordingLoader loader;
  TsPanels panels(loader.Fn());
  TsPanels* previous = Panels;
  Panels = &panels;
  panels.SelectLanguage(2);
  TGLLayout layout("Dimensions");
  TGLSlider* slider = layout.AddSlider("Width", 0, 0, 100, 20, 0, 10, 1, 0, 255, 255, 255, 255);
  panels.SelectLanguage(1);
  // Re-skinning the layout leaves the knob where it was: sliders are no buttons.
  layout.SetTexture(panels.Textures[kPanelsCurrentAtlas]);
  EXPECT_EQ(slider->KnobTexture, panels.Textures[4]);
  Panels = previous;
}

}  // namespace
}  // namespace quintrel
