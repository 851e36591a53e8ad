// The construction and colour pages: each control writes the building and
// ends with its change category; the pages are placed for the window mode
// and again after every regeneration.
#include "tests/designtool/ToolTestSupport.h"

#include <algorithm>
#include <cmath>

#include "designtool/ToolPages.h"
#include "designtool/WindowChrome.h"
#include "model/ColorSlots.h"

namespace quintrel::testing {
namespace {

// The page tests load the design file. SlideTo drives a slider through the tool's pointer handlers
// instead of calling its callbacks.
class PagesTest : public DesignToolTest {
 protected:
  void SetUp() override { Build("design.quintrel"); }

  // Presses a slider where its track gives `value`, drags there and
  // releases, as the pointer would (view pixels through the tool).
  void SlideTo(const char* layout, const char* name, int value) {
    // SliderPoint fills x and y. It is wrapped in ASSERT_NO_FATAL_FAILURE so that a missing slider
    // stops the test at this point.
    int x = 0, y = 0;
    ASSERT_NO_FATAL_FAILURE(SliderPoint(layout, name, value, x, y));
    // The press has to be taken, otherwise the release that follows has no slider to act on.
    ASSERT_TRUE(tool_->PointerDown(x, y, kLeftButton));
    tool_->PointerUp(x, y, 0);
  }
};

// AddBeams is set first so the test can see the width release clear it.
TEST_F(PagesTest, AWidthReleaseStoresDecimalMetresAndRegenerates) {
  tool_->OpenMenu("Dimensions");
  TBTLShed& b = tool_->document.Shed();
  b.AddBeams = 1;
  const int postsBefore = b.EffectivePosts;
  // Releasing at 5470 mm snaps to 5500 on the 100 mm step, and 5.5 m is already on the 50 mm grid.
  SlideTo("Dimensions", "Width", 5470);
  // The release snaps to the slider's 100 mm step, then to 50 mm.
  EXPECT_DOUBLE_EQ(b.Width, 5.5);
  // The start-up model is the second variant: the post row stands 0.35 m in.
  ASSERT_EQ(b.Model2, 1);
  // The post row stands 0.35 m in from the width: 5.5 - 0.35 = 5.15.
  EXPECT_DOUBLE_EQ(b.WallOffset, 5.15);
  // The width change clears the extra-beams flag, and the Beams page's checkbox follows it.
  EXPECT_EQ(b.AddBeams, 0);
  EXPECT_FALSE(Layout("Beams").FindCheckBox("AddBeams")->Checked);
  EXPECT_EQ(Layout("Dimensions").FindText("WLabel")->Caption, "550 cm");
  EXPECT_EQ(Layout("Dimensions").FindSlider("Width")->Value, 5500);
  // "MAIN_STRUCTURE": the wider carport has its own post rule.
  EXPECT_GE(b.EffectivePosts, postsBefore);
}

// OnChange fires while dragging. It only rewrites WLabel, where 3470 shows as 345 cm, and Width
// keeps its old value until release.
TEST_F(PagesTest, DraggingADimensionSliderMovesOnlyItsLabel) {
  TGLSlider* width = Layout("Dimensions").FindSlider("Width");
  const double before = tool_->document.Shed().Width;
  width->Value = 3470;
  width->OnChange(width);
  EXPECT_EQ(Layout("Dimensions").FindText("WLabel")->Caption, "345 cm");
  EXPECT_DOUBLE_EQ(tool_->document.Shed().Width, before);
}

// A released wall height is never less than the front height plus 0.70, here 2.05 + 0.70 = 2.75.
// So 2700 rises to 2.75, 2800 stays 2.8, and 2750 is exactly the minimum.
TEST_F(PagesTest, TheWallHeightStaysSeventyCentimetresAboveTheFront) {
  TBTLShed& b = tool_->document.Shed();
  b.Height = 2.05;
  TGLSlider* wall = Layout("Dimensions").FindSlider("Height2");
  const struct {
    int Released;
    double Stored;
    const char* Label;
  } cases[] = {{2700, 2.75, "275 cm"}, {2800, 2.8, "280 cm"}, {2750, 2.75, "275 cm"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Released);
    // Height is reset in every round so that no earlier case can shift the minimum.
    b.Height = 2.05;
    wall->Value = c.Released;
    wall->OnRelease(wall);
    EXPECT_DOUBLE_EQ(b.Height2, c.Stored);
    EXPECT_EQ(Layout("Dimensions").FindText("HLabel2")->Caption, c.Label);
  }
}

// Entering a post count switches the automatic count off. A length release turns it back on,
// stores 7000 mm as 7.0 m and ticks CntColumnAuto.
TEST_F(PagesTest, ALengthReleaseSwitchesTheAutomaticPostCountOn) {
  TBTLShed& b = tool_->document.Shed();
  b.EnterPostCount(3);
  ASSERT_EQ(b.AutoPosts, 0);
  TGLSlider* length = Layout("Dimensions").FindSlider("Length");
  length->Value = 7000;
  length->OnRelease(length);
  EXPECT_EQ(b.AutoPosts, 1);
  EXPECT_DOUBLE_EQ(b.Length, 7.0);
  EXPECT_TRUE(Layout("Beams").FindCheckBox("CntColumnAuto")->Checked);
}

// A model chosen on the type page starts with the automatic post count its
// box shows; a model with a two-post default then gets its two posts and the
// box follows.
TEST_F(PagesTest, ChoosingAModelSwitchesTheAutomaticPostCountOn) {
  TBTLShed& b = tool_->document.Shed();
  b.EnterPostCount(3);
  // The shed is regenerated after entering three posts so that the manual count is in place before
  // a model is chosen.
  tool_->ApplyChange(TChange::MainStructure);
  ASSERT_EQ(b.AutoPosts, 0);
  tool_->OpenMenu("Type");
  ASSERT_TRUE(Click("Type", "TP8"));
  EXPECT_EQ(b.TypeCode, "T2");
  EXPECT_EQ(b.AutoPosts, 1);
  EXPECT_TRUE(Layout("Beams").FindCheckBox("CntColumnAuto")->Checked);
  Layout("Type").FindRadioButton("TP1")->Visible = true;
  ASSERT_TRUE(Click("Type", "TP1"));
  // TP1 gets its default of two posts, and with it the automatic flag and its checkbox turn off.
  EXPECT_EQ(b.EffectivePosts, 2);
  EXPECT_EQ(b.AutoPosts, 0);
  EXPECT_FALSE(Layout("Beams").FindCheckBox("CntColumnAuto")->Checked);
}

// A positive shift is labelled with an explicit plus and zero with no sign. The slider holds
// centimetres, so 0.35 gives 35 and -0.35 gives -35.
TEST_F(PagesTest, PostShiftLabelsCarryTheirSign) {
  TBTLShed& b = tool_->document.Shed();
  const struct {
    double Shift;
    const char* Label;
  } cases[] = {{0.35, "+35cm"}, {-0.35, "-35cm"}, {0.0, "0cm"}};
  for (const auto& c : cases) {
    b.PostShift[1] = c.Shift;
    // SelectPost reloads the Beams page from the chosen post's PostShift.
    tool_->SelectPost(1);
    EXPECT_EQ(Layout("Beams").FindText("MVLabel")->Caption, c.Label);
    EXPECT_EQ(Layout("Beams").FindSlider("Movement")->Value, static_cast<int>(std::lround(c.Shift * 100)));
  }
  TGLSlider* shift = Layout("Beams").FindSlider("Movement");
  // Releasing at -42 writes -0.42 m back to post 1, and post 1 stays selected.
  shift->Value = -42;
  shift->OnRelease(shift);
  EXPECT_DOUBLE_EQ(b.PostShift[1], -0.42);
  EXPECT_EQ(tool_->selectedPost, 1);
}

// ApplyChange refreshes the offset labels and sliders from the shed with no drag needed: 2.5 m
// shows 250cm with slider value 250, and a rear offset of 1.2 m shows 120cm.
TEST_F(PagesTest, OffsetLabelsFollowTheCarportBeforeAnyDrag) {
  TBTLShed& b = tool_->document.Shed();
  const struct {
    double WallOffset, RearOffset;
    const char *Wall, *Rear;
  } cases[] = {{2.5, 0.4, "250cm", "40cm"}, {3.0, 1.2, "300cm", "120cm"}};
  for (const auto& c : cases) {
    b.WallOffset = c.WallOffset;
    b.RearOffset = c.RearOffset;
    tool_->ApplyChange(TChange::MainStructure);
    EXPECT_EQ(Layout("Beams").FindText("MVLabel2")->Caption, c.Wall);
    EXPECT_EQ(Layout("Beams").FindSlider("Movement2")->Value, static_cast<int>(std::lround(c.WallOffset * 100)));
    EXPECT_EQ(Layout("RearBeams").FindText("MVLabel3")->Caption, c.Rear);
  }
}

// Four manual posts and no two-post default make sure all four wall posts exist before All is
// pressed.
TEST_F(PagesTest, AllSwitchesEveryWallPostOnAndOff) {
  TBTLShed& b = tool_->document.Shed();
  b.PostCount = 4;
  b.AutoPosts = 0;
  b.TwoPostDefault = 0;
  b.Regenerate();
  TGLCheckBox* all = Layout("RearBeams").FindCheckBox("All");
  all->Checked = true;  // as the press inverted it
  all->OnClick(all, false);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(b.WallPost[i], 1) << i;
  // Switching all the wall posts on also sets PostsByWall and ticks D1 on the add-ons page.
  EXPECT_EQ(b.PostsByWall, 1);
  EXPECT_TRUE(Layout("Addons").FindCheckBox("D1")->Checked);
  all->Checked = false;
  all->OnClick(all, true);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(b.WallPost[i], 0) << i;
  EXPECT_EQ(b.PostsByWall, 0);
}

// An 18 m carport with automatic posts needs more than five posts. The framed window shows only
// five post radios, and the full window shows up to ten.
TEST_F(PagesTest, TheWindowOffersFivePostsAndFullScreenAll) {
  TBTLShed& b = tool_->document.Shed();
  b.Length = 18;
  b.AutoPosts = 1;
  tool_->ApplyChange(TChange::MainStructure);
  ASSERT_GT(b.EffectivePosts, 5);
  // Counts the visible post radios named 1 to 10 on the Beams page.
  const auto shownRadios = [&] {
    int shown = 0;
    for (int k = 1; k <= 10; ++k) shown += Layout("Beams").FindRadioButton(std::to_string(k))->Visible;
    return shown;
  };
  EXPECT_EQ(shownRadios(), 5);
  // The host's client size is set before the mode switch, which then places the pages for that
  // size.
  host_.ClientWidth = 1600;
  host_.ClientHeight = 900;
  tool_->SetFullScreen(true);
  EXPECT_EQ(shownRadios(), std::min(b.EffectivePosts, 10));
}

// In both modes the post pages sit at x 10, end 130 px above the placement height and are W - 210
// wide. The selector and the movement button are placed from the right edge.
TEST_F(PagesTest, PostPagesSitAboveTheBottomInBothModes) {
  for (bool full : {false, true}) {
    SCOPED_TRACE(full);
    host_.ClientWidth = full ? 1600 : 850;
    host_.ClientHeight = full ? 900 : 500;
    tool_->SetFullScreen(full);
    // ApplyChange after the mode switch places the pages again, as every regeneration does.
    tool_->ApplyChange(TChange::MainStructure);
    const int W = graphics_.Width;
    const int H = PlacementHeight(graphics_);
    for (const char* name : {"Beams", "RearBeams"}) {
      const TGLLayout& page = Layout(name);
      EXPECT_EQ(page.X, 10);
      EXPECT_EQ(page.Y + page.H, H - 130);
      EXPECT_EQ(page.W, W - 210);
    }
    EXPECT_EQ(Layout("Beams").FindPanel("BeamsSelector")->W, W - 213);
    EXPECT_EQ(Layout("Beams").FindButton("BMovement")->X, W - 330);
    EXPECT_EQ(Layout("Beams").FindCheckBox("AddBeams")->X, full ? 648 : 1648);
  }
}

// A framed 850 by 500 client gives a view 796 wide and a placement height of 468. The main-menu
// buttons sit 137 px in from the view's right edge, and the pages end 90 px above the bottom.
TEST_F(PagesTest, SwitchingTheWindowModeMovesTheMenusAndPages) {
  for (bool full : {true, false}) {
    SCOPED_TRACE(full);
    host_.ClientWidth = full ? 1600 : 850;
    host_.ClientHeight = full ? 900 : 500;
    tool_->SetFullScreen(full);
    const int M = graphics_.ViewWidth;
    const int H = PlacementHeight(graphics_);
    EXPECT_EQ(H, full ? 900 : 468);
    EXPECT_EQ(M, full ? 1600 : 796);
    for (const char* button : {"Type", "Dimensions", "Colors", "Roof", "Addons", "Quote"})
      EXPECT_EQ(tool_->mainMenu->FindButton(button)->X, M - 137) << button;
    EXPECT_EQ(tool_->mainMenu->FindButton("Measure")->X, M - 205);
    for (const char* name : {"Dimensions", "Roof", "Addons", "Type", "Coloring", "Quote", "Time", "Background"}) {
      const TGLLayout& page = Layout(name);
      EXPECT_EQ(page.Y + page.H, H - 90) << name;
      EXPECT_EQ(page.X, full ? 1600 - 598 : 140) << name;
    }
    EXPECT_EQ(Layout("ColoringMenu").FindButton("RoofTop")->X, full ? M - 282 : 2);
    EXPECT_EQ(Layout("AddonsMenu").FindButton("AddonsCommon")->X, full ? M - 212 : -3);
    EXPECT_EQ(Layout("AddonsMenu").FindButton("AddonsRailings")->X, full ? M - 287 : 72);
    // In the full window Start is centred, at x (1600 - 658) / 2 = 471 and y (900 - 370) / 2 =
    // 265. In the framed window it sits at 0, 8.
    EXPECT_EQ(Layout("Start").X, full ? (1600 - 658) / 2.0 : 0);
    EXPECT_EQ(Layout("Start").Y, full ? (900 - 370) / 2.0 : 8);
    // The photo menu's Cancel button is 81 px high in the full window and 33 px in the framed one.
    EXPECT_EQ(Layout("PhotoMatchingMenu").FindButton("Cancel")->H, full ? 81 : 33);
  }
  // The host records one mode switch for each SetFullScreen call, in call order.
  EXPECT_EQ(host_.Calls, (std::vector<std::string>{"full", "window"}));
}

// Every page with its background panel lies inside the 3D view, in the
// framed window as in full windows of a few sizes, whenever it is shown.
TEST_F(PagesTest, NoPageRunsIntoTheWindowFrame) {
  // These are the framed window and three full-window sizes, each checked after the pages have
  // been placed again.
  const struct {
    int Width, Height;
    bool Full;
  } windows[] = {{850, 500, false}, {1600, 900, true}, {1280, 1024, true}, {1024, 768, true}};
  const char* pages[] = {"Coloring", "Dimensions", "Beams",    "RearBeams", "Railings", "Sides",
                         "Blinds",   "SidesParts", "TopBeam",  "Pillar",    "Triangles", "Type",
                         "Addons",   "Roof",       "Background", "Time",    "Start",    "Info",
                         "Quote",    "QuoteProgress"};
  for (const auto& w : windows) {
    SCOPED_TRACE(w.Width);
    host_.ClientWidth = w.Width;
    host_.ClientHeight = w.Height;
    tool_->SetFullScreen(w.Full);
    tool_->ApplyChange(TChange::MainStructure);
    for (const char* name : pages) {
      const TGLLayout& page = Layout(name);
      // The background panel comes first and may reach below the page
      // (the post and add-on pages take pointer events across the view,
      // wider than their panels).
      double bottom = page.Y + page.H;
      double right = page.X;
      // The first element must be a panel. Its bounds, relative to the page, can push the bottom
      // lower, and its right edge gives the right extent.
      const TGLObject* first = page.Elements.Get(0);
      ASSERT_TRUE(first && first->Kind == TElementKind::Panel) << name;
      bottom = std::max(bottom, page.Y + first->Bounds().Y + first->Bounds().H);
      // The right extent is page.X plus the panel's right edge, so a panel wider than the page is
      // still checked.
      right += first->Bounds().X + first->Bounds().W;
      EXPECT_GE(page.Y, 0) << name;
      EXPECT_LE(bottom, graphics_.ViewHeight) << name;
      EXPECT_LE(right, graphics_.ViewWidth) << name;
    }
  }
  // In the framed window the pages stand as in a 468-pixel high surface.
  host_.ClientWidth = 850;
  host_.ClientHeight = 500;
  tool_->SetFullScreen(false);
  // In the framed window the main pages end at 468 - 90 = 378, and the post pages end at 468 - 130
  // = 338.
  EXPECT_EQ(Layout("Dimensions").Y + Layout("Dimensions").H, 378);
  EXPECT_EQ(Layout("Beams").Y + Layout("Beams").H, 338);
  EXPECT_EQ(Layout("Start").Y, 8);
}

// The help card, folded or open, hangs clear of the menu columns and the
// add-on buttons in the full window.
TEST_F(PagesTest, TheHelpCardKeepsClearOfTheMenuColumns) {
  // Three full-window widths are crossed with card states 0 to 2. No visible button of the four
  // menu layouts may overlap the card picture's screen rectangle.
  for (const int width : {1600, 1280, 1024}) {
    host_.ClientWidth = width;
    host_.ClientHeight = 900;
    tool_->SetFullScreen(true);
    for (int card = 0; card <= 2; ++card) {
      const TPixelRect r = HelpCardPicture(card, tool_->Surface()).Screen;
      for (const char* menu : {"MainMenu", "AddonsMenu", "ColoringMenu", "DimensionsMenu"}) {
        const TGLLayout& layout = Layout(menu);
        for (int i = 0; i < layout.Elements.Count(); ++i) {
          const TGLObject* element = layout.Elements.Get(i);
          if (element->Kind != TElementKind::Button || !element->Visible) continue;
          const TRect b = element->Bounds();
          // Two rectangles are apart when one lies wholly right of, left of, below or above the
          // other. Touching edges count as apart.
          const bool apart = b.X >= r.Right() || b.X + b.W <= r.x || b.Y >= r.Bottom() || b.Y + b.H <= r.y;
          EXPECT_TRUE(apart) << width << " card " << card << " over " << menu << "/" << element->Name;
        }
      }
    }
  }
}

// With covering 0 there are four swatches, each 106 wide on a 110 px pitch starting at 41, 113,
// and a fifth stays hidden.
TEST_F(PagesTest, RoofCoveringsOfferTheirTints) {
  tool_->OpenMenu("Colors");
  TGLLayout& coloring = Layout("Coloring");
  TBTLShed& b = tool_->document.Shed();
  const auto swatch = [&](int k) { return coloring.FindSprite("Color" + std::to_string(k)); };

  b.Covering = 0;
  tool_->RefreshRoofTints();
  for (int k = 1; k <= 4; ++k) EXPECT_TRUE(swatch(k)->Visible) << k;
  EXPECT_FALSE(swatch(5)->Visible);
  EXPECT_EQ(swatch(1)->DstW, 106);
  EXPECT_EQ(swatch(1)->X, 41);
  EXPECT_EQ(swatch(1)->Y, 113);
  EXPECT_EQ(swatch(2)->X, 41 + 110);

  // Amber is a covering-0 tint only: choosing covering "M2" moves the roof
  // to the clear tint.
  const int amber = 3;
  coloring.ActiveItem = "RoofTop";
  // OnSwatchClick takes a zero-based index, so amber - 1 picks the third swatch.
  tool_->OnSwatchClick(amber - 1);
  EXPECT_EQ(tool_->document.Colors().GetSlot("RoofTop")->Label, "Bursztynowy");
  tool_->OpenMenu("Roof");
  Layout("Roof").FindRadioButton("M2")->Visible = true;
  // M2 sets covering 1, and the roof slot falls back to the clear tint because amber is not
  // offered for that covering.
  ASSERT_TRUE(Click("Roof", "M2"));
  EXPECT_EQ(b.Covering, 1);
  EXPECT_EQ(tool_->document.Colors().GetSlot("RoofTop")->Label, "Brak/bezbarwny");
  tool_->OpenMenu("Colors");
  // Covering 1 uses swatches 142 by 77 at y 103, and fewer than four of them are shown.
  EXPECT_EQ(swatch(1)->DstW, 142);
  EXPECT_EQ(swatch(1)->DstH, 77);
  EXPECT_EQ(swatch(1)->Y, 103);
  EXPECT_FALSE(swatch(4)->Visible);
  // The marker sits on the clear tint, the second swatch.
  const TGLSprite* marker = coloring.FindSprite("ColorPicker");
  EXPECT_TRUE(marker->Visible);
  // The marker is 28 wide and centred on swatch 2, so it sits (142 - 28) / 2 = 57 px in from that
  // swatch's left edge.
  EXPECT_EQ(marker->X, swatch(2)->X + (142 - 28) / 2);
}

// Construction colours use small swatches, 29 by 35 on a 33 px pitch with thirteen to a row.
// Color14 starts the second row, 39 px lower and aligned with Color1.
TEST_F(PagesTest, TheConstructionColoursShowInTwoRows) {
  TGLLayout& coloring = Layout("Coloring");
  coloring.ActiveItem = "Beams";
  tool_->RefreshColoring();
  const TGLSprite* first = coloring.FindSprite("Color1");
  const TGLSprite* second = coloring.FindSprite("Color2");
  const TGLSprite* fourteenth = coloring.FindSprite("Color14");
  EXPECT_TRUE(coloring.FindSprite("Color25")->Visible);
  EXPECT_EQ(first->DstW, 29);
  EXPECT_EQ(first->DstH, 35);
  EXPECT_EQ(second->X - first->X, 33);
  EXPECT_EQ(fourteenth->Y - first->Y, 39);
  EXPECT_EQ(fourteenth->X, first->X);

  const TBTLColor* before = tool_->document.Colors().GetSlot("Beams");
  // Index 5 is Color6. The Beams slot, the ColorName caption and that swatch's red channel all
  // follow the chosen colour.
  tool_->OnSwatchClick(5);
  const TBTLColor* chosen = tool_->document.Colors().GetSlot("Beams");
  EXPECT_NE(chosen, before);
  EXPECT_EQ(coloring.FindText("ColorName")->Caption, chosen->Name);
  EXPECT_EQ(coloring.FindSprite("Color6")->Color.R, chosen->Rgba.r);
  // The downpipes' page writes no slot.
  const TBTLColor* gutters = tool_->document.Colors().GetSlot("Guttering");
  // The DownPipes page shows swatches, but clicking one leaves the Guttering slot unchanged and
  // the name blank.
  coloring.ActiveItem = "DownPipes";
  tool_->RefreshColoring();
  EXPECT_TRUE(coloring.FindSprite("Color1")->Visible);
  tool_->OnSwatchClick(1);
  EXPECT_EQ(tool_->document.Colors().GetSlot("Guttering"), gutters);
  EXPECT_EQ(coloring.FindText("ColorName")->Caption, "");
}

}  // namespace
}  // namespace quintrel::testing
