// TDateF: the small window in which the customer picks the date and time
// the sun is shown for: a date field with a drop-down calendar, a time field
// and a month calendar with week numbers that follows the date field.
#pragma once

#include <QDialog>

class QCalendarWidget;
class QDateEdit;
class QLabel;
class QPushButton;
class QTimeEdit;

namespace quintrel {

class TDateF : public QDialog {
 public:
  explicit TDateF(QWidget* parent = nullptr);

  // Prepares the window for `dateTime` (a date number), centres it on the
  // screen and waits for it. True when it was accepted, with the chosen day
  // and time of day in `dateTime`.
  bool Choose(double& dateTime);

  // Captions in the interface language; the date of `dateTime` into the
  // date field and the calendar, its time of day into the time field.
  void Prepare(double dateTime);

  // The date number of the date field's day and the time field's time.
  double Chosen() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FitToFont();

  QLabel* dateLabel_ = nullptr;
  QLabel* timeLabel_ = nullptr;
  QDateEdit* date_ = nullptr;
  QTimeEdit* time_ = nullptr;
  QCalendarWidget* calendar_ = nullptr;
  QPushButton* accept_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace quintrel
