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
  // data (Windows-1250) into their fields, the other fields as they were;
  // prepared, placed with its lower right corner on the main window's, shown
  // without waiting, the focus on the name.
  void Open(const std::string& name, const std::string& mail);

  // Captions, country list and preselected country in the interface
  // language; the province list follows the country (with none selected,
  // it stays as it is).
  void Prepare();

  // Accept: every field into the stored data, then OnAccepted, then closed.
  void AcceptClick();

  // Run after the data was stored: the quote panel shows the new name.
  std::function<void()> OnAccepted;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillProvinces(int countryIndex);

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
};

}  // namespace quintrel
