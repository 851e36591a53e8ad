// The small forms: the numeric test TCoprocF and the value entry TSizeF,
// driven through their controls and keys.
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "app/forms/CoprocForm.h"
#include "app/forms/SizeForm.h"
#include "core/Text.h"
#include "i18n/Localisation.h"
#include "render/NumericMode.h"

namespace quintrel {
namespace {

// Converts a windows-1250 byte string through ToUtf8 into a QString, so the expected texts can be
// written in the same bytes that are passed to Fill.
QString Utf8(const char* windows1250) { return QString::fromStdString(ToUtf8(windows1250)); }

// A radio button takes clicks on its circle and caption only, not on the
// rest of the row the layout gives it.
void ClickRadio(QRadioButton* button) {
  // Clicks 8 pixels in from the left edge at half the button's height, for example (8, 10) on a
  // 20-pixel button.
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
}

// Saves the global NumericMode before each test and puts it back afterwards, because clicking a
// mode button changes it for the whole program.
class CoprocFormTest : public testing::Test {
 protected:
  void SetUp() override { savedMode_ = NumericMode; }
  void TearDown() override {
    NumericMode = savedMode_;
    // Restoring the variable alone is not enough: the form's click also applies the mode, so the
    // saved mode is applied again here.
    ApplyNumericMode(savedMode_);
  }

  int savedMode_ = 2;
};

// NumericMode is set before Prepare, so Prepare checks button 2. Button 0 is expected to be
// hidden. A zero deviation gives the green POPRAWNY verdict.
TEST_F(CoprocFormTest, OpensOnTheCurrentModeWithACorrectVerdict) {
  NumericMode = 2;
  TCoprocF form;
  form.Prepare();
  EXPECT_TRUE(form.ModeButton(2)->isChecked());
  EXPECT_EQ(form.ModeButton(2)->text(), "Opcja II");
  for (int mode : {0, 1, 3, 4}) EXPECT_FALSE(form.ModeButton(mode)->isChecked()) << mode;
  EXPECT_TRUE(form.ModeButton(0)->isHidden());
  EXPECT_EQ(form.ResultLabel()->text(), "3.59955552811733");
  EXPECT_EQ(form.DeviationLabel()->text(), "0.00000000000000");
  EXPECT_EQ(form.VerdictLabel()->text(), "POPRAWNY");
  EXPECT_TRUE(form.VerdictLabel()->styleSheet().contains("green"));
}

TEST_F(CoprocFormTest, ChoosingAModeAppliesItAndTellsWhatThePlatformDid) {
  NumericMode = 2;
  TCoprocF form;
  form.Prepare();
  // The form is shown and exposed first, so the mouse clicks reach a mapped widget.
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  ClickRadio(form.ModeButton(3));
  EXPECT_EQ(NumericMode, 3);
  EXPECT_TRUE(form.ModeButton(3)->isChecked());
  // Doubles on x86-64 are computed in SSE registers: asking for single
  // precision changes nothing, and the form says so.
  EXPECT_EQ(form.VerdictLabel()->text(), "POPRAWNY");
  // In the interface language: Polish, then German.
  EXPECT_TRUE(form.NoteLabel()->text().contains(QString::fromUtf8("nie można obniżyć")))
      << form.NoteLabel()->text().toStdString();
  // The translations must load before German can be chosen. The note is only rebuilt on a mode
  // click, so 4 and then 3 are clicked to rewrite it.
  ASSERT_TRUE(InitLanguage("quintrel"));
  SetInterfaceLanguage("DE");
  ClickRadio(form.ModeButton(4));
  ClickRadio(form.ModeButton(3));
  EXPECT_TRUE(form.NoteLabel()->text().contains(QString::fromUtf8("nicht senken lässt: Genauigkeit unverändert.")))
      << form.NoteLabel()->text().toStdString();
  // Polish is set back for later tests. Clicking 4 must uncheck 3, because the mode buttons act as
  // one exclusive group.
  SetInterfaceLanguage("PL");
  ClickRadio(form.ModeButton(4));
  EXPECT_EQ(NumericMode, 4);
  EXPECT_FALSE(form.ModeButton(3)->isChecked());
}

// Escape hides the form without calling OnClosed. The button named sButton1 hides it and calls the
// hook exactly once.
TEST_F(CoprocFormTest, CloseButtonRunsTheCloseHookEscapeDoesNot) {
  TCoprocF form;
  int closed = 0;
  form.OnClosed = [&closed] { ++closed; };
  form.Prepare();
  form.show();
  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(closed, 0);
  form.show();
  form.findChild<QPushButton*>("sButton1")->click();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(closed, 1);
}

// Gives the texts in the order Fill uses them: title, field caption, starting value, accept
// caption and cancel caption.
TValueEntryTexts WidthTexts() {
  return {"Wprowad\x9f warto\x9c\xe6", "Szeroko\x9c\xe6 [cm]", "340", "Akceptuj", "Anuluj"};
}

TEST(SizeForm, FilledShownCentredOnThePointerWithTheTextSelected) {
  TSizeF form;
  form.Fill(WidthTexts());
  form.ShowCentredOn(QPoint(600, 400));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_EQ(form.windowTitle(), Utf8("Wprowad\x9f warto\x9c\xe6"));
  EXPECT_EQ(form.SizeName()->text(), Utf8("Szeroko\x9c\xe6 [cm]"));
  EXPECT_EQ(form.SizeEdit()->text(), "340");
  EXPECT_EQ(form.SizeEdit()->selectedText(), "340");
  EXPECT_EQ(form.AcceptButton()->text(), "Akceptuj");
  EXPECT_EQ(form.CancelButton()->text(), "Anuluj");
  // The outer frame, title bar included, must be centred on the point within 1 pixel, which allows
  // for halving an odd size.
  const QRect frame = form.frameGeometry();
  EXPECT_LE(std::abs(frame.center().x() - 600), 1);
  EXPECT_LE(std::abs(frame.center().y() - 400), 1);
}

TEST(SizeForm, EnterOffersTheTextAndClosesOnlyWhenTaken) {
  TSizeF form;
  form.Fill(WidthTexts());
  std::vector<std::string> offered;
  bool take = false;
  form.OnAccept = [&](const std::string& typed) {
    offered.push_back(typed);
    return take;
  };
  form.ShowCentredOn(QPoint(300, 300));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // OnAccept returns false here, so the typed text is offered once and the form stays open.
  QTest::keyClicks(form.SizeEdit(), "12x");
  QTest::keyClick(form.SizeEdit(), Qt::Key_Return);
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_EQ(offered[0], "12x");
  EXPECT_TRUE(form.isVisible());  // refused: stays open for a correction

  take = true;
  // setText skips typing. A click on the accept button offers the text just as Return does, and a
  // true answer hides the form.
  form.SizeEdit()->setText("347");
  QTest::mouseClick(form.AcceptButton(), Qt::LeftButton);
  ASSERT_EQ(offered.size(), 2u);
  EXPECT_EQ(offered[1], "347");
  EXPECT_FALSE(form.isVisible());
}

TEST(SizeForm, EscapeAndCancelCloseWithoutOffering) {
  TSizeF form;
  form.Fill(WidthTexts());
  int offered = 0;
  // The hook would accept if it were called, so the count staying at 0 shows that neither Escape
  // nor Cancel offers the text.
  form.OnAccept = [&](const std::string&) { return ++offered > 0; };
  form.ShowCentredOn(QPoint(300, 300));
  QTest::keyClick(form.SizeEdit(), Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
  form.ShowCentredOn(QPoint(300, 300));
  form.CancelButton()->click();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(offered, 0);
}

TEST(SizeForm, RefillingAnOpenFormKeepsItOpenWithTheNewTexts) {
  TSizeF form;
  form.Fill(WidthTexts());
  form.ShowCentredOn(QPoint(300, 300));
  // Calling Fill again on a visible form replaces every text and selects the new value, without
  // hiding the form.
  form.Fill({"Wprowad\x9f ilo\x9c\xe6", "Ilo\x9c\xe6 [min:  2, max: 12]", "4", "Akceptuj", "Anuluj"});
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.SizeEdit()->text(), "4");
  EXPECT_EQ(form.SizeEdit()->selectedText(), "4");
}

}  // namespace
}  // namespace quintrel
