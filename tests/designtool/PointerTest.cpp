// Pointer handling: presses that the layouts take never reach the scene,
// the camera gestures and their constants, the window controls clicked
// where they are drawn, the help card and the site-photo thumbnails.
#include <cmath>

#include "designtool/WindowChrome.h"
#include "tests/designtool/ToolTestSupport.h"

namespace quintrel::testing {
namespace {

// Each test starts from a tool built from "design.quintrel". Drag feeds view pixels straight to
// PointerDown, PointerMove and PointerUp. ClickControl feeds client pixels through HandlePointer,
// which goes through the same path as the window's events.
class PointerTest : public DesignToolTest {
 protected:
  void SetUp() override { Build("design.quintrel"); }

  // A press at (x0, y0), a move to (x1, y1) and the release, in view pixels.
  void Drag(int x0, int y0, int x1, int y1, TShiftState buttons) {
    // The whole move arrives as one step, so the camera change checked after each Drag comes from
    // a single delta.
    tool_->PointerDown(x0, y0, buttons);
    tool_->PointerMove(x1, y1, buttons);
    // The release carries no buttons, as a real button-up does.
    tool_->PointerUp(x1, y1, 0);
  }

  // Builds the event that HandlePointer takes. Its coordinates are client pixels, not the view
  // pixels that PointerDown and PointerMove receive.
  TPointerEvent ClientEvent(TPointerAction action, int x, int y, TShiftState shift) {
    TPointerEvent event;
    event.Action = action;
    event.X = x;
    event.Y = y;
    event.Shift = shift;
    return event;
  }

  // A left click at the centre of a control, in client pixels.
  void ClickControl(TChromeControl control) {
    // ChromeRect places the control for the current surface. The centre uses integer halving: r =
    // {800, 10, 24, 24} gives (812, 22).
    const TPixelRect r = ChromeRect(control, tool_->Surface());
    const int x = r.x + r.w / 2;
    const int y = r.y + r.h / 2;
    tool_->HandlePointer(ClientEvent(TPointerAction::Down, x, y, kLeftButton));
    tool_->HandlePointer(ClientEvent(TPointerAction::Up, x, y, 0));
  }
};

TEST_F(PointerTest, APressOnAMenuButtonNeverReachesTheScene) {
  // dragged is set to 1 as a marker. A press that reaches the scene resets it to 0, so a 1
  // afterwards proves the press was swallowed.
  tool_->dragged = 1;
  const double angle = graphics_.Rig->Angle;
  EXPECT_TRUE(Click("MainMenu", "Dimensions"));
  EXPECT_EQ(tool_->OpenMenuItem(), "Dimensions");
  EXPECT_EQ(tool_->dragged, 1);  // a press that reaches the scene clears it
  EXPECT_DOUBLE_EQ(graphics_.Rig->Angle, angle);

  // An empty part of a page's rectangle swallows the press too.
  const TGLLayout& page = Layout("Dimensions");
  // PointerDown returns true when a layout takes the press. (510, 225) lies inside the page but
  // away from its controls.
  EXPECT_TRUE(tool_->PointerDown(page.OffsetX() + 510, page.OffsetY() + 225, kLeftButton));
  EXPECT_EQ(tool_->dragged, 1);

  // This point is below the button row, so the press passes to the scene and dragged drops to 0.
  tool_->PointerDown(400, 60, kLeftButton);  // the open view, under the top row of buttons
  EXPECT_EQ(tool_->dragged, 0);
}

TEST_F(PointerTest, DragGesturesMoveTheCamera) {
  const double angle = graphics_.Rig->Angle;
  // Moving 100 pixels left raises Angle by 57.3 (within 0.01). That is about 0.573 per pixel, with
  // leftward movement increasing the angle.
  Drag(400, 200, 300, 200, kLeftButton);
  EXPECT_NEAR(graphics_.Rig->Angle - angle, 57.3, 0.01);
  // A move with a button held marks the gesture as a drag.
  EXPECT_EQ(tool_->dragged, 1);

  // A right drag of (-100, -50) pans by (+1.0, -0.5). That is 0.01 per pixel, with X inverted and
  // Y following the pointer.
  Drag(400, 200, 300, 150, kRightButton);
  EXPECT_NEAR(graphics_.PanX, 1.0, 1e-9);
  EXPECT_NEAR(graphics_.PanY, -0.5, 1e-9);

  const double distance = graphics_.Distance;
  // With both buttons held, moving up by 100 pixels adds 1.0 to Distance, again 0.01 per pixel.
  Drag(400, 200, 400, 100, kLeftButton | kRightButton);
  EXPECT_NEAR(graphics_.Distance - distance, 1.0, 1e-9);
}

// The BeamsDim item is chosen and the menu refreshed before the drags. With it open, the
// two-button zoom leaves Distance untouched while a left drag still rotates.
TEST_F(PointerTest, ThePostPagesKeepTheZoom) {
  tool_->OpenMenu("Dimensions");
  tool_->SetLayoutItem("Dimensions", "BeamsDim");
  tool_->RefreshMainMenu();
  const double distance = graphics_.Distance;
  Drag(400, 60, 400, 40, kLeftButton | kRightButton);
  EXPECT_DOUBLE_EQ(graphics_.Distance, distance);
  const double angle = graphics_.Rig->Angle;
  Drag(400, 60, 390, 60, kLeftButton);
  EXPECT_NE(graphics_.Rig->Angle, angle);
}

TEST_F(PointerTest, TheWheelKeepsTheDistanceInItsRange) {
  // 80 notches each way are enough to reach either end. Negative notches push Distance up to its
  // 60.0 ceiling, and positive ones down to its 2.0 floor.
  for (int i = 0; i < 80; ++i) tool_->Wheel(-kWheelNotch, 400, 200);
  EXPECT_DOUBLE_EQ(graphics_.Distance, 60.0);
  for (int i = 0; i < 80; ++i) tool_->Wheel(kWheelNotch, 400, 200);
  EXPECT_DOUBLE_EQ(graphics_.Distance, 2.0);
}

TEST_F(PointerTest, MovesRightAfterADialogClosedLeaveTheCamera) {
  const double angle = graphics_.Rig->Angle;
  // The dialog closed 500 ticks ago, so PointerMove returns false and the angle holds. After 2000
  // more ticks (2500 in total) the same move rotates, so the quiet period ends between those two
  // values.
  tool_->dialogClosedAt = host_.Ticks - 500;
  tool_->PointerDown(400, 200, kLeftButton);
  EXPECT_FALSE(tool_->PointerMove(300, 200, kLeftButton));
  EXPECT_DOUBLE_EQ(graphics_.Rig->Angle, angle);
  host_.Ticks += 2000;
  EXPECT_TRUE(tool_->PointerMove(300, 200, kLeftButton));
  EXPECT_NE(graphics_.Rig->Angle, angle);
}

TEST_F(PointerTest, WindowControlsAreClickedWhereTheyAreDrawn) {
  // Both the framed 850x500 window and the 1600x900 full screen are checked, because the chrome
  // layout depends on the surface.
  for (bool full : {false, true}) {
    SCOPED_TRACE(full);
    host_.ClientWidth = full ? 1600 : 850;
    host_.ClientHeight = full ? 900 : 500;
    tool_->SetFullScreen(full);
    const TSurface s = tool_->Surface();
    // UpdateHover takes view coordinates, so each client rectangle is shifted by the viewport's
    // origin.
    const TPixelRect view = ViewportInClient(s);
    // A pointer to member lets one loop read each control's own hover flag on the tool.
    const struct {
      TChromeControl Control;
      std::uint8_t TBuildingToolLayout::*Hover;
    } controls[] = {{TChromeControl::Minimise, &TBuildingToolLayout::hoverMinimise},
                    {TChromeControl::Close, &TBuildingToolLayout::hoverClose},
                    {TChromeControl::FullScreen, &TBuildingToolLayout::hoverFullScreen},
                    {TChromeControl::ClientLogo, &TBuildingToolLayout::hoverClientLogo},
                    {TChromeControl::MakerLogo, &TBuildingToolLayout::hoverMakerLogo},
                    {TChromeControl::Info, &TBuildingToolLayout::hoverInfo}};
    for (const auto& c : controls) {
      const TPixelRect r = ChromeRect(c.Control, s);
      // Every corner pixel of the drawn picture is hot, the pixel beyond is not.
      tool_->UpdateHover(r.x - view.x, r.y - view.y);
      EXPECT_EQ((*tool_).*c.Hover, 1) << static_cast<int>(c.Control);
      tool_->UpdateHover(r.Right() - 1 - view.x, r.Bottom() - 1 - view.y);
      EXPECT_EQ((*tool_).*c.Hover, 1) << static_cast<int>(c.Control);
      // Right() and Bottom() are one past the last pixel, so this point lies diagonally beyond the
      // picture, and its flag must clear.
      tool_->UpdateHover(r.Right() - view.x, r.Bottom() - view.y);
      EXPECT_EQ((*tool_).*c.Hover, 0) << static_cast<int>(c.Control);
    }
    // For each flag, a point one pixel inside its top-left corner must select that flag's language
    // in hoverLanguage.
    for (TChromeControl flag : {TChromeControl::FlagPolish, TChromeControl::FlagEnglish, TChromeControl::FlagGerman,
                                TChromeControl::FlagFrench}) {
      const TPixelRect r = ChromeRect(flag, s);
      tool_->UpdateHover(r.x + 1 - view.x, r.y + 1 - view.y);
      EXPECT_EQ(tool_->hoverLanguage, FlagLanguage(flag));
    }
  }
}

// InWindowMoveArea is a free function of the surface alone, so no tool is built. The full copy
// differs only in FullWindow and size.
TEST(WindowMoveAreaTest, OnlyTheFramedHeaderOutsideTheControlsMovesTheWindow) {
  TSurface framed;
  framed.Width = 850;
  framed.Height = 500;
  framed.ViewWidth = 796;
  framed.ViewHeight = 408;
  TSurface full = framed;
  full.FullWindow = true;
  full.Width = 1600;
  full.Height = 900;
  // viewTop is the first client row of the view; every row above it belongs to the header.
  const int viewTop = ViewportInClient(framed).y;
  const TPixelRect close = ChromeRect(TChromeControl::Close, framed);
  const TPixelRect logo = ChromeRect(TChromeControl::ClientLogo, framed);
  const struct {
    const TSurface* Surface;
    int X, Y;
    bool Moves;
  } cases[] = {
      {&framed, 500, 5, true},                       // free header
      {&framed, 500, viewTop - 1, true},             // its last row
      {&framed, 500, viewTop, false},                // the view
      {&framed, close.x + 1, close.y + 1, false},    // a window control
      {&framed, logo.x + 1, logo.y + 1, false},      // the client logo
      {&framed, -1, 5, false},                       // outside the window
      {&full, 500, 5, false},                        // the full window stays put
  };
  // Each failure reports the point and whether the surface was the full window.
  for (const auto& c : cases)
    EXPECT_EQ(InWindowMoveArea(*c.Surface, c.X, c.Y), c.Moves) << c.X << "," << c.Y << " full " << c.Surface->FullWindow;
}

// Each chrome click is checked through the last call the host recorded. Full screen and close also
// raise flags on graphics_.
TEST_F(PointerTest, TheWindowButtonsAskTheWindow) {
  ClickControl(TChromeControl::Minimise);
  EXPECT_EQ(host_.Calls.back(), "minimise");
  ClickControl(TChromeControl::FullScreen);
  EXPECT_EQ(host_.Calls.back(), "full");
  EXPECT_EQ(graphics_.FullWindow, 1);
  ClickControl(TChromeControl::Close);
  EXPECT_EQ(host_.Calls.back(), "close");
  EXPECT_EQ(graphics_.Closing, 1);
}

TEST_F(PointerTest, TheInformationIconOpensItsPanel) {
  // The Info icon toggles. The first click opens the "Info" item, and the second leaves no item
  // open.
  ClickControl(TChromeControl::Info);
  EXPECT_EQ(tool_->OpenMenuItem(), "Info");
  ClickControl(TChromeControl::Info);
  EXPECT_EQ(tool_->OpenMenuItem(), "");
}

TEST_F(PointerTest, TheHelpCardOpensOnItsTabsAndFoldsOnItsCloseMark) {
  const TSurface s = tool_->Surface();
  // The click lands at the area's centre, offset by the card picture's screen origin. An area {10,
  // 4, 20, 8} on a card drawn at y 1 gives y = 1 + 4 + 4 = 9.
  const auto clickIn = [&](int card, const assets::Rect& area) {
    const THelpCardPicture picture = HelpCardPicture(card, s);
    const int x = picture.Screen.x + area.x + area.w / 2;
    const int y = picture.Screen.y + area.y + area.h / 2;
    tool_->PointerDown(x, y, kLeftButton);
    tool_->PointerUp(x, y, 0);
  };
  // Card 0 is folded. Its tab2 opens card 2, card 2's tab1 opens card 1, and card 1's close mark
  // folds the card back to 0.
  ASSERT_EQ(tool_->helpCard, 0);
  clickIn(0, assets::kHelpCardFoldedAreas.tab2);
  EXPECT_EQ(tool_->helpCard, 2);
  clickIn(2, assets::kHelpCardKeysAreas.tab1);
  EXPECT_EQ(tool_->helpCard, 1);
  clickIn(1, assets::kHelpCardMouseAreas.close);
  EXPECT_EQ(tool_->helpCard, 0);
  // The folded card's tabs hang into the top of the view.
  EXPECT_EQ(HelpCardPicture(0, s).Screen.y + assets::kHelpCardFoldedAreas.tab1.y, 1);
}

TEST_F(PointerTest, ThumbnailsSelectShowAndMatchPhotos) {
  // With two thumbnails, (50, 150) hits the second and (50, 60) the first. A left press shows a
  // photo and moves the rig to its pose. A second left press on the same thumbnail hides it again.
  AddThumbnailedPhotos(2);
  TBTLPhoto* second = tool_->document.Photos.Get(1);
  tool_->PointerDown(50, 150, kLeftButton);
  EXPECT_EQ(tool_->document.Photos.currentPhoto, second);
  EXPECT_EQ(tool_->document.Photos.photoShown, 1);
  EXPECT_DOUBLE_EQ(graphics_.Rig->Angle, 20.0);  // the photo's pose
  // DoubleClick returns false while a photo is shown.
  EXPECT_FALSE(tool_->DoubleClick(400, 200));     // not while a photo shows

  tool_->PointerDown(50, 150, kLeftButton);
  EXPECT_EQ(tool_->document.Photos.currentPhoto, nullptr);
  EXPECT_EQ(tool_->document.Photos.photoShown, 0);

  // A right press starts matching the first photo. Only the matching menu and the photo corners
  // remain visible.
  tool_->PointerDown(50, 60, kRightButton);
  EXPECT_EQ(tool_->document.Photos.currentPhoto, tool_->document.Photos.Get(0));
  EXPECT_EQ(tool_->document.Photos.photoMatching, 1);
  EXPECT_EQ(VisibleNames(), (std::vector<std::string>{"PhotoMatchingMenu", "PhotoCorners"}));
}

TEST_F(PointerTest, ClientPositionsBecomeViewPositions) {
  // In the window the view starts at client (26, 71), so that point becomes (0, 0). At full screen
  // x passes unchanged and y loses 66.
  int x = 26, y = 71;
  tool_->ConvertPointer(x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  host_.ClientWidth = 1600;
  host_.ClientHeight = 900;
  tool_->SetFullScreen(true);
  x = 10;
  y = 66;
  tool_->ConvertPointer(x, y);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 0);
}

}  // namespace
}  // namespace quintrel::testing
