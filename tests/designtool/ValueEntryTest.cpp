// Typed values: each requester's texts, the whole-number check, clamping to
// the control's limits, what acceptance stores and that a refused text
// changes nothing. The dialog is the host's; here a host that records what
// it was asked to show stands in for it.
#include <functional>
#include <string>

#include "core/Messages.h"
#include "core/Text.h"
#include "model/RailingManager.h"
#include "tests/designtool/ToolTestSupport.h"

namespace quintrel::testing {
namespace {

// Surrounding spaces and one leading sign are accepted. Empty or blank text, letters, a fraction,
// trailing characters, a lone or doubled sign, an inner space and 2147483648 (one past the largest
// 32-bit int) are refused.
TEST(TypedIntegerTest, OnlyWholeNumbersWithinThirtyTwoBitsAreTaken) {
  const struct {
    const char* Text;
    bool Taken;
    int Value;
  } cases[] = {{"42", true, 42},        {" 42 ", true, 42},
               {"+7", true, 7},         {"-130", true, -130},
               {"0", true, 0},          {"", false, 0},
               {"  ", false, 0},        {"abc", false, 0},
               {"4.5", false, 0},       {"12a", false, 0},
               {"+", false, 0},         {"+-3", false, 0},
               {"1 2", false, 0},       {"2147483647", true, 2147483647},
               {"2147483648", false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    // No taken case expects -1, so a success that never writes the value fails. For refused texts
    // the value is not checked at all.
    int value = -1;
    EXPECT_EQ(ParseTypedInteger(c.Text, value), c.Taken);
    if (c.Taken) {
      EXPECT_EQ(value, c.Value);
    }
  }
}

// Each test starts from a tool built from design.quintrel. The helpers reach the shed under edit,
// press a layout's button and read a text element's caption.
class ValueEntryTest : public DesignToolTest {
 protected:
  void SetUp() override { Build("design.quintrel"); }

  TBTLShed& Shed() { return tool_->document.Shed(); }

  // The button's click, as the pointer gives it; false when the button is
  // not there.
  bool Open(const char* layout, const char* button) {
    const TGLButton* found = Layout(layout).FindButton(button);
    if (!found) return false;
    tool_->ValueEntryHook(const_cast<TGLButton*>(found));
    return true;
  }

  // The named text must exist in the layout, because FindText's result is dereferenced without a
  // check.
  std::string Caption(const char* layout, const char* text) { return Layout(layout).FindText(text)->Caption; }
};

// Each requester records its button as the requester and fills the caption, label and current
// value. Values are shown as whole centimetres of the stored metres.
TEST_F(ValueEntryTest, EachRequesterFillsTheDialogWithItsTextsAndValue) {
  // 3.45 m must show as 345 and -0.35 m as -35, so both the scaling and a negative sign are
  // visible.
  Shed().Width = 3.45;
  Shed().PostShift[1] = -0.35;
  tool_->selectedPost = 1;
  // clang-format off
  const struct {
    const char* Layout;
    const char* Button;
    const char* Caption;
    const char* Label;
    // A string, so a case can derive it from the shed: int(metres * 100 + 0.5) rounds to the
    // nearest centimetre, and 6.125 m gives int(613.0) = 613.
    std::string Value;
  } cases[] = {
      {"Dimensions", "BWidth", "Wprowad\x9F warto\x9C\xE6", "Szeroko\x9C\xE6 [cm]", "345"},
      {"Dimensions", "BLength", "Wprowad\x9F warto\x9C\xE6", "D\xB3ugo\x9C\xE6 [cm]",
       std::to_string(static_cast<int>(Shed().Length * 100 + 0.5))},
      {"Dimensions", "BHeight", "Wprowad\x9F warto\x9C\xE6", "Wysoko\x9C\xE6 [cm]", "205"},
      {"Dimensions", "BHeight2", "Wprowad\x9F warto\x9C\xE6", "Wysoko\x9C\xE6 (od \x9C" "ciany) [cm]",
       std::to_string(static_cast<int>(Shed().Height2 * 100 + 0.5))},
      {"Beams", "BMovement", "Wprowad\x9F warto\x9C\xE6", "Przesuni\xEA" "cie [cm]", "-35"},
      {"SidesParts", "BWingWidth", "Wprowad\x9F warto\x9C\xE6", "Szeroko\x9C\xE6 [cm]", "110"},
      {"Beams", "CntColumnValue", "Wprowad\x9F ilo\x9C\xE6", nullptr, std::to_string(Shed().PostCount)},
      {"Type", "NMods", "Wprowad\x9F ilo\x9C\xE6", "Ilo\x9C\xE6 modu\xB3\xF3w", std::to_string(Shed().ModuleCount)},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Button);
    ASSERT_TRUE(Open(c.Layout, c.Button));
    const TValueEntryTexts& texts = tool_->valueEntry.Texts();
    EXPECT_EQ(tool_->valueEntry.Requester(), c.Button);
    EXPECT_EQ(texts.Caption, c.Caption);
    // A null Label marks the post count, whose label states the range 2 to MaxPosts + 2; with
    // MaxPosts 6 it reads max: 8.
    const std::string label =
        c.Label ? c.Label : "Ilo\x9C\xE6 [min:  2, max: " + std::to_string(Shed().MaxPosts + 2) + "]";
    EXPECT_EQ(texts.Label, label);
    EXPECT_EQ(texts.Value, c.Value);
    EXPECT_EQ(texts.Accept, "Akceptuj");
    EXPECT_EQ(texts.Cancel, "Anuluj");
  }
}

// The label is the translated word followed by the untranslated unit, while the caption is
// translated as a whole.
TEST_F(ValueEntryTest, TheLabelsAreTranslatedBeforeTheUnitIsAppended) {
  LoadTranslationTables();
  tool_->ApplyLanguage(2);
  ASSERT_TRUE(Open("Dimensions", "BWidth"));
  const TValueEntryTexts& texts = tool_->valueEntry.Texts();
  EXPECT_EQ(texts.Label, Translate("Szeroko\x9C\xE6") + " [cm]");
  // Proves the translation changed the word; otherwise the first check would also pass with the
  // untranslated label.
  EXPECT_NE(texts.Label, "Szeroko\x9C\xE6 [cm]");
  EXPECT_EQ(texts.Caption, Translate("Wprowad\x9F warto\x9C\xE6"));
}

TEST_F(ValueEntryTest, TypedDimensionsAreClampedToTheirSlidersAndStoredAsDecimalMetres) {
  const struct {
    const char* Button;
    const char* Typed;
    // Selects which double of the building a case checks, so one loop covers all four dimensions.
    double TBTLBuilding::*Field;
    double Stored;
    const char* Slider;
    int SliderValue;
    const char* Label;
    const char* LabelText;
  } cases[] = {
      {"BWidth", "1000", &TBTLBuilding::Width, 9.8, "Width", 9800, "WLabel", "980 cm"},
      {"BWidth", "150", &TBTLBuilding::Width, 2.0, "Width", 2000, "WLabel", "200 cm"},
      {"BWidth", "347", &TBTLBuilding::Width, 3.47, "Width", 3470, "WLabel", "347 cm"},
      {"BLength", "2000", &TBTLBuilding::Length, 18.0, "Length", 18000, "LLabel", "1800 cm"},
      {"BLength", "612", &TBTLBuilding::Length, 6.12, "Length", 6120, "LLabel", "612 cm"},
      {"BHeight", "-5", &TBTLBuilding::Height, 1.8, "Height", 1800, "HLabel", "180 cm"},
      {"BHeight", "233", &TBTLBuilding::Height, 2.33, "Height", 2330, "HLabel", "233 cm"},
      {"BHeight2", "400", &TBTLBuilding::Height2, 3.5, "Height2", 3500, "HLabel2", "350 cm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Button) + " " + c.Typed);
    ASSERT_TRUE(Open("Dimensions", c.Button));
    EXPECT_TRUE(tool_->valueEntry.AcceptValue(c.Typed));
    EXPECT_DOUBLE_EQ(Shed().*c.Field, c.Stored);
    EXPECT_EQ(Layout("Dimensions").FindSlider(c.Slider)->Value, c.SliderValue);
    EXPECT_EQ(Caption("Dimensions", c.Label), c.LabelText);
  }
}

TEST_F(ValueEntryTest, ATypedWidthStartsTheOffsetsAndWingsAgain) {
  Shed().RearOffset = 0.5;
  Shed().WingWidth = 2.0;
  ASSERT_TRUE(Open("Dimensions", "BWidth"));
  ASSERT_TRUE(tool_->valueEntry.AcceptValue("347"));
  EXPECT_DOUBLE_EQ(Shed().Width, 3.47);
  EXPECT_DOUBLE_EQ(Shed().WallOffset, 3.27);
  EXPECT_DOUBLE_EQ(Shed().RearOffset, 0.0);
  EXPECT_DOUBLE_EQ(Shed().WingWidth, 1.1);
  EXPECT_EQ(Layout("Beams").FindSlider("Movement2")->Max, 347 - 15);
}

// After a hand-entered count, a typed length switches automatic posts back on and drops the
// two-post default. An 8 m shed then gets more than two posts.
TEST_F(ValueEntryTest, ATypedLengthSwitchesTheAutomaticPostCountOn) {
  Shed().EnterPostCount(2);
  Shed().TwoPostDefault = 1;
  ASSERT_TRUE(Open("Dimensions", "BLength"));
  ASSERT_TRUE(tool_->valueEntry.AcceptValue("800"));
  EXPECT_EQ(Shed().AutoPosts, 1);
  EXPECT_EQ(Shed().TwoPostDefault, 0);
  EXPECT_GT(Shed().EffectivePosts, 2);
}

// Shifts follow their sliders' limits and label formats. A width of 340 cm puts the Movement2
// range at 220 to 325, and the MVLabel text gains a plus for a positive shift.
TEST_F(ValueEntryTest, TypedShiftsAreClampedAndLabelledAsTheirSliders) {
  tool_->OpenMenu("Dimensions");
  // Shift dialogs need a selected post; here BMovement acts on PostShift[1].
  tool_->SelectPost(1);
  const struct {
    const char* Layout;
    const char* Button;
    const char* Typed;
    const char* Label;
    const char* LabelText;
  } cases[] = {
      {"Beams", "BMovement", "-200", "MVLabel", "-130cm"},
      {"Beams", "BMovement", "45", "MVLabel", "+45cm"},
      {"Beams", "BMovement2", "500", "MVLabel2", "325cm"},  // width 340: at most 340 - 15
      {"Beams", "BMovement2", "0", "MVLabel2", "220cm"},    // at least 340 - 120
      {"RearBeams", "BMovement3", "300", "MVLabel3", "200cm"},
      {"SidesParts", "BWingWidth", "30", "WingWidthLabel", "60cm"},
      {"SidesParts", "BWingWidth", "250", "WingWidthLabel", "250cm"},
  };
  ASSERT_DOUBLE_EQ(Shed().Width, 3.4);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Button) + " " + c.Typed);
    ASSERT_TRUE(Open(c.Layout, c.Button));
    EXPECT_TRUE(tool_->valueEntry.AcceptValue(c.Typed));
    EXPECT_EQ(Caption(c.Layout, c.Label), c.LabelText);
  }
  // Each field holds its last accepted case: shift 45, wall offset 0 raised to 220 cm, rear offset
  // 300 lowered to 200 cm, wing width 250. The shift slider counts centimetres (45 for 0.45 m),
  // unlike the dimension sliders.
  EXPECT_DOUBLE_EQ(Shed().PostShift[1], 0.45);
  EXPECT_EQ(Layout("Beams").FindSlider("Movement")->Value, 45);
  EXPECT_DOUBLE_EQ(Shed().WallOffset, 2.2);
  EXPECT_DOUBLE_EQ(Shed().RearOffset, 2.0);
  EXPECT_DOUBLE_EQ(Shed().WingWidth, 2.5);
  EXPECT_EQ(Layout("SidesParts").FindSlider("WingWidth")->Value, 250);
}

// -200 is clamped to -1.3 m, and the label shows -130cm with nothing added, whereas a positive
// shift gains a plus.
TEST_F(ValueEntryTest, ANegativeShiftIsStoredWithoutPlusSign) {
  tool_->SelectPost(1);
  ASSERT_TRUE(Open("Beams", "BMovement"));
  ASSERT_TRUE(tool_->valueEntry.AcceptValue("-200"));
  EXPECT_DOUBLE_EQ(Shed().PostShift[1], -1.3);
  EXPECT_EQ(Caption("Beams", "MVLabel"), "-130cm");
  EXPECT_EQ(Layout("Beams").FindSlider("Movement")->Value, -130);
}

// Counts are clamped, not refused: posts 2 to MaxPosts + 2, modules 2 to 8. An Expected of -1
// stands for the post maximum read from the shed.
TEST_F(ValueEntryTest, CountsAreClampedToTheirRanges) {
  tool_->SelectPost(0);
  const struct {
    const char* Layout;
    const char* Button;
    const char* Typed;
    std::int32_t TBTLBuilding::*Field;
    int Expected;  // -1: the largest post count
  } cases[] = {
      {"Beams", "CntColumnValue", "0", &TBTLBuilding::PostCount, 2},
      {"Beams", "CntColumnValue", "99", &TBTLBuilding::PostCount, -1},
      {"Beams", "CntColumnValue", "3", &TBTLBuilding::PostCount, 3},
      {"Type", "NMods", "12", &TBTLBuilding::ModuleCount, 8},
      {"Type", "NMods", "0", &TBTLBuilding::ModuleCount, 2},
      {"Type", "NMods", "5", &TBTLBuilding::ModuleCount, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Button) + " " + c.Typed);
    ASSERT_TRUE(Open(c.Layout, c.Button));
    // Read per case after the dialog opens, so it is the bound in force when acceptance clamps.
    const int most = Shed().MaxPosts + 2;
    EXPECT_TRUE(tool_->valueEntry.AcceptValue(c.Typed));
    EXPECT_EQ(Shed().*c.Field, c.Expected < 0 ? most : c.Expected);
  }
  // Hand-entered counts leave automatic posts off, and the label shows the stored post count as a
  // plain number.
  EXPECT_EQ(Shed().AutoPosts, 0);
  EXPECT_EQ(Caption("Beams", "CntColumnValueLabel"), std::to_string(Shed().PostCount));
}

// Besides switching automatic posts off, entering a count resets every post shift; here post 1's
// 0.3 m returns to 0.
TEST_F(ValueEntryTest, AnEnteredPostCountClearsEveryShift) {
  tool_->SelectPost(1);
  Shed().PostShift[1] = 0.3;
  Shed().AutoPosts = 1;
  ASSERT_TRUE(Open("Beams", "CntColumnValue"));
  ASSERT_TRUE(tool_->valueEntry.AcceptValue("3"));
  EXPECT_EQ(Shed().PostCount, 3);
  EXPECT_EQ(Shed().AutoPosts, 0);
  EXPECT_DOUBLE_EQ(Shed().PostShift[1], 0.0);
}

// Each refusal leaves the width unchanged and posts exactly one message quoting the text in the
// interface language. The dialog stays bound to the width, so a later valid value still lands
// there.
TEST_F(ValueEntryTest, TextThatIsNoWholeNumberChangesNothingAndTellsWhy) {
  const double width = Shed().Width;
  ASSERT_TRUE(Open("Dimensions", "BWidth"));
  MessageCapture messages;
  for (const char* typed : {"abc", "3.5", ""}) {
    SCOPED_TRACE(typed);
    // Cleared on each pass, so the size check counts only this refusal.
    messages.Clear();
    EXPECT_FALSE(tool_->valueEntry.AcceptValue(typed));
    ASSERT_EQ(messages.Messages().size(), 1u);
    // In the interface language, Polish here.
    EXPECT_EQ(messages.Messages()[0], "'" + std::string(typed) + FromUtf8("' nie jest poprawną liczbą całkowitą"));
    EXPECT_DOUBLE_EQ(Shed().Width, width);
  }
  LoadTranslationTables();
  SetInterfaceLanguage("DE");
  messages.Clear();
  EXPECT_FALSE(tool_->valueEntry.AcceptValue("abc"));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0], FromUtf8("'abc' ist keine gültige ganze Zahl"));
  SetInterfaceLanguage("PL");
  // The dialog is still for the width.
  EXPECT_TRUE(tool_->valueEntry.AcceptValue("400"));
  EXPECT_DOUBLE_EQ(Shed().Width, 4.0);
}

TEST_F(ValueEntryTest, ShiftsWithoutASelectedPostOpenNothingAndChangeNothing) {
  tool_->selectedPost = -1;
  for (const char* button : {"BMovement", "BMovement2"}) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(Open("Beams", button));
    // The empty requester shows the click opened no dialog, even though the button exists.
    EXPECT_EQ(tool_->valueEntry.Requester(), "");
  }
  // A dialog opened while a post was selected refuses once none is.
  tool_->selectedPost = 0;
  ASSERT_TRUE(Open("Beams", "BMovement2"));
  tool_->selectedPost = -1;
  const double offset = Shed().WallOffset;
  // The selection is checked again at acceptance, not only on opening.
  EXPECT_FALSE(tool_->valueEntry.AcceptValue("250"));
  EXPECT_DOUBLE_EQ(Shed().WallOffset, offset);
}

// The beams are cleared as soon as the dialog opens, before any value is accepted, so cancelling
// cannot restore them; the count dialogs leave them set.
TEST_F(ValueEntryTest, OpeningADimensionClearsTheAdditionalBeamsEvenWhenCancelled) {
  Shed().SetAddBeams(true);
  // Ticked with Notify::No, so the box matches the shed without triggering anything itself.
  Layout("Beams").FindCheckBox("AddBeams")->SetChecked(true, Notify::No);
  ASSERT_TRUE(Open("Dimensions", "BWidth"));
  EXPECT_EQ(Shed().AddBeams, 0);
  EXPECT_EQ(Shed().DenseRafters, 0);
  EXPECT_FALSE(Layout("Beams").FindCheckBox("AddBeams")->Checked);
  // The counts leave them alone.
  Shed().SetAddBeams(true);
  ASSERT_TRUE(Open("Type", "NMods"));
  EXPECT_EQ(Shed().AddBeams, 1);
}

// The side add-on's slot keeps its active state and side-wall code through a typed width.
TEST_F(ValueEntryTest, AnAddOnSwitchedOnStaysAfterATypedWidth) {
  ASSERT_TRUE(Shed().AddOns->SwitchNamed("FH1_0", TAddOnPanel::Sides));
  ASSERT_TRUE(Open("Dimensions", "BWidth"));
  ASSERT_TRUE(tool_->valueEntry.AcceptValue("612"));
  const TBTLRailing* slot = Shed().AddOns->FindSlot("FH1_0");
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->Active, 1);
  EXPECT_EQ(slot->Code, TAddOnCode::SideWall);
}

// A host that keeps what the dialog was asked to show and its acceptance.
class TEntryHost : public TRecordingHost {
 public:
  // Keeps the texts and the accept callback so the test can play the dialog's accept button. Each
  // call replaces the previous callback.
  void ShowValueEntry(const TValueEntryTexts& texts, std::function<bool(const std::string&)> accept) override {
    ++Shown;
    Texts = texts;
    Accept = std::move(accept);
  }
  int Shown = 0;
  TValueEntryTexts Texts;
  std::function<bool(const std::string&)> Accept;
};

// Drives the pointer path: a press and release on BWidth makes the tool ask the host for the
// dialog. Calling the kept callback then stores and labels the value.
TEST_F(ValueEntryTest, TheHostShowsTheDialogAndItsAcceptanceStoresTheValue) {
  TEntryHost host;
  TBuildingToolLayout tool(&host);
  // The local tool becomes the global DesignTool for this test. The end sets the global back to
  // the fixture's tool before the local is destroyed.
  DesignTool = &tool;
  tool.BuildInterface("design.quintrel", "PL");
  tool.OpenMenu("Dimensions");
  int x = 0, y = 0;
  ASSERT_TRUE(ElementCentre(*tool.FindLayout("Dimensions"), "BWidth", x, y));
  EXPECT_TRUE(tool.PointerDown(x, y, kLeftButton));
  tool.PointerUp(x, y, 0);
  ASSERT_EQ(host.Shown, 1);
  EXPECT_EQ(host.Texts.Value, "340");
  ASSERT_TRUE(host.Accept);
  // Clamped to 980 cm, as in the clamping table.
  EXPECT_TRUE(host.Accept("1000"));
  EXPECT_DOUBLE_EQ(tool.document.Shed().Width, 9.8);
  EXPECT_EQ(tool.FindLayout("Dimensions")->FindText("WLabel")->Caption, "980 cm");
  // A second button refills the same dialog; only the last requester counts.
  ASSERT_TRUE(ElementCentre(*tool.FindLayout("Dimensions"), "BHeight", x, y));
  tool.PointerDown(x, y, kLeftButton);
  tool.PointerUp(x, y, 0);
  // The second press replaced the callback, so 250 goes to the height and the width keeps 9.8 m.
  EXPECT_EQ(host.Shown, 2);
  EXPECT_TRUE(host.Accept("250"));
  EXPECT_DOUBLE_EQ(tool.document.Shed().Height, 2.5);
  EXPECT_DOUBLE_EQ(tool.document.Shed().Width, 9.8);
  DesignTool = tool_.get();
}

}  // namespace
}  // namespace quintrel::testing
