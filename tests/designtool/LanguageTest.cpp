// Switching the interface language: captions from their Polish sources,
// the button atlases of the re-skinned menus, positions and scales that
// differ by language, colour names and the time texts.
#include "designtool/WindowChrome.h"
#include "tests/designtool/ToolTestSupport.h"
#include "ui/Panels.h"

namespace quintrel::testing {
namespace {

class LanguageTest : public DesignToolTest {
 protected:
  void SetUp() override {
    LoadTranslationTables();
    // Atlas records without pictures: enough to see which one a button has.
    panels_ = std::make_unique<TsPanels>([](std::string_view) { return std::make_unique<TGLTexture>(); });
    Panels = panels_.get();
    Build("design.quintrel");
  }
  void TearDown() override {
    DesignToolTest::TearDown();
    Panels = nullptr;
    panels_.reset();
  }

  std::string Caption(const char* layout, const char* name) {
    const TGLLayout& page = Layout(layout);
    if (const TGLText* text = page.FindText(name)) return text->Caption;
    if (const TGLCheckBox* box = page.FindCheckBox(name)) return box->Caption;
    if (const TGLRadioButton* radio = page.FindRadioButton(name)) return radio->Caption;
    ADD_FAILURE() << "no caption " << name;
    return {};
  }

  std::unique_ptr<TsPanels> panels_;
};

TEST_F(LanguageTest, CaptionsFollowTheLanguage) {
  tool_->ApplyLanguage(3);
  EXPECT_EQ(tool_->language, 3);
  EXPECT_EQ(Caption("Type", "P4"), "Anzahl der Module");
  EXPECT_EQ(Caption("Type", "TP4"), "Modell W4");
  EXPECT_EQ(Caption("Coloring", "DESC"), "");
  EXPECT_EQ(Caption("Coloring", "DESC1"), "Klicken Sie auf ein Farbmuster,");
  EXPECT_EQ(Caption("Coloring", "DESC2"), "um die Farbe des Elements zu \xE4ndern."); // um die Farbe des Elements zu ändern.
  EXPECT_EQ(Layout("Start").FindText("L14")->Y, 350);

  tool_->ApplyLanguage(2);
  EXPECT_EQ(Caption("Type", "P4"), "Number of modules");
  EXPECT_EQ(Caption("Coloring", "DESC"), "Click a sample to change the colour of the part");
  EXPECT_EQ(Caption("Coloring", "DESC1"), "");

  tool_->ApplyLanguage(1);
  EXPECT_EQ(Caption("Type", "P4"), "Ilo\x9C\xE6 modu\xB3\xF3w");  // no colon, unlike the construction
  EXPECT_EQ(Caption("Type", "P1"), "Przy\x9C" "cienne:");
  EXPECT_EQ(Caption("Coloring", "DESC"), "Kliknij na pr\xF3" "bce aby zmieni\xE6 kolor elementu");
  EXPECT_EQ(Caption("Coloring", "DESC2"), "");
}

TEST_F(LanguageTest, FrenchMovesThePostCountControls) {
  const TGLLayout& beams = Layout("Beams");
  tool_->ApplyLanguage(4);
  EXPECT_EQ(beams.FindCheckBox("CntColumnAuto")->X, 478);
  EXPECT_EQ(beams.FindText("CntColumnValueLabel")->X, 360);
  EXPECT_EQ(beams.FindButton("CntColumnValue")->X, 350);
  EXPECT_EQ(Layout("Start").FindText("L14")->X, 20);
  tool_->ApplyLanguage(2);
  EXPECT_EQ(beams.FindCheckBox("CntColumnAuto")->X, 398);
  EXPECT_EQ(beams.FindButton("CntColumnValue")->X, 230);
  EXPECT_EQ(Layout("Start").FindText("L14")->X, 55);
}

TEST_F(LanguageTest, OnlyTheMenusWithWordsOnTheirButtonsChangeAtlas) {
  tool_->ApplyLanguage(2);
  TGLTexture* english = Panels->Textures[4];
  EXPECT_EQ(Panels->Textures[kPanelsCurrentAtlas], english);
  EXPECT_EQ(tool_->mainMenu->FindButton("Type")->Texture, english);
  EXPECT_EQ(Layout("Start").FindButton("Accept")->Texture, english);
  EXPECT_EQ(Layout("DimensionsMenu").FindButton("RearBeamsDim")->Texture, Panels->Textures[8]);
  EXPECT_EQ(Layout("ColoringMenu").FindButton("Sides")->Texture, Panels->Textures[8]);
  EXPECT_EQ(Layout("AddonsMenu").FindButton("AddonsBlinds")->Texture, Panels->Textures[kPanelsIcons]);
  // The options menu's wordless buttons keep the atlas they were made with.
  EXPECT_EQ(Layout("OptionsMenu").FindButton("Time")->Texture, Panels->Textures[3]);
}

TEST_F(LanguageTest, ColourNamesAndTimeTextsFollow) {
  tool_->ApplyLanguage(2);
  const TBTLColor* white = tool_->document.Catalog().FindColor("Bia\xB3y");
  ASSERT_NE(white, nullptr);
  EXPECT_EQ(white->Name, "White");
  EXPECT_EQ(white->Label, "Bia\xB3y");
  EXPECT_EQ(Caption("Time", "TimeValue"), "12:00");
  EXPECT_EQ(Caption("Time", "DateValue"), "2015-07-01");
  tool_->ApplyLanguage(1);
  EXPECT_EQ(white->Name, "Bia\xB3y");
}

// The front height's caption is larger for the freestanding and modular
// types, whose row has no wall height beside it; a language switch keeps
// that size (French a little smaller).
TEST_F(LanguageTest, TheFrontHeightCaptionKeepsTheSizeOfItsType) {
  const struct {
    const char* Model;  // the radio on "Type"
    double Scale[4];    // Polish, English, German, French
  } cases[] = {{"TP3", {1.3, 1.3, 1.3, 1.1}},
               {"TP5", {1.3, 1.3, 1.3, 1.1}},
               {"TP1", {1.0, 1.0, 1.0, 0.85}},
               {"TP9", {1.3, 1.3, 1.3, 1.1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Model);
    TGLRadioButton* model = Layout("Type").FindRadioButton(c.Model);
    model->OnClick(model);
    // Either order: the type chosen in a language, or the language chosen
    // for a type.
    for (int language : {2, 3, 4, 1, 4, 3}) {
      tool_->ApplyLanguage(language);
      EXPECT_DOUBLE_EQ(Layout("Dimensions").FindText("DimHeight")->Scale, c.Scale[language - 1])
          << language << " " << tool_->document.Shed().TypeCode;
    }
  }
}

TEST_F(LanguageTest, AFlagClickSwitchesTheLanguage) {
  const TSurface s = tool_->Surface();
  const TPixelRect flag = ChromeRect(TChromeControl::FlagGerman, s);
  TPointerEvent press;
  press.Action = TPointerAction::Down;
  press.X = flag.x + 10;
  press.Y = flag.y + 10;
  press.Shift = kLeftButton;
  tool_->HandlePointer(press);
  EXPECT_EQ(tool_->language, 3);
  EXPECT_EQ(InterfaceLanguage(), "DE");
  EXPECT_EQ(tool_->document.Shed().BillboardLanguage, "DE");
}

}  // namespace
}  // namespace quintrel::testing
