// Layouts: lookups by name and kind, captions, visibility lists, routing
// order inside a layout and across layouts, swallowing of clicks on a
// layout's own area, disabled layouts, drawing order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/GLLayout.h"
#include "ui/SyntheticInput.h"

namespace quintrel {
namespace {

// SplitNameList splits on commas, trims spaces only and stops at the first name that trims to
// empty. So "a,,b" keeps only "a", " ,a" gives nothing, and a trailing comma adds no empty name.
TEST(NameListTest, SplitsTrimsAndStops) {
  struct Case {
    const char* text;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"a, b ,c", {"a", "b", "c"}},
      {"a,,b", {"a"}},
      {"  single  ", {"single"}},
      {"", {}},
      {" ,a", {}},
      {"a,b,", {"a", "b"}},
      {"two words, x", {"two words", "x"}},
      {"tab\t,x", {"tab\t", "x"}},  // only spaces are trimmed
  };
  for (const Case& c : cases) EXPECT_EQ(SplitNameList(c.text), c.names) << '"' << c.text << '"';
}

// 150 names are given and the list is cut at 100, so the last kept is n99.
TEST(NameListTest, StopsAfterAHundredNames) {
  std::string text;
  for (int i = 0; i < 150; ++i) text += "n" + std::to_string(i) + ",";
  const std::vector<std::string> names = SplitNameList(text);
  ASSERT_EQ(names.size(), 100u);
  EXPECT_EQ(names.back(), "n99");
}

// SetVisibleList reaches every element with a listed name, whatever its kind. Both the text "b"
// and the button "b" are hidden.
TEST(LayoutTest, SetVisibleListShowsAndHidesByName) {
  TGLLayout layout("Beams");
  for (const char* name : {"a", "b", "c", "d"}) layout.AddText(name, 0, 0, 1.0, 255, 255, 255, 255);
  layout.AddButton("b", 0, 0, 10, 10, 0, 0, nullptr);  // same name, other kind
  EXPECT_TRUE(layout.SetVisibleList("a, b ,c", false));
  for (const char* name : {"a", "b", "c"}) EXPECT_FALSE(layout.FindText(name)->Visible) << name;
  EXPECT_FALSE(layout.FindButton("b")->Visible);
  EXPECT_TRUE(layout.FindText("d")->Visible);
  // The empty name stops the list, so "a" is shown while "b" stays hidden.
  layout.SetVisibleList("a,,b", true);
  EXPECT_TRUE(layout.FindText("a")->Visible);
  EXPECT_FALSE(layout.FindText("b")->Visible);
  // An unknown name is skipped and the names after it still apply.
  layout.SetVisibleList("nobody, c", true);
  EXPECT_TRUE(layout.FindText("c")->Visible);
}

// Each Find* returns the first element of its own kind with exactly that name. FindElement ignores
// kind, so it returns the text, which was added before either button.
TEST(LayoutTest, FindsTheFirstElementOfTheAskedKind) {
  TGLLayout layout("L");
  TGLText* text = layout.AddCaption("x", "caption", 0, 0, 1.0, 255, 255, 255, 255);
  EXPECT_EQ(layout.FindButton("x"), nullptr);
  EXPECT_EQ(layout.FindText("x"), text);
  TGLButton* first = layout.AddButton("x", 0, 0, 1, 1, 0, 0, nullptr);
  layout.AddButton("x", 0, 0, 1, 1, 0, 0, nullptr);
  EXPECT_EQ(layout.FindButton("x"), first);
  EXPECT_EQ(layout.FindElement("x"), text);
  EXPECT_EQ(layout.FindText("X"), nullptr);  // exact, case-sensitive
  EXPECT_EQ(layout.FindSlider("x"), nullptr);
}

// One SetCaption call renames every text, check box and radio button called "L". The element named
// "M" keeps its caption, and the new caption is stored as the bytes given.
TEST(LayoutTest, SetCaptionReachesTextsCheckBoxesAndRadioButtons) {
  TGLLayout layout("Time");
  TGLText* text = layout.AddCaption("L", "old", 0, 0, 1.0, 255, 255, 255, 255);
  TGLCheckBox* box = layout.AddCheckBox("L", "old", 0, 0, 100, false, 1.0, 255, 255, 255, 255);
  TGLRadioButton* radio = layout.AddRadioButton("L", "old", 0, 0, 100, 1, false, 1.0, 255, 255, 255, 255);
  TGLText* other = layout.AddCaption("M", "old", 0, 0, 1.0, 255, 255, 255, 255);
  EXPECT_TRUE(layout.SetCaption("L", "Cie\xF1"));
  EXPECT_EQ(text->Caption, "Cie\xF1");
  EXPECT_EQ(box->Caption, "Cie\xF1");
  EXPECT_EQ(radio->Caption, "Cie\xF1");
  EXPECT_EQ(other->Caption, "old");
}

// The four scales are picked by language code from the last argument back: 1 gives 0.4, 4 gives
// 0.1. Codes outside 1..4 (0, 9) get the same scale as 1. When a text and a check box share a
// name, only the text changes; a check box alone, like "Shadow", takes the scale itself.
TEST(LayoutTest, ScaleByLanguagePrefersTheTextThenTheCheckBox) {
  TGLLayout layout("Time");
  TGLCheckBox* box = layout.AddCheckBox("Shadow", "", 0, 0, 100, false, 1.0, 255, 255, 255, 255);
  TGLText* text = layout.AddText("L3", 0, 0, 1.0, 255, 255, 255, 255);
  TGLCheckBox* boxL3 = layout.AddCheckBox("L3", "", 0, 0, 100, false, 1.0, 255, 255, 255, 255);
  struct Case {
    int language;
    double scale;
  };
  for (const Case& c : {Case{1, 0.4}, Case{2, 0.3}, Case{3, 0.2}, Case{4, 0.1}, Case{0, 0.4}, Case{9, 0.4}}) {
    layout.SetScaleByLanguage("L3", 0.1, 0.2, 0.3, 0.4, c.language);
    EXPECT_DOUBLE_EQ(text->Scale, c.scale) << c.language;
  }
  EXPECT_DOUBLE_EQ(boxL3->Scale, 1.0);
  layout.SetScaleByLanguage("Shadow", 0.6, 1, 1, 1, 4);
  EXPECT_DOUBLE_EQ(box->Scale, 0.6);
  // No element has this name, so the call only has to return without effect.
  layout.SetScaleByLanguage("nobody", 0.6, 1, 1, 1, 4);  // nothing to change, nothing breaks
}

// A layout takes events on its rectangle X..X+W by Y..Y+H, both ends included. Here x runs
// 140..658, so 658 is taken and 659 is not. A zero height leaves the single row y = 148; a
// negative height leaves no area.
TEST(LayoutTest, SwallowsClicksOnItsOwnArea) {
  struct Case {
    const char* what;
    double w, h;
    int x, y;
    bool taken;
  };
  // Layout at (140, 148); no element anywhere near the points.
  const Case cases[] = {
      {"inside", 518, 230, 300, 200, true},
      {"on the far corner", 518, 230, 658, 378, true},
      {"just outside", 518, 230, 659, 378, false},
      {"above", 518, 230, 300, 147, false},
      {"zero height swallows only its line", 518, 0, 300, 148, true},
      {"negative height swallows nothing", 518, -40, 300, 148, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TGLLayout layout("Page");
    layout.X = 140;
    layout.Y = 148;
    layout.W = c.w;
    layout.H = c.h;
    // All four kinds of event use the same area test, so each case expects the same answer four
    // times.
    EXPECT_EQ(layout.MouseDown(c.x, c.y, kLeftButton), c.taken);
    EXPECT_EQ(layout.MouseMove(c.x, c.y, kLeftButton), c.taken);
    EXPECT_EQ(layout.MouseUp(c.x, c.y, 0), c.taken);
    EXPECT_EQ(layout.Wheel(-kWheelNotch, c.x, c.y), c.taken);
  }
}

// Elements hear events in creation order, in coordinates relative to the truncated layout offset.
// The press at (110, 60) less (100, 50) reaches the sprite as (10, 10).
TEST(LayoutTest, ElementsAreOfferedEventsInCreationOrderRelativeToTheLayout) {
  TGLLayout layout("L");
  layout.X = 100.9;  // routing and drawing both truncate to 100
  layout.Y = 50;
  std::vector<std::string> heard;
  TGLCheckBox* first = layout.AddCheckBox("First", "", 0, 0, 100, false, 1.0, 255, 255, 255, 255);
  TGLSprite* second = layout.AddSprite("Second", 0, 0, 0, 0, 100, 30, nullptr, 0);
  TGLButton* third = layout.AddButton("Third", 0, 0, 100, 30, 0, 0, nullptr);
  second->OnClickAt = [&](TGLObject*, int x, int y, TShiftState) {
    heard.push_back("Second at " + std::to_string(x) + "," + std::to_string(y));
  };
  third->OnClickFn = [&](TGLButton*) { heard.push_back("Third"); };
  // The check box has no callback: it toggles and lets the click go on to
  // the sprite, which takes it; the button never hears it.
  EXPECT_TRUE(layout.MouseDown(110, 60, kLeftButton));
  // The check box toggles but does not end the route; the sprite takes the click, so the button,
  // added later, hears nothing.
  EXPECT_TRUE(first->Checked);
  EXPECT_EQ(heard, (std::vector<std::string>{"Second at 10,10"}));
}

// Two ways of switching a button off are run through the same checks: no click, no hover and no
// callback while off, and a working click once switched back on.
TEST(LayoutTest, HiddenElementsAndDisabledLayoutsTakeNothing) {
  struct Case {
    const char* what;
    void (*switchOff)(TGLLayout&, bool off);
  };
  const Case cases[] = {
      {"element hidden", [](TGLLayout& l, bool off) { l.SetVisible("Send", !off); }},
      // A disabled layout stays drawn but takes nothing, not even on its area.
      {"layout disabled", [](TGLLayout& l, bool off) { l.Enabled = !off; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TGLLayout layout("Quote");
    TGLButton* send = layout.AddButton("Send", 10, 10, 67, 67, 0, 0, nullptr);
    int clicks = 0;
    send->OnClickFn = [&](TGLButton*) { ++clicks; };
    c.switchOff(layout, true);
    EXPECT_FALSE(ClickElement(layout, "Send"));
    EXPECT_FALSE(layout.MouseMove(40, 40, 0));
    EXPECT_FALSE(send->Hover);
    EXPECT_EQ(clicks, 0);
    c.switchOff(layout, false);
    EXPECT_TRUE(ClickElement(layout, "Send"));
    EXPECT_EQ(clicks, 1);
  }
  // A disabled layout does not swallow events even on its own 500 by 200 area.
  TGLLayout page("Quote");
  page.W = 500;
  page.H = 200;
  page.Enabled = false;
  EXPECT_FALSE(page.MouseDown(100, 100, kLeftButton));
  EXPECT_FALSE(page.Wheel(kWheelNotch, 100, 100));
}

// ClickAt offers the click to the layouts in list order and returns the first that takes it, or
// nullptr. The page covers 100..300 by 100..200, so (260, 160) stops there even though the Type
// button (250..385 by 150..231) lies under it; (350, 160) is outside the page and reaches the
// button.
TEST(LayoutListTest, TheFirstLayoutThatTakesAnEventEndsItsRoute) {
  // A page over the menu column: the page's panel area swallows a click
  // that lands on the menu button behind it; elsewhere the menu gets it.
  TGLLayout page("Dimensions");
  page.X = 100;
  page.Y = 100;
  page.W = 200;
  page.H = 100;
  page.AddPanel("DimensionSelector", 200, 100, 50, 50, 50, 128);
  TGLLayout menu("MainMenu");
  TGLButton* type = menu.AddButton("Type", 250, 150, 135, 81, 0, 0, nullptr);
  int typeClicks = 0;
  type->OnClickFn = [&](TGLButton*) { ++typeClicks; };
  TMKList<TGLLayout> visible(false);
  visible.Add(&page);
  visible.Add(&menu);
  EXPECT_EQ(ClickAt(visible, 260, 160), &page);
  EXPECT_EQ(typeClicks, 0);
  EXPECT_EQ(ClickAt(visible, 350, 160), &menu);
  EXPECT_EQ(typeClicks, 1);
  EXPECT_EQ(ClickAt(visible, 10, 10), nullptr);  // left to the 3D view
  // A disabled page lets clicks through to what lies behind it.
  page.Enabled = false;
  // With the page disabled, the click on Type passes through to the menu. The wheel at (150, 150)
  // is on the page's area but off the button, so no layout takes it.
  EXPECT_EQ(ClickElement(visible, menu, "Type"), &menu);
  EXPECT_EQ(typeClicks, 2);
  EXPECT_EQ(OfferWheel(visible, kWheelNotch, 150, 150), nullptr);
}

// An element that records the order in which it is drawn.
class TDrawProbe : public TGLObject {
 public:
  TDrawProbe(std::string name, std::vector<std::string>& log)
      : TGLObject(TElementKind::Sprite, std::move(name)), log_(log) {}
  void Draw() override { log_.push_back(Name); }
  void DrawHover() override { log_.push_back(Name + " hover"); }

 private:
  std::vector<std::string>& log_;
};

TEST(LayoutListTest, DrawsElementsInOrderAndAllHoversLast) {
  std::vector<std::string> log;
  TGLLayout a("A"), b("B");
  a.Elements.Add(new TDrawProbe("a1", log));
  TDrawProbe* hidden = new TDrawProbe("a2", log);
  hidden->Visible = false;
  a.Elements.Add(hidden);
  a.Elements.Add(new TDrawProbe("a3", log));
  b.Elements.Add(new TDrawProbe("b1", log));
  TMKList<TGLLayout> visible(false);
  visible.Add(&a);
  visible.Add(&b);
  DrawLayouts(visible);
  // DrawLayouts first draws the visible elements of all layouts in list order, then makes a second
  // pass for hovers in the same order. The hidden a2 appears in neither pass.
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "a3", "b1", "a1 hover", "a3 hover", "b1 hover"}));
}

// The centre is the truncated layout offset plus the element position plus half its size: x = 10 +
// 20 + 40 / 2 = 50, y = -5 + 30 + 20 / 2 = 35. -5.5 truncates toward zero to -5, and an unknown
// name returns false.
TEST(LayoutListTest, ElementCentreUsesTheTruncatedOffset) {
  TGLLayout layout("L");
  layout.X = 10.8;
  layout.Y = -5.5;  // toward zero: -5
  layout.AddButton("B", 20, 30, 40, 20, 0, 0, nullptr);
  int x = 0, y = 0;
  ASSERT_TRUE(ElementCentre(layout, "B", x, y));
  EXPECT_EQ(x, 10 + 20 + 20);
  EXPECT_EQ(y, -5 + 30 + 10);
  EXPECT_FALSE(ElementCentre(layout, "missing", x, y));
}

}  // namespace
}  // namespace quintrel
