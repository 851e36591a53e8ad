// The construction sequence: the layouts in their order with their pages'
// widgets, the start state with and without a start-up argument, and the
// model a file name preselects.
#include "tests/designtool/ToolTestSupport.h"

#include "designtool/ModelPreselection.h"

namespace quintrel::testing {
namespace {

// Each row expects a result from the file name alone: letter case does not matter, folder names
// are ignored, and a code at the very start of the name counts for nothing. When the name holds
// two codes, the later one decides.
TEST(ModelPreselection, CodesCountFromTheSecondCharacterExceptTheThirdSemiDetachedModel) {
  struct Case {
    const char* Argument;
    bool Chosen;
    const char* Type;
    int Model2;
    bool Model3;
  };
  const Case cases[] = {
      {"MYCARPORTP1.QUINTREL", true, "T1", 0, false},
      {"CARPORTP1.QUINTREL", false, "", 0, false},
      {"CARPORTP3.QUINTREL", true, "T1", 0, true},
      {"/home/anna/Projekty/mycarportw4.quintrel", true, "T2", 1, false},
      {"C:\\Shop\\offer-M7.quintrel", true, "T3", 0, true},
      {"offer-P2-W5.quintrel", true, "T2", 0, true},  // later rows win
      {"-M6.quintrel", false, "", 0, false},          // begins the name
      {"/shop-W3/design.quintrel", false, "", 0, false},  // folders do not count
      {"", false, "", 0, false},
      {"quintrel:W4,Width=3.5", false, "", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Argument);
    const auto chosen = PreselectModel(c.Argument);
    ASSERT_EQ(chosen.has_value(), c.Chosen);
    // The type and model bytes are compared only when a model was chosen; the ASSERT before this
    // line guards the dereference.
    if (!chosen) continue;
    EXPECT_STREQ(chosen->TypeCode, c.Type);
    EXPECT_EQ(chosen->Model2, c.Model2);
    EXPECT_EQ(chosen->Model3, c.Model3);
  }
}

// The 29 names must appear in this exact order. The stored page pointers must be the same objects
// FindLayout returns, and an unknown name gives nullptr.
TEST_F(DesignToolTest, CreatesTheTwentyNineLayoutsInTheirOrder) {
  Build();
  const char* expected[] = {"MainMenu", "PhotoMatchingMenu", "DimensionsMenu", "AddonsMenu", "ColoringMenu",
                            "Coloring", "Dimensions",        "Beams",          "RearBeams",  "Railings",
                            "Sides",    "Blinds",            "SidesParts",     "TopBeam",    "Pillar",
                            "Triangles", "Type",             "Addons",         "Roof",       "OptionsMenu",
                            "Options",  "Background",        "Time",           "Start",      "Info",
                            "Quote",    "QuoteProgress",     "Estimate",       "PhotoCorners"};
  ASSERT_EQ(tool_->layouts.Count(), 29);
  for (int i = 0; i < 29; ++i) EXPECT_EQ(tool_->layouts.Get(i)->Name, expected[i]) << "layout " << i;
  EXPECT_EQ(tool_->mainMenu, tool_->FindLayout("MainMenu"));
  EXPECT_EQ(tool_->photoMenu, tool_->FindLayout("PhotoMatchingMenu"));
  EXPECT_EQ(tool_->dimensionsPanel, tool_->FindLayout("Dimensions"));
  EXPECT_EQ(tool_->addonsPanel, tool_->FindLayout("Addons"));
  EXPECT_EQ(tool_->FindLayout("Nothing"), nullptr);
}

TEST_F(DesignToolTest, EveryPageStartsWithItsBackgroundPanel) {
  Build();
  for (int i = 0; i < tool_->layouts.Count(); ++i) {
    const TGLLayout* layout = tool_->layouts.Get(i);
    // Six layouts contain "Menu", so the remaining 23 must each begin with a panel of red 50 and
    // alpha 128.
    const bool menu = layout->Name.find("Menu") != std::string::npos;
    if (menu) continue;
    SCOPED_TRACE(layout->Name);
    const TGLObject* first = layout->Elements.Get(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Kind, TElementKind::Panel);
    EXPECT_EQ(first->Color.R, 50);
    EXPECT_EQ(first->Color.A, 128);
  }
}

// These are samples of the built widgets: the Coloring page holds sprites Color1 to Color25 with
// ColorPicker created last, and the Beams page has radios 1 to 10 but no 11.
TEST_F(DesignToolTest, PagesHoldTheirWidgetsInCreationOrder) {
  Build();
  const TGLLayout& coloring = Layout("Coloring");
  EXPECT_NE(coloring.FindSprite("Color1"), nullptr);
  EXPECT_NE(coloring.FindSprite("Color25"), nullptr);
  EXPECT_EQ(coloring.Elements.Get(coloring.Elements.Count() - 1)->Name, "ColorPicker");
  const TGLLayout& beams = Layout("Beams");
  for (int k = 1; k <= 10; ++k) EXPECT_NE(beams.FindRadioButton(std::to_string(k)), nullptr);
  EXPECT_EQ(beams.FindRadioButton("11"), nullptr);
  const TGLLayout& type = Layout("Type");
  EXPECT_FALSE(type.FindRadioButton("TP1")->Visible);
  EXPECT_TRUE(type.FindRadioButton("TP2")->Visible);
  EXPECT_TRUE(type.FindButton("NMods")->EditMarker);
  const TGLLayout& dimensions = Layout("Dimensions");
  const TGLSlider* width = dimensions.FindSlider("Width");
  // The width slider spans 2000 to 9800 with a minor tick every 100.
  EXPECT_EQ(width->Min, 2000);
  EXPECT_EQ(width->Max, 9800);
  EXPECT_EQ(width->MinorTicks, 100);
  EXPECT_EQ(Layout("Start").FindText("L14")->Y, 340);
}

// Without an argument the start panel is open, the main menu is disabled and started is 0. Accept
// sets started and helpCard to 1, closes the page and enables the menu.
TEST_F(DesignToolTest, WithoutAnArgumentTheStartPanelShowsAndTheMainMenuWaits) {
  Build();
  EXPECT_EQ(tool_->OpenMenuItem(), "Start");
  EXPECT_EQ(VisibleNames(), (std::vector<std::string>{"MainMenu", "Start"}));
  EXPECT_FALSE(tool_->mainMenu->Enabled);
  EXPECT_EQ(tool_->started, 0);
  // The main menu ignores a click while the start panel is up.
  Click("MainMenu", "Colors");
  EXPECT_EQ(tool_->OpenMenuItem(), "Start");

  EXPECT_TRUE(Click("Start", "Accept"));
  EXPECT_EQ(tool_->started, 1);
  EXPECT_EQ(tool_->helpCard, 1);
  EXPECT_EQ(tool_->OpenMenuItem(), "");
  EXPECT_TRUE(tool_->mainMenu->Enabled);
  EXPECT_EQ(VisibleNames(), (std::vector<std::string>{"MainMenu"}));
}

TEST_F(DesignToolTest, WithAnArgumentNoStartPanelAppears) {
  // Any argument, even a path containing a space, skips the start panel.
  Build("/tmp/some design.quintrel");
  EXPECT_EQ(tool_->OpenMenuItem(), "");
  EXPECT_EQ(tool_->started, 1);
  EXPECT_TRUE(tool_->mainMenu->Enabled);
}

TEST_F(DesignToolTest, StartsAsTheSemiDetachedTypeWithTheCarportsModelBytes) {
  Build();
  const TBTLShed& b = tool_->document.Shed();
  // The type change keeps Model2 as the parameter table starts it: "P2".
  EXPECT_EQ(b.TypeCode, "T1");
  EXPECT_EQ(b.Model2, 1);
  EXPECT_EQ(b.Model3, 0);
  EXPECT_TRUE(Layout("Type").FindRadioButton("TP2")->Checked);
  EXPECT_FALSE(Layout("Type").FindRadioButton("TP4")->Checked);
  // The catalog starts with 43 entries in 4 groups.
  EXPECT_EQ(tool_->document.Catalog().Count(), 43);
  EXPECT_EQ(tool_->document.Catalog().GroupCount(), 4);
}

// The preselected model also changes the pages: the Height2 slider and the Flashing button are
// hidden.
TEST_F(DesignToolTest, AFileNamePreselectsItsModel) {
  Build("/home/anna/MYCARPORTW4.QUINTREL");
  const TBTLShed& b = tool_->document.Shed();
  EXPECT_EQ(b.TypeCode, "T2");
  EXPECT_EQ(b.Model2, 1);
  EXPECT_TRUE(Layout("Type").FindRadioButton("TP4")->Checked);
  EXPECT_FALSE(Layout("Type").FindRadioButton("TP1")->Checked);
  // The pages followed the type: no wall height, no flashing colour.
  EXPECT_FALSE(Layout("Dimensions").FindSlider("Height2")->Visible);
  EXPECT_FALSE(Layout("ColoringMenu").FindButton("Flashing")->Visible);
}

}  // namespace
}  // namespace quintrel::testing
