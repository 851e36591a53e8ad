// TPlaceF: the small window in which the customer picks the carport's site
// for the sun: a Polish and a world list of places, free coordinates and
// time zone, and a link to the site on a web map. What the fields mean is
// TPlaceEntry's; this window only shows and edits them.
#pragma once

#include <vector>

#include <QDialog>
#include <QIcon>

#include "core/MKList.h"
#include "site/PlaceEntry.h"
#include "site/Places.h"
#include "site/SiteValues.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace quintrel {

class TPlaceF : public QDialog {
 public:
  explicit TPlaceF(QWidget* parent = nullptr);

  // Prepares the window for `site` and `places` (both outlive the showing),
  // centres it on the screen and waits for it. True when it was accepted:
  // the site's latitude, longitude, time zone and place name are then the
  // window's.
  bool Choose(TSiteValues& site, const TMKList<TBTLLocation>& places);

  // Captions in the interface language, the fields from the site, the two
  // lists from the places. Accepting writes into `site`.
  void Prepare(TSiteValues& site, const TMKList<TBTLLocation>& places);

  // Accept: the fields into the site and the window closed; a coordinate
  // that is not a number is said and the window stays open.
  void AcceptClick();
  // The map page for the typed coordinates, opened by the desktop.
  void OpenMap();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FillList(QTableWidget* list, const TMKList<TBTLLocation>& places, bool polish);
  void ChooseRow(QTableWidget* list, int row);
  // The edits' texts into the entry.
  void ReadFields();
  void CoordinateEdited();
  void ShowFields();

  TPlaceEntry entry_;
  // The flag pictures of the rows, by the places' flag numbers.
  std::vector<QIcon> flags_;
  TSiteValues* site_ = nullptr;
  // The place of each row, by list.
  std::vector<const TBTLLocation*> polishPlaces_;
  std::vector<const TBTLLocation*> worldPlaces_;

  QLabel* labels_[7] = {};
  QLineEdit* latitude_ = nullptr;
  QLineEdit* longitude_ = nullptr;
  QLineEdit* zone_ = nullptr;
  QLineEdit* name_ = nullptr;
  QPushButton* map_ = nullptr;
  QTabWidget* pages_ = nullptr;
  QTableWidget* polishList_ = nullptr;
  QTableWidget* worldList_ = nullptr;
  QPushButton* accept_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace quintrel
