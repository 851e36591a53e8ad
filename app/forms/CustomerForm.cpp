// TDataF: the customer form, laid out control by control as the firm's
// customers have always seen it.
#include "app/forms/CustomerForm.h"

#include <algorithm>
#include <span>

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/forms/FormSupport.h"
#include "quote/Countries.h"

namespace quintrel {
namespace {

struct TLabelPlace {
  const char* Name;
  const char* Caption;  // Polish, UTF-8
  int Left, Top, Width, Height;
};

constexpr TLabelPlace kLabels[] = {
    {"Label1", "Nazwa firmy lub imię i nazwisko", 8, 8, 177, 13},
    {"Label3", "Mail", 8, 48, 23, 13},
    {"Label2", "Telefon", 176, 48, 42, 13},
    {"Label4", "Adres", 8, 88, 33, 13},
    {"Label5", "Miejscowość", 8, 128, 71, 13},
    {"Label7", "Kod pocztowy", 208, 128, 78, 13},
    {"Label6", "Województwo", 8, 168, 79, 13},
    {"Label8", "Kraj", 208, 168, 23, 13},
    {"Label9", "Uwagi / sugestie", 8, 280, 94, 13},
};

constexpr const char* kWindowCaption = "Formularz do wyceny";
constexpr const char* kMountingCaption = "Montaż";
constexpr const char* kOwnMountingCaption = "Montaż własny";
constexpr const char* kFirmMountingCaption = "Montaż Velmora";
constexpr const char* kCancelCaption = "Anuluj";
constexpr const char* kAcceptCaption = "Akceptuj";

// Selects the entry showing `text`; a text the list lacks (a stored entry
// from elsewhere) is added so that it shows and is kept.
void SelectOrAdd(QComboBox* combo, const QString& text) {
  int index = combo->findText(text);
  if (index < 0) {
    combo->addItem(text);
    index = combo->count() - 1;
  }
  combo->setCurrentIndex(index);
}

// The list index of the country a stored entry names by its code ("DE: ..."
// in whatever language it was stored); -1 when no listed country has it.
int CountryIndexOfEntry(const std::string& entry) {
  const std::span<const TCountry> countries = Countries();
  for (size_t i = 0; i < countries.size(); ++i) {
    const std::string code = std::string(countries[i].Code) + ":";
    if (entry.starts_with(code)) return static_cast<int>(i);
  }
  return -1;
}

// A radio button as wide as its caption needs, within its group box.
void FitRadio(QRadioButton* radio, int minimumWidth, int room) {
  radio->resize(std::clamp(radio->sizeHint().width(), minimumWidth, room), radio->height());
}

}  // namespace

TDataF::TDataF(TBTLQuoteForm& form, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Tool), form_(form), mainWindow_(mainWindow) {
  setObjectName("DataF");
  setModal(false);
  setFixedSize(328, 391);
  QFont tahoma("Tahoma");
  tahoma.setPointSize(8);
  setFont(tahoma);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);

  QFont bold = tahoma;
  bold.setBold(true);
  for (size_t i = 0; i < std::size(kLabels); ++i) {
    const TLabelPlace& p = kLabels[i];
    labels_[i] = PlaceControl(new QLabel(this), p.Name, p.Left, p.Top, p.Width, p.Height);
    labels_[i]->setFont(bold);
    // The translations are often longer than the Polish captions.
    labels_[i]->adjustSize();
  }
  name_ = PlaceControl(new QLineEdit(this), "FName", 8, 24, 313, 21);
  mail_ = PlaceControl(new QLineEdit(this), "Mail", 8, 64, 161, 21);
  phone_ = PlaceControl(new QLineEdit(this), "Phone", 176, 64, 145, 21);
  address_ = PlaceControl(new QLineEdit(this), "Address", 8, 104, 313, 21);
  town_ = PlaceControl(new QLineEdit(this), "Suburb", 8, 144, 193, 21);
  postCode_ = PlaceControl(new QLineEdit(this), "PostCode", 208, 144, 113, 21);
  province_ = PlaceControl(new QComboBox(this), "State", 8, 184, 193, 21);
  country_ = PlaceControl(new QComboBox(this), "Country", 208, 184, 113, 21);
  mounting_ = PlaceControl(new QGroupBox(this), "GroupBox2", 8, 216, 313, 57);
  ownMounting_ = PlaceControl(new QRadioButton(mounting_), "Mat1", 16, 16, 99, 19);
  firmMounting_ = PlaceControl(new QRadioButton(mounting_), "Mat2", 16, 32, 135, 19);
  ownMounting_->setChecked(true);
  remarks_ = PlaceControl(new QPlainTextEdit(this), "Remarks", 8, 296, 313, 49);
  // Tab leaves the remarks as it leaves every other field.
  remarks_->setTabChangesFocus(true);
  cancel_ = PlaceControl(new QPushButton(this), "Cancel", 8, 360, 97, 25);
  accept_ = PlaceControl(new QPushButton(this), "Accept", 200, 352, 121, 33);
  // No key accepts the form: Enter must never reach a default button.
  cancel_->setAutoDefault(false);
  accept_->setAutoDefault(false);

  for (QLineEdit* field : {name_, mail_, phone_, address_, town_, postCode_}) field->installEventFilter(this);
  connect(country_, &QComboBox::activated, this, [this](int index) {
    countryChoice_ = CountryChoice::Kept;
    FillProvinces(index);
  });
  // A province chosen under the preselected country makes that country the
  // customer's too.
  connect(province_, &QComboBox::activated, this, [this] { countryChoice_ = CountryChoice::Kept; });
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(accept_, &QPushButton::clicked, this, [this] { AcceptClick(); });

  // Before any country is chosen, the Polish provinces are offered.
  FillProvinces(kPolandIndex);
  Prepare();
}

void TDataF::Prepare() {
  setWindowTitle(TranslatedCaption(kWindowCaption));
  for (size_t i = 0; i < std::size(kLabels); ++i) {
    labels_[i]->setText(TranslatedCaption(kLabels[i].Caption));
    labels_[i]->adjustSize();
  }
  mounting_->setTitle(TranslatedCaption(kMountingCaption));
  ownMounting_->setText(TranslatedCaption(kOwnMountingCaption));
  firmMounting_->setText(TranslatedCaption(kFirmMountingCaption));
  // Translations and the platform's font can be wider than the old widths.
  const int room = mounting_->width() - 16 - 4;
  FitRadio(ownMounting_, 99, room);
  FitRadio(firmMounting_, 135, room);
  cancel_->setText(TranslatedCaption(kCancelCaption));
  accept_->setText(TranslatedCaption(kAcceptCaption));

  const int kept = country_->currentIndex();
  const int listed = static_cast<int>(Countries().size());
  // An entry from elsewhere that a project brought stays as it was stored.
  const QString foreign = kept >= listed ? country_->currentText() : QString();
  country_->clear();
  for (const TCountry& country : Countries()) country_->addItem(FormText(CountryEntry(country)));
  if (countryChoice_ == CountryChoice::Kept) {
    // The entries were rebuilt in the new language; the choice is by place.
    if (kept >= listed)
      SelectOrAdd(country_, foreign);
    else
      country_->setCurrentIndex(kept);
    return;
  }
  const int selected = CountryIndexOfLanguage(InterfaceLanguage());
  country_->setCurrentIndex(selected);
  if (selected >= 0 && selected != provincesOf_) FillProvinces(selected);
}

void TDataF::FillProvinces(int countryIndex) {
  if (countryIndex < 0) return;
  province_->clear();
  for (const std::string& name : ProvinceNames(countryIndex)) province_->addItem(FormText(name));
  province_->setCurrentIndex(-1);
  provincesOf_ = countryIndex;
}

void TDataF::ShowStored() {
  phone_->setText(FormText(form_.Phone));
  address_->setText(FormText(form_.Address));
  town_->setText(FormText(form_.Town));
  postCode_->setText(FormText(form_.PostCode));
  remarks_->setPlainText(FormText(form_.Remarks));
  (form_.OwnMounting != 0 ? ownMounting_ : firmMounting_)->setChecked(true);
  if (form_.Country.empty()) {
    // Nothing stored: the interface language preselects again.
    countryChoice_ = CountryChoice::FollowsLanguage;
    country_->setCurrentIndex(-1);
    Prepare();
  } else {
    countryChoice_ = CountryChoice::Kept;
    const int index = CountryIndexOfEntry(form_.Country);
    if (index >= 0) {
      country_->setCurrentIndex(index);
      if (index != provincesOf_) FillProvinces(index);
    } else {
      SelectOrAdd(country_, FormText(form_.Country));
    }
  }
  if (form_.Province.empty())
    province_->setCurrentIndex(-1);
  else
    SelectOrAdd(province_, FormText(form_.Province));
}

void TDataF::Open(const std::string& name, const std::string& mail) {
  name_->setText(FormText(name));
  mail_->setText(FormText(mail));
  Prepare();
  if (form_ != shown_) {
    ShowStored();
    shown_ = form_;
  }
  show();
  if (mainWindow_ != nullptr) {
    const QRect main = mainWindow_->frameGeometry();
    const QSize own = frameGeometry().size().expandedTo(size());
    move(main.left() + main.width() - own.width(), main.top() + main.height() - own.height());
  }
  raise();
  activateWindow();
  name_->setFocus();
}

void TDataF::AcceptClick() {
  form_.Name = Windows1250(name_->text());
  form_.Email = Windows1250(mail_->text());
  form_.Phone = Windows1250(phone_->text());
  form_.Address = Windows1250(address_->text());
  form_.Town = Windows1250(town_->text());
  form_.PostCode = Windows1250(postCode_->text());
  form_.Province = Windows1250(province_->currentText());
  form_.Remarks = Windows1250(remarks_->toPlainText());
  form_.Country = Windows1250(country_->currentText());
  form_.OwnMounting = ownMounting_->isChecked() ? 1 : 0;
  shown_ = form_;
  if (OnAccepted) OnAccepted();
  accept();
}

bool TDataF::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Enter walks down the contact fields to the province list.
      const std::pair<QObject*, QWidget*> next[] = {{name_, mail_},       {mail_, phone_},  {phone_, address_},
                                                    {address_, town_},    {town_, postCode_}, {postCode_, province_}};
      for (const auto& [from, to] : next)
        if (watched == from) {
          to->setFocus();
          return true;
        }
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace quintrel
