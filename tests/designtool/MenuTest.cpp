// The menu model: main-menu buttons open and close their menus, pages
// switch inside a menu, the visible list never holds a layout twice, and
// the menus follow the building when its type or fields change.
#include <functional>

#include "designtool/WindowChrome.h"
#include "model/RailingManager.h"
#include "tests/designtool/ToolTestSupport.h"

namespace quintrel::testing {
namespace {

// Each menu test starts from the design file, so the start panel has already been accepted when
// the test begins and the main menu takes clicks from the first step.
class MenuTest : public DesignToolTest {
 protected:
  void SetUp() override {
    Build("design.quintrel");  // no start panel
  }
};

// The selected state of a main-menu button follows the open menu. Clicking a second item swaps
// menus without closing in between, and clicking the open item again leaves only MainMenu visible.
TEST_F(MenuTest, AMainMenuButtonOpensItsMenuAndASecondClickClosesIt) {
  EXPECT_TRUE(Click("MainMenu", "Colors"));
  EXPECT_EQ(tool_->OpenMenuItem(), "Colors");
  EXPECT_EQ(VisibleNames(), (std::vector<std::string>{"MainMenu", "ColoringMenu", "Coloring"}));
  EXPECT_TRUE(tool_->mainMenu->FindButton("Colors")->Selected);

  Click("MainMenu", "Roof");  // another menu in one click
  EXPECT_EQ(VisibleNames(), (std::vector<std::string>{"MainMenu", "Roof"}));
  EXPECT_FALSE(tool_->mainMenu->FindButton("Colors")->Selected);

  // A second click on the item that is already open closes its menu rather than reopening it, so
  // OpenMenuItem becomes empty.
  Click("MainMenu", "Roof");
  EXPECT_EQ(tool_->OpenMenuItem(), "");
  EXPECT_EQ(VisibleNames(), (std::vector<std::string>{"MainMenu"}));
}

// Each main-menu item is listed with the layouts OpenMenu leaves visible, in the order
// VisibleNames reports them. Walls has no menu, so opening it leaves the bare main menu.
TEST_F(MenuTest, EveryTopLevelMenuShowsItsLayouts) {
  const struct {
    const char* Item;
    std::vector<std::string> Visible;
  } cases[] = {
      {"Type", {"MainMenu", "Type"}},
      {"Dimensions", {"MainMenu", "DimensionsMenu", "Dimensions"}},
      {"Addons", {"MainMenu", "Addons", "AddonsMenu"}},
      {"Options", {"MainMenu", "OptionsMenu", "Background"}},
      {"Quote", {"MainMenu", "Quote", "Estimate"}},
      {"Info", {"MainMenu", "Info"}},
      {"Walls", {"MainMenu"}},  // an item no menu has
  };
  // The cases run one after another on the same tool, each opening over what the previous case
  // left open, so every expected list also shows that the earlier menu's layouts were hidden.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Item);
    tool_->OpenMenu(c.Item);
    EXPECT_EQ(VisibleNames(), c.Visible);
  }
}

// These calls show layouts that are already on screen. The list must come out the same as after
// OpenMenu alone, with no layout appended twice.
TEST_F(MenuTest, OpeningDimensionsTwiceKeepsEachLayoutOnce) {
  tool_->OpenMenu("Dimensions");
  tool_->RefreshMainMenu();
  tool_->ShowLayout("Dimensions");
  EXPECT_EQ(VisibleNames(), (std::vector<std::string>{"MainMenu", "DimensionsMenu", "Dimensions"}));
}

// A page button replaces only the page under its menu; the menu layout stays visible and the
// pressed button becomes selected.
TEST_F(MenuTest, PageButtonsSwitchThePagesOfTheirMenu) {
  tool_->OpenMenu("Dimensions");
  Click("DimensionsMenu", "BeamsDim");
  EXPECT_EQ(VisibleNames(), (std::vector<std::string>{"MainMenu", "DimensionsMenu", "Beams"}));
  EXPECT_TRUE(Layout("DimensionsMenu").FindButton("BeamsDim")->Selected);
  // The post page looks at the posts from the front.
  EXPECT_DOUBLE_EQ(graphics_.Distance, 7.0);
  EXPECT_DOUBLE_EQ(graphics_.Rig->Angle, 0.0);

  Click("DimensionsMenu", "RearBeamsDim");
  EXPECT_EQ(VisibleNames(), (std::vector<std::string>{"MainMenu", "DimensionsMenu", "RearBeams"}));

  // Add-on pages also record which add-on panel is open, and OpenAddOnPanel reports it.
  tool_->OpenMenu("Addons");
  Click("AddonsMenu", "AddonsBlinds");
  EXPECT_EQ(VisibleNames(), (std::vector<std::string>{"MainMenu", "AddonsMenu", "Blinds"}));
  EXPECT_EQ(tool_->OpenAddOnPanel(), TAddOnPanel::Blinds);

  tool_->OpenMenu("Options");
  Click("OptionsMenu", "Time");
  EXPECT_EQ(VisibleNames(), (std::vector<std::string>{"MainMenu", "OptionsMenu", "Time"}));
}

// An 8 m shed with four entered posts is regenerated so that the rear post PRR1 exists. The post
// is then switched on from the rear page, which makes it the last chosen slot.
TEST_F(MenuTest, AMenuOpenedAnewForgetsTheRearPostChosenLast) {
  TBTLShed& shed = tool_->document.Shed();
  shed.Length = 8.0;
  shed.EnterPostCount(4);
  tool_->ApplyChange(TChange::MainStructure);
  tool_->OpenMenu("Dimensions");
  Click("DimensionsMenu", "RearBeamsDim");
  ASSERT_TRUE(shed.AddOns->SwitchNamed("PRR1", TAddOnPanel::RearBeamsDim));
  ASSERT_NE(shed.AddOns->LastSlot(), nullptr);
  // Opening another menu clears the last chosen slot, both its pointer and its name. The slot's
  // Active flag is not touched.
  tool_->OpenMenu("Colors");
  EXPECT_EQ(shed.AddOns->LastSlot(), nullptr);
  EXPECT_EQ(shed.AddOns->LastSlotName(), "");
  // The post stays switched on.
  ASSERT_NE(shed.AddOns->FindSlot("PRR1"), nullptr);
  EXPECT_EQ(shed.AddOns->FindSlot("PRR1")->Active, 1);
}

// ToggleMenu opens a closed item and closes an open one. ShowBlindsPage goes straight to the
// Blinds page under AddonsMenu.
TEST_F(MenuTest, ActionsToggleTheirMenus) {
  tool_->ToggleMenu("Colors");
  EXPECT_EQ(tool_->OpenMenuItem(), "Colors");
  tool_->ToggleMenu("Colors");
  EXPECT_EQ(tool_->OpenMenuItem(), "");
  tool_->ShowBlindsPage();
  EXPECT_EQ(VisibleNames(), (std::vector<std::string>{"MainMenu", "AddonsMenu", "Blinds"}));
}

// Reopening Start disables the main menu. Any action that opens another menu has to enable it
// again, and the Colors click below depends on that.
TEST_F(MenuTest, AnActionOpeningAMenuOverTheStartPanelLeavesTheMainMenuUsable) {
  tool_->OpenMenu("Start");
  EXPECT_FALSE(tool_->mainMenu->Enabled);
  tool_->ToggleMenu("Dimensions");
  EXPECT_TRUE(tool_->mainMenu->Enabled);
  EXPECT_TRUE(Click("MainMenu", "Colors"));
  EXPECT_EQ(tool_->OpenMenuItem(), "Colors");
}

// Photo matching replaces the main menu and the open menu with the photo layouts. Accept ends
// matching and brings back the menu that was open before, here Colors.
TEST_F(MenuTest, PhotoMatchingShowsOnlyThePhotoMenu) {
  tool_->OpenMenu("Colors");
  tool_->SetPhotoMatching(true);
  EXPECT_EQ(VisibleNames(), (std::vector<std::string>{"PhotoMatchingMenu", "PhotoCorners"}));
  Click("PhotoMatchingMenu", "Accept");
  EXPECT_EQ(tool_->document.Photos.photoMatching, 0);
  EXPECT_EQ(VisibleNames(), (std::vector<std::string>{"MainMenu", "ColoringMenu", "Coloring"}));
}

// The info panel is opened by the toggle, shut by the toggle, and then opened again and closed
// from its own CloseStart button.
TEST_F(MenuTest, TheInformationIconOpensAndClosesItsPanel) {
  tool_->ToggleInfoPanel();
  EXPECT_EQ(tool_->OpenMenuItem(), "Info");
  tool_->ToggleInfoPanel();
  EXPECT_EQ(tool_->OpenMenuItem(), "");
  tool_->ToggleInfoPanel();
  Click("Info", "CloseStart");
  EXPECT_EQ(tool_->OpenMenuItem(), "");
}

// Clicking Quote asks the host for the customer form, which is the last call the host records. A1
// holds a placeholder caption until RefreshQuotePanel copies the form's name and email into A1 and
// A2.
TEST_F(MenuTest, QuoteOpensTheCustomerFormAndShowsItsData) {
  Click("MainMenu", "Quote");
  EXPECT_EQ(host_.Calls.back(), "customer form");
  EXPECT_EQ(Layout("Quote").FindText("A1")->Caption, "[kliknij i wype\xB3nij dane]");
  tool_->document.QuoteForm.Name = "Anna";
  tool_->document.QuoteForm.Email = "anna@example.com";
  tool_->RefreshQuotePanel();
  EXPECT_EQ(Layout("Quote").FindText("A1")->Caption, "Anna");
  EXPECT_EQ(Layout("Quote").FindText("A2")->Caption, "anna@example.com");
}

// Choosing TP4 writes type T2 with the second, arched variant. It also hides the controls that
// type does not use on the roof, dimensions, add-ons and colouring menus.
TEST_F(MenuTest, ChoosingAModelBringsEveryPageInLine) {
  tool_->OpenMenu("Type");
  ASSERT_TRUE(Click("Type", "TP4"));
  const TBTLShed& b = tool_->document.Shed();
  EXPECT_EQ(b.TypeCode, "T2");
  EXPECT_EQ(b.Model2, 1);
  EXPECT_EQ(b.Arched, 1);
  EXPECT_TRUE(Layout("Type").FindRadioButton("TP4")->Checked);

  const TGLLayout& roof = Layout("Roof");
  EXPECT_FALSE(roof.FindRadioButton("K3")->Visible);
  EXPECT_TRUE(roof.FindRadioButton("K1")->Visible);
  EXPECT_TRUE(roof.FindRadioButton("K2")->Visible);
  EXPECT_TRUE(roof.FindRadioButton("K1")->Checked);
  const TGLLayout& dimensions = Layout("Dimensions");
  EXPECT_FALSE(dimensions.FindSlider("Height2")->Visible);
  // With no wall height slider beside it, the front height slider widens to 475 and its label
  // moves to x 345.
  EXPECT_EQ(dimensions.FindSlider("Height")->W, 475);
  EXPECT_EQ(dimensions.FindText("HLabel")->X, 345);
  const TGLLayout& addons = Layout("Addons");
  EXPECT_FALSE(addons.FindCheckBox("D1")->Visible);
  EXPECT_TRUE(addons.FindCheckBox("D4")->Visible);
  EXPECT_FALSE(Layout("ColoringMenu").FindButton("Flashing")->Visible);

  // And back to a semi-detached model: the wall height returns.
  Click("Type", "TP7");
  // TP7 is a T1 model. Its wall height slider returns, so the front height slider shrinks back to
  // 220 and the roof offers K3 and M4 again.
  EXPECT_EQ(b.TypeCode, "T1");
  EXPECT_EQ(b.Model3, 1);
  EXPECT_TRUE(dimensions.FindSlider("Height2")->Visible);
  EXPECT_EQ(dimensions.FindSlider("Height")->W, 220);
  EXPECT_TRUE(roof.FindRadioButton("K3")->Visible);
  EXPECT_TRUE(roof.FindRadioButton("M4")->Visible);
  EXPECT_FALSE(roof.FindRadioButton("M3")->Visible);
}

// An open colour page for an item the new type lacks moves to RoofTop when the type changes.
TEST_F(MenuTest, AFlashingColourPageFallsBackToTheRoofWhenTheTypeHasNoFlashing) {
  tool_->OpenMenu("Colors");
  Click("ColoringMenu", "Flashing");
  EXPECT_EQ(Layout("Coloring").ActiveItem, "Flashing");
  tool_->OpenMenu("Type");
  Click("Type", "TP4");
  EXPECT_EQ(Layout("Coloring").ActiveItem, "RoofTop");
}

// SyncControls writes the shed's fields straight into the controls. The counting callbacks
// installed here show that no OnClick or OnChange runs during the sync.
TEST_F(MenuTest, SynchronisingSetsControlsWithoutRunningTheirCallbacks) {
  TBTLShed& b = tool_->document.Shed();
  b.Covering = 4;
  b.Guttering = 1;
  b.Width = 4.205;
  int calls = 0;
  Layout("Roof").FindRadioButton("M4")->OnClick = [&](TGLRadioButton*) { ++calls; };
  Layout("Dimensions").FindSlider("Width")->OnChange = [&](TGLSlider*) { ++calls; };
  tool_->SyncControls();
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(Layout("Roof").FindRadioButton("M4")->Checked);
  EXPECT_FALSE(Layout("Roof").FindRadioButton("M1")->Checked);
  EXPECT_TRUE(Layout("Addons").FindCheckBox("D2")->Checked);
  // The slider holds millimetres, so 4.205 m gives 4205. The label shows whole centimetres, 420,
  // with the half centimetre dropped.
  EXPECT_EQ(Layout("Dimensions").FindSlider("Width")->Value, 4205);
  EXPECT_EQ(Layout("Dimensions").FindText("WLabel")->Caption, "420 cm");
}

// Counts the photo dialogs the tool asks for; the customer cancels each.
class TPhotoDialogHost : public TRecordingHost {
 public:
  // Returning false reports a cancelled dialog, so each call only raises the count.
  bool ChoosePhotoFile(const std::string&, const std::string&, std::string&) override {
    ++PhotoDialogs;
    return false;
  }
  int PhotoDialogs = 0;
};

// Started without a design: the start panel holds the main menu until the
// customer leaves it, by its button or by anything that opens another menu.
class StartPanelTest : public DesignToolTest {
 protected:
  // A press and release on a window control, given in client pixels.
  void ClickChrome(TChromeControl control) {
    // Aims at the centre of the control's rectangle and converts that point from client pixels
    // into the tool's pointer coordinates before pressing.
    const TPixelRect r = ChromeRect(control, tool_->Surface());
    int x = r.x + r.w / 2, y = r.y + r.h / 2;
    tool_->ConvertPointer(x, y);
    tool_->PointerDown(x, y, kLeftButton);
    tool_->PointerUp(x, y, 0);
  }
  TPhotoDialogHost photoHost_;
};

// Each way out runs on a tool rebuilt without a design, so no case can leave the panel already
// accepted for the next one.
TEST_F(StartPanelTest, EveryWayOutOfTheStartPanelAcceptsIt) {
  struct {
    const char* Way;
    std::function<void()> Leave;
    const char* MenuAfter;
  } cases[] = {
      {"Accept", [this] { Click("Start", "Accept"); }, ""},
      {"information icon", [this] { ClickChrome(TChromeControl::Info); }, "Info"},
      {"F5", [this] { tool_->ToggleMenu("Colors"); }, "Colors"},
      {"F6", [this] { tool_->ToggleMenu("Dimensions"); }, "Dimensions"},
      {"blinds action", [this] { tool_->ShowBlindsPage(); }, "Addons"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Way);
    // The counter is reset and the tool rebuilt with the counting host before each case.
    photoHost_.PhotoDialogs = 0;
    tool_.reset();
    Build("", false, &photoHost_);
    ASSERT_EQ(tool_->OpenMenuItem(), "Start");
    // Before: "Match photo" (F2 too) does nothing and no name is drawn.
    tool_->AddPhoto();
    EXPECT_EQ(photoHost_.PhotoDialogs, 0);
    // While the panel holds the main menu, started stays 0 and AddPhoto never reaches the host.
    EXPECT_EQ(tool_->started, 0);

    // After leaving the panel, started is 1, the main menu is enabled, helpCard is 1, and AddPhoto
    // now opens the dialog exactly once.
    c.Leave();
    EXPECT_EQ(tool_->OpenMenuItem(), c.MenuAfter);
    EXPECT_EQ(tool_->started, 1);
    EXPECT_TRUE(tool_->mainMenu->Enabled);
    EXPECT_EQ(tool_->helpCard, 1);
    tool_->AddPhoto();
    EXPECT_EQ(photoHost_.PhotoDialogs, 1);
    // The main menu's own buttons work again.
    EXPECT_TRUE(Click("MainMenu", "Roof"));
    EXPECT_EQ(tool_->OpenMenuItem(), "Roof");
  }
}

// Without a way out, neither RefreshMainMenu nor reopening Start counts as acceptance.
TEST_F(StartPanelTest, TheStartPanelItselfAcceptsNothing) {
  Build("", false, &photoHost_);
  // Refreshing the menu while the panel stays open, or reopening it, keeps
  // the customer out.
  tool_->RefreshMainMenu();
  tool_->OpenMenu("Start");
  EXPECT_EQ(tool_->started, 0);
  EXPECT_FALSE(tool_->mainMenu->Enabled);
  EXPECT_EQ(tool_->helpCard, 0);
  // A menu opened later does not unfold the card the customer folded.
  tool_->ToggleMenu("Colors");
  tool_->helpCard = 0;
  tool_->ToggleMenu("Colors");
  tool_->OpenMenu("Start");
  tool_->OpenMenu("");
  EXPECT_EQ(tool_->helpCard, 0);
}

}  // namespace
}  // namespace quintrel::testing
