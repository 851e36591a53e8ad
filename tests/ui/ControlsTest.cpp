// Buttons, check boxes, radio buttons, texts and sprites: their behaviour
// tables walked, and clicks driven by name through a layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/Texture.h"
#include "ui/GLLayout.h"
#include "ui/SyntheticInput.h"

namespace quintrel {
namespace {

// Selects which of the three mouse handlers Send calls.
enum class Event { Down, Move, Up };

// Returns the handler's own result, which tells whether the element took the event; any value
// outside the three gives false.
bool Send(TGLObject& element, Event event, int x, int y, TShiftState shift) {
  switch (event) {
    case Event::Down: return element.MouseDown(x, y, shift);
    case Event::Move: return element.MouseMove(x, y, shift);
    case Event::Up: return element.MouseUp(x, y, shift);
  }
  return false;
}

// The steps share one button, so Pressed, Hover and the click count carry over from each step to
// the next, and the click count is cumulative.
TEST(ButtonTest, WalksItsTable) {
  struct Step {
    const char* what;
    Event event;
    int x, y;
    bool visible;
    bool taken, pressed, hover;
    int clicks;
    bool greyed = false;
  };
  // A 40 x 20 button at (10, 10); the border counts as inside.
  constexpr Step kWalk[] = {
      {"hover inside", Event::Move, 10, 10, true, true, false, true, 0},
      {"hover outside", Event::Move, 51, 10, true, false, false, false, 0},
      {"press outside", Event::Down, 5, 15, true, false, false, false, 0},
      {"press on the far corner", Event::Down, 50, 30, true, true, true, false, 1},
      {"release elsewhere", Event::Up, 100, 100, true, false, false, false, 1},
      {"press again", Event::Down, 20, 20, true, true, true, false, 2},
      {"release inside", Event::Up, 20, 20, true, true, false, false, 2},
      {"hidden: press", Event::Down, 20, 20, false, false, false, false, 2},
      {"hidden: hover", Event::Move, 20, 20, false, false, false, false, 2},
      {"hidden: release", Event::Up, 20, 20, false, false, false, false, 2},
      {"greyed: press inside is taken, no click", Event::Down, 20, 20, true, true, false, false, 2, true},
      {"greyed: release", Event::Up, 20, 20, true, true, false, false, 2, true},
      {"greyed: press outside", Event::Down, 5, 15, true, false, false, false, 2, true},
      {"no longer greyed: press clicks", Event::Down, 20, 20, true, true, true, false, 3},
  };
  // The button covers x 10..50 and y 10..30 with both edges inside: a press at (50, 30) is taken,
  // and a hover at x 51 is not.
  TGLLayout layout("L");
  TGLButton* button = layout.AddButton("B", 10, 10, 40, 20, 0, 0, nullptr);
  std::vector<std::string> calls;
  // Both handlers record a call, so each click adds two entries; that is why the check compares
  // against 2 * clicks.
  button->OnClick = [&](TGLButton*) { calls.push_back("OnClick"); };
  button->OnClickFn = [&](TGLButton*) { calls.push_back("OnClickFn"); };
  for (const Step& step : kWalk) {
    SCOPED_TRACE(step.what);
    // Visibility and greying are set before every event, so each row of the table states the full
    // condition for its step.
    button->Visible = step.visible;
    button->Greyed = step.greyed;
    EXPECT_EQ(Send(*button, step.event, step.x, step.y, kLeftButton), step.taken);
    EXPECT_EQ(button->Pressed, step.pressed);
    EXPECT_EQ(button->Hover, step.hover);
    EXPECT_EQ(static_cast<int>(calls.size()), 2 * step.clicks);
  }
  // This guards the indexing below in case no click happened at all.
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[0], "OnClick");  // the bound handler runs before the plain one
  EXPECT_EQ(calls[1], "OnClickFn");
}

// A spans y 0..50 and B spans y 40..90, both with x 0..50.
TEST(ButtonTest, HoverMovesBetweenButtonsOfOneLayout) {
  TGLLayout layout("Menu");
  TGLButton* a = layout.AddButton("A", 0, 0, 50, 50, 0, 0, nullptr);
  TGLButton* b = layout.AddButton("B", 0, 40, 50, 50, 0, 0, nullptr);
  // Both overlap at y 40 .. 50: the first takes the move and clears the other.
  b->Hover = true;
  // (10, 45) lies in both buttons; A, added first, takes the move and B's hover is cleared.
  EXPECT_TRUE(layout.MouseMove(10, 45, 0));
  EXPECT_TRUE(a->Hover);
  EXPECT_FALSE(b->Hover);
  // (10, 80) lies only in B, so A loses its hover.
  EXPECT_TRUE(layout.MouseMove(10, 80, 0));
  EXPECT_FALSE(a->Hover);
  EXPECT_TRUE(b->Hover);
}

// The layout's X of 300.7 is not a whole number; the tip must still get the pointer exactly as it
// was given, 320 and 40, not shifted or rounded.
TEST(ButtonTest, HoverTipGetsThePointerInOverlayPixels) {
  TGLLayout layout("Menu");
  layout.X = 300.7;
  layout.Y = 20;
  TGLButton* button = layout.AddButton("B", 10, 10, 40, 20, 0, 0, nullptr);
  int tipX = -1, tipY = -1;
  button->OnHover = [&](TGLButton*, int, int x, int y) {
    tipX = x;
    tipY = y;
  };
  layout.MouseMove(320, 40, 0);
  // The OnHover callback fires when the hover is drawn, not on the move itself.
  layout.DrawHover();
  EXPECT_EQ(tipX, 320);
  EXPECT_EQ(tipY, 40);
}

TEST(ButtonTest, ReskinningKeepsButtonsWithoutPicture) {
  TGLTexture first, second;
  TGLLayout layout("L");
  TGLButton* pictured = layout.AddButton("P", 0, 0, 10, 10, -413, -381, &first);
  TGLButton* bare = layout.AddButton("Close", 0, 0, 10, 10, 0, 0, nullptr);
  // Reskinning gives the new texture only to buttons that already had one; Col and Row keep their
  // offsets.
  layout.SetTexture(&second);
  EXPECT_EQ(pictured->Texture, &second);
  EXPECT_EQ(bare->Texture, nullptr);
  EXPECT_EQ(pictured->Col, -413);  // the picture offset stays
}

TEST(CheckBoxTest, TogglesOnTheWholeRowAndTellsThePreviousState) {
  struct Step {
    const char* what;
    int x, y;
    bool withCallback;
    bool taken, checked;
  };
  // Box at (0, 0), row 200 wide and 30 high.
  constexpr Step kWalk[] = {
      {"click on the caption", 150, 15, true, true, true},
      {"click below the row", 150, 31, true, false, true},
      {"click on the box", 0, 30, true, true, false},
      {"no callback: toggles, passes on", 10, 10, false, false, true},
  };
  // Walk: the caption click checks the box (previous false); y 31 is below the 30-high row and is
  // not taken; (0, 30) on the edge unchecks it (previous true); without a callback the box toggles
  // back to checked but is not taken.
  TGLCheckBox box("Shadow", 0, 0, 200, 1.0);
  std::vector<bool> previous;
  for (const Step& step : kWalk) {
    SCOPED_TRACE(step.what);
    // An empty ClickFn clears the callback, which changes whether the click is taken.
    box.OnClick = step.withCallback ? TGLCheckBox::ClickFn([&](TGLCheckBox*, bool p) { previous.push_back(p); })
                                    : TGLCheckBox::ClickFn();
    EXPECT_EQ(box.MouseDown(step.x, step.y, kLeftButton), step.taken);
    EXPECT_EQ(box.Checked, step.checked);
  }
  EXPECT_EQ(previous, (std::vector<bool>{false, true}));
}

TEST(CheckBoxTest, SyncWithoutNotifyLeavesTheCallbackAlone) {
  TGLCheckBox box("D1", 0, 0, 200, 1.0);
  int calls = 0;
  box.OnClick = [&](TGLCheckBox*, bool) { ++calls; };
  // Notify::No changes the state without a call; Notify::Yes calls only when the state actually
  // changes.
  box.SetChecked(true, Notify::No);
  EXPECT_TRUE(box.Checked);
  EXPECT_EQ(calls, 0);
  box.SetChecked(true, Notify::Yes);  // no change, no call
  EXPECT_EQ(calls, 0);
  box.SetChecked(false, Notify::Yes);
  EXPECT_EQ(calls, 1);
}

TEST(RadioButtonTest, ChoosingOneClearsItsGroupOnly) {
  TGLLayout layout("Roof");
  // K1 and K2 share group 1, and M1 is in group 2, so choosing K2 clears K1 but not M1.
  TGLRadioButton* k1 = layout.AddRadioButton("K1", "łukowa", 0, 0, 100, 1, true, 1.0, 255, 255, 255, 255);
  TGLRadioButton* k2 = layout.AddRadioButton("K2", "prosta", 0, 40, 100, 1, false, 1.0, 255, 255, 255, 255);
  TGLRadioButton* m1 = layout.AddRadioButton("M1", "", 200, 0, 100, 2, true, 1.0, 255, 255, 255, 255);
  TGLRadioButton* chosen = nullptr;
  k2->OnClick = [&](TGLRadioButton* b) { chosen = b; };
  EXPECT_TRUE(ClickElement(layout, "K2"));
  EXPECT_EQ(chosen, k2);
  EXPECT_FALSE(k1->Checked);
  EXPECT_TRUE(k2->Checked);
  EXPECT_TRUE(m1->Checked);  // another group
  // Without a callback the choice is made and the click passes on.
  EXPECT_FALSE(k1->MouseDown(5, 5, kLeftButton));
  EXPECT_TRUE(k1->Checked);
  EXPECT_FALSE(k2->Checked);
  k2->Select(Notify::No);
  EXPECT_TRUE(k2->Checked);
  EXPECT_FALSE(k1->Checked);
  EXPECT_EQ(chosen, k2);
}

TEST(TextTest, LinkCallsBackAndStillPassesTheClickOn) {
  TGLLayout layout("Info");
  // The link and the button below it overlap at (50, 300), and both hear the click.
  TGLText* link = layout.AddLink("L12", "licence", 20, 295, 0.7, 255, 255, 255, 255, nullptr);
  int clickedX = -1;
  link->OnClick = [&](TGLText*, int x, int) { clickedX = x; };
  TGLButton* under = layout.AddButton("Under", 0, 280, 600, 60, 0, 0, nullptr);
  // The hit area is the size measured at the last draw.
  link->TextWidth = 100;
  link->TextHeight = 20;
  int underClicks = 0;
  under->OnClickFn = [&](TGLButton*) { ++underClicks; };
  EXPECT_TRUE(layout.MouseDown(50, 300, kLeftButton));
  EXPECT_EQ(clickedX, 50);
  EXPECT_EQ(underClicks, 1);
  // Outside the measured caption only the button hears it.
  clickedX = -1;
  EXPECT_TRUE(layout.MouseDown(200, 300, kLeftButton));
  EXPECT_EQ(clickedX, -1);
  EXPECT_EQ(underClicks, 2);
}

TEST(SpriteTest, TakesClicksOnlyWithACallback) {
  TGLSprite sprite("Frame", 10, 10, 463, 5, 488, 169, nullptr, 1);
  // Bounds gives the position 10, 10 and the size 488 by 169, taken from the last two size
  // arguments.
  EXPECT_EQ(sprite.Bounds(), (TRect{10, 10, 488, 169}));
  // Without OnClickAt, a click inside the sprite is not taken.
  EXPECT_FALSE(sprite.MouseDown(20, 20, kLeftButton));
  int atX = -1, atY = -1;
  TShiftState atShift = 0;
  sprite.OnClickAt = [&](TGLObject*, int x, int y, TShiftState shift) {
    atX = x;
    atY = y;
    atShift = shift;
  };
  EXPECT_TRUE(sprite.MouseDown(20, 30, kRightButton | kShiftKey));
  EXPECT_EQ(atX, 20);
  EXPECT_EQ(atY, 30);
  EXPECT_EQ(atShift, kRightButton | kShiftKey);
  // With DstW 50 the right edge is 10 + 50 = 60, so x 61 misses. After the move to (100, 100),
  // (150, 269) sits on the far corner 100 + 50, 100 + 169, and edges count as inside.
  sprite.DstW = 50;  // scaled sprites are hit where they are drawn
  EXPECT_FALSE(sprite.MouseDown(61, 30, kLeftButton));
  sprite.SetPosition(100, 100);
  EXPECT_TRUE(sprite.MouseDown(150, 269, kLeftButton));
}

TEST(ElementTest, DefaultsAtConstruction) {
  TGLLayout layout("L");
  const TGLPanel* panel = layout.AddPanel("Back", 515, 226, 50, 50, 50, 128);
  EXPECT_TRUE(panel->Visible);
  EXPECT_EQ(panel->Owner, &layout);
  EXPECT_EQ(panel->Kind, TElementKind::Panel);
  EXPECT_EQ(panel->Color.A, 128);
  // The two leading numbers are the panel's size, placed at the origin; 128 is its alpha.
  EXPECT_EQ(panel->Bounds(), (TRect{0, 0, 515, 226}));
  const TGLSprite free("Free", 1, 2, 3, 4, 5, 6, nullptr, 0);
  int ox = -1, oy = -1;
  // A sprite outside any layout has no owner, so its offset is zero.
  free.OwnerOffset(ox, oy);
  EXPECT_EQ(ox, 0);
  EXPECT_EQ(oy, 0);
  EXPECT_EQ(free.Color.R, 255);
  // This pins the numeric value, so reordering TElementKind makes this test fail.
  EXPECT_EQ(static_cast<int>(TElementKind::RadioButton), 7);
}

}  // namespace
}  // namespace quintrel
