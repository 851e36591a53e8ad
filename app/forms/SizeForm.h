// TSizeF: the small modeless dialog in which one value is typed (a
// dimension, a shift, a count). The design tool fills it, shows it centred
// on the pointer and decides on acceptance whether the typed text is taken.
#pragma once

#include <functional>
#include <string>

#include <QDialog>

#include "designtool/DesignToolHost.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quintrel {

class TSizeF : public QDialog {
  Q_OBJECT

 public:
  explicit TSizeF(QWidget* parent = nullptr);

  // Refills the dialog; an open dialog stays open with the new texts (only
  // the last requester counts).
  void Fill(const TValueEntryTexts& texts);

  // Shows the dialog without waiting, its centre on the global position
  // (the pointer); the field's text selected and focused.
  void ShowCentredOn(QPoint globalPosition);

  // Runs on "Akceptuj" and on Enter with the field's text (Windows-1250).
  // True closes the dialog; false keeps it open for a correction (the
  // handler has told the user why).
  std::function<bool(const std::string& typed)> OnAccept;

  // AcceptClick: offers the text to OnAccept and closes when it is taken.
  void AcceptClick();

  // For tests.
  QLabel* SizeName() const { return sizeName_; }
  QLineEdit* SizeEdit() const { return size_; }
  QPushButton* AcceptButton() const { return accept_; }
  QPushButton* CancelButton() const { return cancel_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLabel* sizeName_ = nullptr;
  QLineEdit* size_ = nullptr;
  QPushButton* accept_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace quintrel
