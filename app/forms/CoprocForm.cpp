// TCoprocF: the numeric test form.
#include "app/forms/CoprocForm.h"

#include <cstdio>
#include <string>

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/Text.h"
#include "i18n/Localisation.h"
#include "i18n/ReasonText.h"
#include "render/NumericMode.h"

namespace quintrel {
namespace {

QString Text(std::string_view windows1250) { return QString::fromStdString(ToUtf8(windows1250)); }

// Formats with 14 decimals and a width of at least three characters. For example, 3.59955552811733
// stays "3.59955552811733", and 0 becomes "0.00000000000000".
QString Fixed14(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%3.14f", value);
  return QString::fromLatin1(text);
}

}  // namespace

// A tool window of fixed size. Its widgets are children of the dialog, which deletes them with it.
TCoprocF::TCoprocF(QWidget* parent) : QDialog(parent, Qt::Tool) {
  setObjectName("CoprocF");
  setFixedSize(564, 394);
  setWindowTitle("Quintrel");

  auto* layout = new QVBoxLayout(this);
  auto* switchTitle = new QLabel(Text("Prze\xb3\xb9" "cznik oblicze\xf1 numerycznych"), this);
  QFont bold = switchTitle->font();
  bold.setBold(true);
  switchTitle->setFont(bold);
  layout->addWidget(switchTitle);

  // Each button's id in the group is its index 0 to 4, the same value NumericMode takes. This lets
  // idClicked hand the mode straight to ModeChosen.
  const char* captions[5] = {"brak", "opcja I", "Opcja II", "Opcja III", "Opcja IV"};
  auto* group = new QButtonGroup(this);
  for (int mode = 0; mode < 5; ++mode) {
    auto* button = new QRadioButton(Text(captions[mode]), this);
    button->setObjectName(QString("RadioButton%1").arg(mode + 1));
    group->addButton(button, mode);
    modeButtons_[mode] = button;
    layout->addWidget(button);
  }
  // "No set-up" is kept for the files that stored it, never offered.
  modeButtons_[0]->hide();
  // idClicked fires on clicks, not on setChecked. Checking a button in Prepare therefore does not
  // call ModeChosen.
  connect(group, &QButtonGroup::idClicked, this, &TCoprocF::ModeChosen);

  auto* testTitle = new QLabel(Text("Test oblicze\xf1 numerycznych"), this);
  testTitle->setFont(bold);
  layout->addWidget(testTitle);
  // A fixed caption. Only the three labels below change, and RunTest fills them.
  layout->addWidget(new QLabel(Text("PIERWIASTEK((3,48^2)+(0,92^2)) =  3.59955552811733"), this));

  auto* grid = new QGridLayout();
  grid->addWidget(new QLabel(Text("Bie\xbf\xb9" "ce obliczenie numeryczne"), this), 0, 0);
  result_ = new QLabel(this);
  result_->setObjectName("sLabel3");
  grid->addWidget(result_, 0, 1);
  grid->addWidget(new QLabel(Text("Odchy\xb3ka (powinna by\xe6 0)"), this), 1, 0);
  deviation_ = new QLabel(this);
  deviation_->setObjectName("sLabel4");
  grid->addWidget(deviation_, 1, 1);
  grid->addWidget(new QLabel(Text("REZULTAT TESTU"), this), 2, 0);
  verdict_ = new QLabel(this);
  verdict_->setObjectName("sLabel7");
  verdict_->setFont(bold);
  grid->addWidget(verdict_, 2, 1);
  layout->addLayout(grid);

  // What the platform can and cannot do with the chosen mode (doubles on
  // x86-64 are computed in SSE registers, whose precision is fixed).
  note_ = new QLabel(this);
  note_->setObjectName("NumericNote");
  note_->setWordWrap(true);
  layout->addWidget(note_);
  layout->addStretch();

  auto* close = new QPushButton(Text(Translate("Zamknij")), this);
  close->setObjectName("sButton1");
  // In this file, only this button calls OnClosed, and it does so after accept(). Closing the
  // dialog another way skips the callback.
  connect(close, &QPushButton::clicked, this, [this] {
    accept();
    if (OnClosed) OnClosed();
  });
  layout->addWidget(close, 0, Qt::AlignRight);
}

// Auto-exclusive radio buttons cannot be unchecked directly, so exclusivity is lifted while each
// one is cleared. A NumericMode outside 0 to 4 leaves every button unchecked.
void TCoprocF::Prepare() {
  for (QRadioButton* button : modeButtons_) {
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
  }
  if (NumericMode >= 0 && NumericMode <= 4) modeButtons_[NumericMode]->setChecked(true);
  // Applying the mode in force changes nothing and tells what it does here.
  note_->setText(QString::fromStdString(TranslateReason(ApplyNumericMode(NumericMode).Note, TextEncoding::Utf8)));
  // Refreshes the figures for the mode now in force, so a reopened form never shows stale values.
  RunTest();
}

// Prepare must run before exec so the form opens on the current mode. exec blocks until the dialog
// closes.
void TCoprocF::ShowNumericTest() {
  Prepare();
  exec();
}

// The global mode is set before it is applied. The note then shows what applying it actually did
// on this platform.
void TCoprocF::ModeChosen(int mode) {
  NumericMode = mode;
  const TNumericModeResult applied = ApplyNumericMode(mode);
  note_->setText(QString::fromStdString(TranslateReason(applied.Note, TextEncoding::Utf8)));
  RunTest();
}

// Only Passed decides the verdict text and its green or red colour; the value and deviation are
// shown as they are.
void TCoprocF::RunTest() {
  const TNumericTestResult test = RunNumericTest();
  result_->setText(Fixed14(test.Value));
  deviation_->setText(Fixed14(test.Deviation));
  const bool correct = test.Passed;
  verdict_->setText(correct ? "POPRAWNY" : Text("NIEPRAWID\xa3OWY"));
  verdict_->setStyleSheet(correct ? "color: green;" : "color: red;");
}

}  // namespace quintrel
