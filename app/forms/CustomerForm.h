// TDataF: the customer form, a small modeless window in which the customer
// enters name and contact data for a quote request. It collects only; the
// data goes into the design tool's TBTLQuoteForm when the customer accepts,
// and the quote request checks it when it is sent.
#pragma once

#include <functional>
#include <string>

#include <QDialog>

#include "quote/QuoteForm.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace quintrel {

class TDataF : public QDialog {
 public:
  // `form` (the design tool's) receives the data on acceptance and outlives
  // the window. `mainWindow` is the window the form is placed against and
  // stays above; may be null in tests. The window is prepared once here.
  TDataF(TBTLQuoteForm& form, QWidget* mainWindow = nullptr);

  // The customer line of the quote panel: name and mail from the stored
  // data (Windows-1250) into their fields, the other fields as they were,
  // unless the stored data changed since the fields last took it in or gave
  // it out (a project was opened): then every field shows the stored data.
  // Prepared, placed with its lower right corner on the main window's, shown
  // without waiting, the focus on the name.
  void Open(const std::string& name, const std::string& mail);

  // Captions and country list in the interface language. A country the
  // customer chose (or a project brought) stays chosen with its province;
  // until then the interface language preselects one and the province list
  // follows it (with none selected, it stays as it is).
  void Prepare();

  // Accept: every field into the stored data, then OnAccepted, then closed.
  void AcceptClick();

  // Run after the data was stored: the quote panel shows the new name.
  std::function<void()> OnAccepted;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillProvinces(int countryIndex);
  // Every field from the stored data.
  void ShowStored();

  // Whether the country and province are the customer's (or a project's)
  // choice rather than the interface language's preselection.
  enum class CountryChoice { FollowsLanguage, Kept };

  TBTLQuoteForm& form_;
  QWidget* mainWindow_;
  QLabel* labels_[9] = {};
  QLineEdit* name_ = nullptr;
  QLineEdit* mail_ = nullptr;
  QLineEdit* phone_ = nullptr;
  QLineEdit* address_ = nullptr;
  QLineEdit* town_ = nullptr;
  QLineEdit* postCode_ = nullptr;
  QComboBox* province_ = nullptr;
  QComboBox* country_ = nullptr;
  QGroupBox* mounting_ = nullptr;
  QRadioButton* ownMounting_ = nullptr;
  QRadioButton* firmMounting_ = nullptr;
  QPlainTextEdit* remarks_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* accept_ = nullptr;

  // The stored data as the fields last took it in or gave it out.
  TBTLQuoteForm shown_;
  CountryChoice countryChoice_ = CountryChoice::FollowsLanguage;
  int provincesOf_ = -1;  // the country whose provinces the list holds
};

}  // namespace quintrel
