// The add-on pages: the switches of the whole carport with their ties, the
// railing designs, the slat angle, the wing width, the triangle infill, and
// slots switched on the model with the page that offers them.
#include <string>

#include "designtool/ToolPages.h"
#include "model/RailingManager.h"
#include "storage/Project.h"
#include "tests/designtool/ToolTestSupport.h"
#include "tests/storage/TempDir.h"

namespace quintrel::testing {
namespace {

// Each element whose Name matches exactly adds 1, because the bool comparison converts to 0 or 1,
// so an empty element list gives 0.
int CountNamed(const TBTLGeometry& geometry, const std::string& name) {
  int count = 0;
  for (int i = 0; i < geometry.Elements.Count(); ++i) count += geometry.Elements.Get(i)->Name == name;
  return count;
}

// The fixture builds the tool with a file name as start-up argument, so the start panel is skipped
// and every test begins on a started tool.
class AddonPagesTest : public DesignToolTest {
 protected:
  void SetUp() override { Build("design.quintrel"); }

  // The Addons menu must be opened first so that its item can be clicked; an ASSERT failure here
  // ends only this helper, and the calling test goes on.
  void OpenPage(const char* item) {
    tool_->OpenMenu("Addons");
    ASSERT_TRUE(Click("AddonsMenu", item));
  }

  TBTLShed& Shed() { return tool_->document.Shed(); }
  // Both accessors go through the tool's document on every call, so a test reads the shed and its
  // add-on manager as they are after each change.
  TBTLRailingManager& AddOns() { return *tool_->document.Shed().AddOns; }
};

// Each Addons item opens one add-on panel, and the common page has none; leaving for another menu
// (Colors) also resets the panel to None.
TEST_F(AddonPagesTest, EachPageOffersTheSlotsOfItsKind) {
  const struct {
    const char* Item;
    TAddOnPanel Panel;
  } cases[] = {{"AddonsCommon", TAddOnPanel::None},           {"AddonsRailings", TAddOnPanel::Railings},
               {"AddonsSides", TAddOnPanel::Sides},           {"AddonsBlinds", TAddOnPanel::Blinds},
               {"AddonsSidesParts", TAddOnPanel::SidesParts}, {"AddonsTopBeam", TAddOnPanel::TopBeam},
               {"AddonsPillar", TAddOnPanel::Pillar},         {"AddonsTriangles", TAddOnPanel::Triangles}};
  // Pages are opened one after another without closing, so each row also checks that the new page
  // replaces the panel of the one before.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Item);
    OpenPage(c.Item);
    EXPECT_EQ(tool_->OpenAddOnPanel(), c.Panel);
  }
  tool_->OpenMenu("Colors");
  EXPECT_EQ(tool_->OpenAddOnPanel(), TAddOnPanel::None);
}

// The slot must survive a regeneration after a width change: it stays switched on, keeps its
// Railing code and gets rebuilt geometry.
TEST_F(AddonPagesTest, ARailingSwitchedOnTheModelStaysAfterTheWidthChanges) {
  OpenPage("AddonsRailings");
  const TBTLRailing* gap = AddOns().FindSlot("FH1_0");
  ASSERT_NE(gap, nullptr);
  // A click on the ground inside the gap's pick area.
  ASSERT_TRUE(AddOns().Click({gap->X, gap->Z}, tool_->OpenAddOnPanel()));
  ASSERT_EQ(AddOns().FindSlot("FH1_0")->Active, 1);

  tool_->OpenMenu("Dimensions");
  ASSERT_TRUE(Click("Dimensions", "BWidth"));
  ASSERT_EQ(tool_->valueEntry.Requester(), "BWidth");
  // The entry takes centimetres: "500" becomes Width 5.0 metres.
  ASSERT_TRUE(tool_->valueEntry.AcceptValue("500"));
  EXPECT_DOUBLE_EQ(Shed().Width, 5.0);
  const TBTLRailing* after = AddOns().FindSlot("FH1_0");
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->Active, 1);
  EXPECT_EQ(after->Code, TAddOnCode::Railing);
  // A non-empty element list shows that the railing was rebuilt for the new width and not dropped.
  EXPECT_GT(after->Geometry.Elements.Count(), 0);
}

// A click on an active slot from another page changes its code and keeps it on. A second click
// from the same page switches it off. The common page's click returns false.
TEST_F(AddonPagesTest, AnotherPageReplacesTheAddOnAndItsOwnSwitchesItOff) {
  OpenPage("AddonsRailings");
  const TBTLRailing* gap = AddOns().FindSlot("FH1_0");
  ASSERT_NE(gap, nullptr);
  const TPoint2D at{gap->X, gap->Z};
  AddOns().Click(at, tool_->OpenAddOnPanel());
  OpenPage("AddonsSides");
  AddOns().Click(at, tool_->OpenAddOnPanel());
  EXPECT_EQ(AddOns().FindSlot("FH1_0")->Code, TAddOnCode::SideWall);
  EXPECT_EQ(AddOns().FindSlot("FH1_0")->Active, 1);
  AddOns().Click(at, tool_->OpenAddOnPanel());
  EXPECT_EQ(AddOns().FindSlot("FH1_0")->Active, 0);
  // The common page switches nothing on the model.
  OpenPage("AddonsCommon");
  EXPECT_FALSE(AddOns().Click(at, tool_->OpenAddOnPanel()));
  EXPECT_EQ(AddOns().FindSlot("FH1_0")->Active, 0);
}

// The pictures do not map to styles in their order: W1 gives 2, W2 gives 1 and W3 gives 3. Only
// style 2 yields elements named CR1.
TEST_F(AddonPagesTest, EachRailingPictureChoosesItsDesign) {
  OpenPage("AddonsRailings");
  ASSERT_TRUE(AddOns().SwitchNamed("FH1_0", TAddOnPanel::Railings));
  const struct {
    const char* Picture;
    int Style;
    bool Crosses;  // the second design has X-crosses, the others none
  } cases[] = {{"W1", 2, true}, {"W2", 1, false}, {"W3", 3, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Picture);
    EXPECT_TRUE(Click("Railings", c.Picture));
    EXPECT_EQ(AddOns().RailingStyle(), c.Style);
    EXPECT_EQ(CountNamed(AddOns().FindSlot("FH1_0")->Geometry, "CR1") > 0, c.Crosses);
    // A regeneration keeps the highlight.
    tool_->ApplyChange(TChange::MainStructure);
    // The chosen picture shows SrcY 35 with alpha 255, and every other picture shows 140 with
    // alpha 150, also after ApplyChange.
    for (const char* other : {"W1", "W2", "W3"}) {
      const TGLSprite* sprite = Layout("Railings").FindSprite(other);
      const bool chosen = std::string(other) == c.Picture;
      EXPECT_EQ(sprite->SrcY, chosen ? 35 : 140) << other;
      EXPECT_EQ(sprite->Color.A, chosen ? 255 : 150) << other;
    }
  }
}

// Steps are 10 pixels wide, and the bar moves 10 pixels per step from 362. Offset 55 gives step 5,
// bar X 412 and angle 5*90/11, about 40.9. Offsets 0 and 9 both give step 0. Offset 122 lies past
// the end and is held at step 11, X 472 and 90 degrees.
TEST_F(AddonPagesTest, TheBlindsScaleChoosesTheSlatAngleInElevenSteps) {
  OpenPage("AddonsBlinds");
  TGLLayout& page = Layout("Blinds");
  const TGLSprite* scale = page.FindSprite("BlindsBarBgnd");
  const TGLSprite* bar = page.FindSprite("BlindsBar");
  const struct {
    int Offset;  // pixels right of the scale's left edge
    int BarX;
    double Angle;
  } cases[] = {{0, 362, 0.0},    {9, 362, 0.0},   {10, 372, 90.0 / 11}, {55, 412, 5 * 90.0 / 11},
               {110, 472, 90.0}, {122, 472, 90.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Offset);
    // These are screen coordinates: the page offset plus the scale's position plus the case's
    // offset, 5 pixels down inside the scale.
    const int x = page.OffsetX() + scale->X + c.Offset;
    const int y = page.OffsetY() + scale->Y + 5;
    EXPECT_TRUE(tool_->PointerDown(x, y, kLeftButton));
    tool_->PointerUp(x, y, 0);
    EXPECT_EQ(bar->X, c.BarX);
    EXPECT_DOUBLE_EQ(AddOns().BlindsAngle, c.Angle);
  }
  // A value from elsewhere (a project) leaves the bar where it is.
  AddOns().BlindsAngle = 0;
  // A regeneration alone does not move the bar, so it stays at 472 from the last click.
  tool_->ApplyChange(TChange::MainStructure);
  EXPECT_EQ(bar->X, 472);
}

// This needs type T1. D2 writes Guttering together with both sides, and D1 writes PostsByWall
// together with every WallPost entry. D3 toggles WallFlashing on and off again, and its box
// follows.
TEST_F(AddonPagesTest, TheCommonSwitchesWriteTheirFlagsWithTheirTies) {
  OpenPage("AddonsCommon");
  ASSERT_EQ(Shed().TypeCode, "T1");
  TGLLayout& page = Layout("Addons");

  EXPECT_TRUE(Click("Addons", "D2"));
  EXPECT_EQ(Shed().Guttering, 1);
  EXPECT_EQ(Shed().GutterLeft, 1);
  EXPECT_EQ(Shed().GutterRight, 1);
  EXPECT_TRUE(page.FindCheckBox("D2")->Checked);

  EXPECT_TRUE(Click("Addons", "D1"));
  EXPECT_EQ(Shed().PostsByWall, 1);
  for (int i = 0; i < TBTLBuilding::ArrayCount; ++i) EXPECT_EQ(Shed().WallPost[i], 1) << i;

  EXPECT_TRUE(Click("Addons", "D3"));
  EXPECT_EQ(Shed().WallFlashing, 1);
  EXPECT_TRUE(Click("Addons", "D3"));
  EXPECT_EQ(Shed().WallFlashing, 0);
  EXPECT_FALSE(page.FindCheckBox("D3")->Checked);
}

TEST_F(AddonPagesTest, OneSideGutterOffClearsTheGutterFlagButKeepsTheOtherSide) {
  // The type change must be applied before the page is opened, so that the separate side boxes D4
  // and D5 are visible.
  Shed().SetType("T2", true, false);
  tool_->ApplyChange(TChange::MainStructure);
  OpenPage("AddonsCommon");
  TGLLayout& page = Layout("Addons");
  ASSERT_TRUE(page.FindCheckBox("D4")->Visible);
  EXPECT_TRUE(Click("Addons", "D4"));
  EXPECT_TRUE(Click("Addons", "D5"));
  EXPECT_EQ(Shed().Guttering, 1);
  // With both sides on, Guttering is 1. Switching the left side off clears Guttering while the
  // right side and its box stay on.
  EXPECT_TRUE(Click("Addons", "D4"));  // left off
  EXPECT_EQ(Shed().GutterLeft, 0);
  EXPECT_EQ(Shed().GutterRight, 1);
  EXPECT_EQ(Shed().Guttering, 0);
  EXPECT_TRUE(page.FindCheckBox("D5")->Checked);
  EXPECT_FALSE(page.FindCheckBox("D4")->Checked);
}

// The test starts from whatever value the shed holds, so one click must invert both the flag and
// its box.
TEST_F(AddonPagesTest, MovableBlindsFollowTheirBox) {
  OpenPage("AddonsBlinds");
  const bool before = Shed().MobileBlinds != 0;
  EXPECT_TRUE(Click("Blinds", "MobileBlinds"));
  EXPECT_EQ(Shed().MobileBlinds != 0, !before);
  EXPECT_EQ(Layout("Blinds").FindCheckBox("MobileBlinds")->Checked, !before);
}

// A project saved with other blinds than the tool shows: opening it brings
// the box and the bar in line, and folds the help card.
TEST_F(AddonPagesTest, AnOpenedProjectShowsItsBlindsAndFoldsTheHelpCard) {
  const TempDir dir;
  const std::string path = dir.File("blinds.quintrel");
  struct {
    std::uint8_t Mobile;
    double Angle;
    int BarX;
  } cases[] = {{0, 90.0, 472}, {1, 0.0, 362}, {0, 5 * 90.0 / 11, 412}, {1, 44.0, 412}};  // between two steps: the nearer
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Angle);
    Shed().MobileBlinds = c.Mobile;
    AddOns().BlindsAngle = c.Angle;
    ASSERT_TRUE(SaveProject(path, tool_->SyncedDocument()));
    // The tool shows something else meanwhile.
    Shed().MobileBlinds = !c.Mobile;
    AddOns().BlindsAngle = 45;
    SetCheckedIn(&Layout("Blinds"), "MobileBlinds", !c.Mobile);
    Layout("Blinds").FindSprite("BlindsBar")->X = 400;
    tool_->helpCard = 2;

    ASSERT_TRUE(OpenProject(path, tool_->SyncedDocument()));
    // OpenProject only fills the document; DesignReplaced brings the box, the bar and the help
    // card in line with it.
    tool_->DesignReplaced();
    EXPECT_EQ(Shed().MobileBlinds, c.Mobile);
    EXPECT_EQ(Layout("Blinds").FindCheckBox("MobileBlinds")->Checked, c.Mobile != 0);
    EXPECT_EQ(Layout("Blinds").FindSprite("BlindsBar")->X, c.BarX);
    EXPECT_EQ(tool_->helpCard, kHelpCardFolded);
  }
}

TEST_F(AddonPagesTest, TheWingLabelFollowsTheCarportsWingWidth) {
  // From the start, not only once the slider was first dragged.
  EXPECT_EQ(Layout("SidesParts").FindText("WingWidthLabel")->Caption, "110cm");
  // The label is the width in metres times 100 with "cm": 1.75 becomes "175cm", and the slider
  // value becomes 175.
  Shed().WingWidth = 1.75;
  tool_->ApplyChange(TChange::MainStructure);
  EXPECT_EQ(Layout("SidesParts").FindText("WingWidthLabel")->Caption, "175cm");
  EXPECT_EQ(Layout("SidesParts").FindSlider("WingWidth")->Value, 175);
}

// Name serves as a marker: a regeneration sets it to CarportName(). OnChange updates the label and
// WingWidth (250 becomes 2.5) without regenerating, and OnRelease regenerates.
TEST_F(AddonPagesTest, TheWingWidthRegeneratesOnlyOnRelease) {
  TGLSlider* wing = Layout("SidesParts").FindSlider("WingWidth");
  Shed().Name = "not regenerated";
  wing->Value = 250;
  wing->OnChange(wing);
  EXPECT_EQ(Layout("SidesParts").FindText("WingWidthLabel")->Caption, "250cm");
  EXPECT_DOUBLE_EQ(Shed().WingWidth, 2.5);
  EXPECT_EQ(Shed().Name, "not regenerated");
  wing->OnRelease(wing);
  EXPECT_DOUBLE_EQ(Shed().WingWidth, 2.5);
  EXPECT_EQ(Shed().Name, Shed().CarportName());
  EXPECT_EQ(wing->Value, 250);
}

TEST_F(AddonPagesTest, EqualWingsCanBeSetButNotCleared) {
  OpenPage("AddonsSidesParts");
  Shed().EqualWings = 0;
  TGLCheckBox* box = Layout("SidesParts").FindCheckBox("EqWidth");
  // The box is checked silently while the flag is 0. The click then leaves the box checked and
  // sets EqualWings to 1, so a click can set the flag but never clear it.
  box->SetChecked(true, Notify::No);
  EXPECT_TRUE(Click("SidesParts", "EqWidth"));
  EXPECT_TRUE(box->Checked);
  EXPECT_EQ(Shed().EqualWings, 1);
}

// TM1 sets TriangleFill to 1, and TM2 sets it to 0 and unchecks TM1 as part of the same radio
// group.
TEST_F(AddonPagesTest, TheTriangleRadiosChooseTheInfill) {
  OpenPage("AddonsTriangles");
  EXPECT_TRUE(Click("Triangles", "TM1"));
  EXPECT_EQ(Shed().TriangleFill, 1);
  EXPECT_TRUE(Layout("Triangles").FindRadioButton("TM1")->Checked);
  EXPECT_TRUE(Click("Triangles", "TM2"));
  EXPECT_EQ(Shed().TriangleFill, 0);
  EXPECT_FALSE(Layout("Triangles").FindRadioButton("TM1")->Checked);
}

}  // namespace
}  // namespace quintrel::testing
