// TPlaceF: the place window, laid out control by control.
#include "app/forms/PlaceForm.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/forms/FormSupport.h"
#include "assets/AtlasLayout.h"
#include "core/Messages.h"
#include "core/Resources.h"
#include "i18n/ReasonText.h"
#include "ui/InfoLinks.h"

namespace quintrel {
namespace {

// One caption of the place window: the label's object name, its Polish text, whether Prepare
// passes it through translation, whether it names a field (bold) and its laid-out position and
// size.
struct TLabelPlace {
  const char* Name;
  const char* Caption;  // Polish, UTF-8
  bool Translated;
  bool Bold;  // the labels that name the fields
  int Left, Top, Width, Height;
};

// The labels are created and captioned by the same index into this table, so the i-th entry's
// caption always lands on the label placed from the i-th entry. The sign hints for latitude and
// longitude are shown as written, untranslated.
constexpr TLabelPlace kLabels[] = {
    {"Label1", "Szer. geograficzna", true, true, 8, 12, 61, 13},
    {"Label2", "( + = N , - = S)", false, false, 224, 12, 74, 13},
    {"Label3", "Dłg. geograficzna", true, true, 8, 36, 59, 13},
    {"Label4", "( + = E , - = W)", false, false, 224, 36, 77, 13},
    {"Label5", "Strefa czasowa", true, true, 8, 60, 66, 13},
    {"Label6", "(w odniesieniu do czasu UTC)", true, false, 224, 60, 104, 13},
    {"Label7", "Nazwa", true, true, 8, 84, 36, 13},
};

constexpr const char* kWindowCaption = "Miejsce budowy wiaty do symulacji";
constexpr const char* kMapCaption = "Zobacz na mapie";
constexpr const char* kMapHint = "Opens location map in Open Street Map ";
constexpr const char* kPolandCaption = "Polska";
constexpr const char* kWorldCaption = "Świat";
constexpr const char* kTownCaption = "Miejscowość";
constexpr const char* kProvinceCaption = "Województwo";
constexpr const char* kCountryCaption = "Kraj";
constexpr const char* kAcceptCaption = "Akceptuj";
constexpr const char* kCancelCaption = "Anuluj";

// The flags the rows show, by the places' flag numbers; empty icons when
// the picture is missing.
std::vector<QIcon> FlagIcons() {
  // The vector always has kPlaceFlagCount entries, loaded or not, so FillList's bounds check
  // against flags_.size() holds either way; default icons simply show nothing.
  std::vector<QIcon> icons(assets::kPlaceFlagCount);
  std::string bytes;
  QPixmap strip;
  if (!LoadResource("PLACEFLAGS", bytes) ||
      !strip.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<uint>(bytes.size())))
    return icons;
  // The strip holds the flags side by side, each a square of kPlaceFlagSize; flag i is cut from x
  // = i * kPlaceFlagSize, so were the size 16, flag 3 would start at x = 48.
  for (int i = 0; i < assets::kPlaceFlagCount; ++i)
    icons[i] = QIcon(strip.copy(i * assets::kPlaceFlagSize, 0, assets::kPlaceFlagSize, assets::kPlaceFlagSize));
  return icons;
}

// A list filling its tab page.
QTableWidget* MakeList(QWidget* page, const char* name) {
  // A layout without margins makes the table fill its tab page and follow its size.
  auto* fill = new QVBoxLayout(page);
  fill->setContentsMargins(0, 0, 0, 0);
  auto* list = new QTableWidget(page);
  fill->addWidget(list);
  list->setObjectName(name);
  list->setColumnCount(2);
  // Rows are read-only and chosen whole, one at a time; ChooseRow uses only the row, never the
  // column.
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setShowGrid(true);
  list->verticalHeader()->setVisible(false);
  list->verticalHeader()->setDefaultSectionSize(18);
  list->setIconSize(QSize(assets::kPlaceFlagSize, assets::kPlaceFlagSize));
  list->setColumnWidth(0, 160);
  list->setColumnWidth(1, 140);
  return list;
}

}  // namespace

// flags_ is built once, before any list is filled.
TPlaceF::TPlaceF(QWidget* parent) : QDialog(parent, Qt::Tool), flags_(FlagIcons()) {
  setObjectName("PlaceF");
  setModal(true);
  setFixedSize(413, 335);
  QFont tahoma("Tahoma");
  tahoma.setPointSize(8);
  setFont(tahoma);
  QFont bold = tahoma;
  bold.setBold(true);

  for (std::size_t i = 0; i < std::size(kLabels); ++i) {
    const TLabelPlace& p = kLabels[i];
    labels_[i] = PlaceControl(new QLabel(this), p.Name, p.Left, p.Top, p.Width, p.Height);
    if (p.Bold) labels_[i]->setFont(bold);
  }
  latitude_ = PlaceControl(new QLineEdit(this), "Lat", 136, 8, 81, 21);
  longitude_ = PlaceControl(new QLineEdit(this), "Long", 136, 32, 81, 21);
  zone_ = PlaceControl(new QLineEdit(this), "Zone", 136, 56, 81, 21);
  name_ = PlaceControl(new QLineEdit(this), "NM", 136, 80, 113, 21);
  map_ = PlaceControl(new QPushButton(this), "ImageButton1", 264, 78, 145, 25);
  map_->setToolTip(kMapHint);

  // Page 0 lists the places carrying the Polish list code, page 1 every other place; Choose always
  // opens on page 0.
  pages_ = PlaceControl(new QTabWidget(this), "PageControl1", 8, 112, 401, 177);
  auto* polishPage = new QWidget();
  polishPage->setObjectName("TabSheet1");
  auto* worldPage = new QWidget();
  worldPage->setObjectName("TabSheet2");
  pages_->addTab(polishPage, QString());
  pages_->addTab(worldPage, QString());
  polishList_ = MakeList(polishPage, "AUList");
  worldList_ = MakeList(worldPage, "WorldList");

  accept_ = PlaceControl(new QPushButton(this), "Accept", 264, 296, 145, 33);
  cancel_ = PlaceControl(new QPushButton(this), "Cancel", 8, 304, 129, 25);
  // Enter is the window's own key: no button may take it first.
  for (QPushButton* button : {map_, accept_, cancel_}) button->setAutoDefault(false);

  // textEdited fires only for typing, not for the setText calls in ShowFields, so showing a chosen
  // place never counts as a coordinate edit.
  for (QLineEdit* field : {latitude_, longitude_, zone_})
    connect(field, &QLineEdit::textEdited, this, [this] { CoordinateEdited(); });
  // A name typed by hand is the customer's, not the list's.
  connect(name_, &QLineEdit::textEdited, this, [this] { entry_.NameFromList = false; });
  // A row is chosen by moving the current cell, by a click, or by a double click that also
  // accepts. A click on a new row raises both currentCellChanged and cellClicked, so ChooseRow can
  // run twice for it, showing the same place again.
  for (QTableWidget* list : {polishList_, worldList_}) {
    connect(list, &QTableWidget::currentCellChanged, this,
            [this, list](int row, int, int, int) { ChooseRow(list, row); });
    connect(list, &QTableWidget::cellClicked, this, [this, list](int row, int) { ChooseRow(list, row); });
    connect(list, &QTableWidget::cellDoubleClicked, this, [this, list](int row, int) {
      ChooseRow(list, row);
      AcceptClick();
    });
  }
  connect(map_, &QPushButton::clicked, this, [this] { OpenMap(); });
  connect(accept_, &QPushButton::clicked, this, [this] { AcceptClick(); });
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

// site_ is kept for AcceptClick; Choose clears it after the window closes, so an accept outside
// Choose does nothing.
void TPlaceF::Prepare(TSiteValues& site, const TMKList<TBTLLocation>& places) {
  site_ = &site;
  setWindowTitle(TranslatedCaption(kWindowCaption));
  for (std::size_t i = 0; i < std::size(kLabels); ++i) {
    labels_[i]->setText(kLabels[i].Translated ? TranslatedCaption(kLabels[i].Caption)
                                              : QString::fromUtf8(kLabels[i].Caption));
    // Translations and the system's font are often wider than the places
    // the captions were laid out for.
    labels_[i]->adjustSize();
  }
  map_->setText(TranslatedCaption(kMapCaption));
  pages_->setTabText(0, TranslatedCaption(kPolandCaption));
  pages_->setTabText(1, TranslatedCaption(kWorldCaption));
  polishList_->setHorizontalHeaderLabels({TranslatedCaption(kTownCaption), TranslatedCaption(kProvinceCaption)});
  worldList_->setHorizontalHeaderLabels({TranslatedCaption(kTownCaption), TranslatedCaption(kCountryCaption)});
  // Both lists have their two header items from the labels just set, so item 1 exists.
  for (QTableWidget* list : {polishList_, worldList_}) list->horizontalHeaderItem(1)->setTextAlignment(Qt::AlignCenter);
  accept_->setText(TranslatedCaption(kAcceptCaption));
  cancel_->setText(TranslatedCaption(kCancelCaption));

  // entry_ takes the site's current values first, so the fields start with them and the lists,
  // filled without a current row, do not replace them.
  entry_.Prepare(site);
  ShowFields();
  FillList(polishList_, places, true);
  FillList(worldList_, places, false);
}

void TPlaceF::FillList(QTableWidget* list, const TMKList<TBTLLocation>& places, bool polish) {
  // The rows point into `places`, which ChooseRow reads later; the list given to Prepare must stay
  // alive while the window can choose a row.
  std::vector<const TBTLLocation*>& rows = polish ? polishPlaces_ : worldPlaces_;
  rows.clear();
  for (int i = 0; i < places.Count(); ++i) {
    const TBTLLocation* place = places.Get(i);
    // Each place lands on exactly one page: the Polish page when its listCode is kPolishList, the
    // world page otherwise.
    if ((place->listCode == kPolishList) == polish) rows.push_back(place);
  }
  // Filling is no choice of the customer's.
  const QSignalBlocker quiet(list);
  list->clearContents();
  list->setRowCount(static_cast<int>(rows.size()));
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    const TBTLLocation& place = *rows[row];
    auto* name = new QTableWidgetItem(FormText(place.name));
    // A flag number outside the loaded range, such as -1, leaves the name without an icon.
    if (place.flagImage >= 0 && place.flagImage < static_cast<int>(flags_.size()))
      name->setIcon(flags_[place.flagImage]);
    auto* region = new QTableWidgetItem(FormText(place.region));
    region->setTextAlignment(Qt::AlignCenter);
    list->setItem(row, 0, name);
    list->setItem(row, 1, region);
  }
  // Still under the signal blocker, the list ends with no current cell and no selection, so no
  // place is chosen until the customer picks one.
  list->setCurrentCell(-1, -1);
  list->clearSelection();
}

void TPlaceF::ChooseRow(QTableWidget* list, int row) {
  // currentCellChanged reports row -1 when the current cell is cleared; that row and any past the
  // list's end are ignored.
  const std::vector<const TBTLLocation*>& rows = list == polishList_ ? polishPlaces_ : worldPlaces_;
  if (row < 0 || row >= static_cast<int>(rows.size())) return;
  entry_.ChooseListed(*rows[row]);
  ShowFields();
}

void TPlaceF::ReadFields() {
  entry_.Latitude = Windows1250(latitude_->text());
  entry_.Longitude = Windows1250(longitude_->text());
  entry_.Zone = Windows1250(zone_->text());
  entry_.Name = Windows1250(name_->text());
}

// The entry sees all four typed fields before it reacts to the coordinate change, since what it
// does to the name may depend on the name typed so far.
void TPlaceF::CoordinateEdited() {
  ReadFields();
  entry_.CoordinatesEdited();
  // Only the name may have changed; the typed fields keep their cursors.
  if (name_->text() != FormText(entry_.Name)) name_->setText(FormText(entry_.Name));
}

void TPlaceF::ShowFields() {
  latitude_->setText(FormText(entry_.Latitude));
  longitude_->setText(FormText(entry_.Longitude));
  zone_->setText(FormText(entry_.Zone));
  name_->setText(FormText(entry_.Name));
}

void TPlaceF::AcceptClick() {
  // Only between Prepare and the end of Choose is there a site to accept into.
  if (site_ == nullptr) return;
  // Fields are read first so that values typed but not otherwise passed on are checked. On refusal
  // the reason is shown in the interface language and the window stays open; only a successful
  // Accept closes it as accepted.
  ReadFields();
  std::string message;
  if (!entry_.Accept(*site_, message)) {
    ShowMessage(TranslateReason(message, TextEncoding::Windows1250));
    return;
  }
  accept();
}

// The map shows the place as currently typed, not as last accepted; an address the entry refuses
// shows its reason instead.
void TPlaceF::OpenMap() {
  ReadFields();
  std::string address, message;
  if (entry_.MapAddress(address, message))
    OpenAddress(address);
  else
    ShowMessage(TranslateReason(message, TextEncoding::Windows1250));
}

// Returns true only when AcceptClick accepted; Escape, Cancel or closing the window give false,
// and the site then keeps its values unless Accept already stored them.
bool TPlaceF::Choose(TSiteValues& site, const TMKList<TBTLLocation>& places) {
  Prepare(site, places);
  CentreOnScreen(*this);
  pages_->setCurrentIndex(0);
  latitude_->setFocus();
  const bool accepted = exec() == QDialog::Accepted;
  site_ = nullptr;
  return accepted;
}

// Enter goes through AcceptClick's checks instead of QDialog's default button, which no button can
// be since autoDefault is off on all three.
void TPlaceF::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    AcceptClick();
    return;
  }
  QDialog::keyPressEvent(event);  // Escape rejects
}

}  // namespace quintrel
