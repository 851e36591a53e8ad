// TDateF: the date and time window, laid out control by control.
#include "app/forms/DateForm.h"

#include <algorithm>

#include <QCalendarWidget>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>

#include "app/forms/FormSupport.h"
#include "site/SiteTexts.h"

namespace quintrel {
namespace {

// Day numbers before 1900 count their time backwards; the sun needs no
// such dates, and the time slider keeps its day only from 1900 on.
const QDate kFirstDate(1900, 1, 1);
const QDate kLastDate(9999, 12, 31);

}  // namespace

TDateF::TDateF(QWidget* parent) : QDialog(parent, Qt::Tool) {
  setObjectName("DateF");
  setModal(true);
  setFixedSize(225, 258);
  QFont tahoma("Tahoma");
  tahoma.setPointSize(8);
  setFont(tahoma);
  QFont bold = tahoma;
  bold.setBold(true);

  dateLabel_ = PlaceControl(new QLabel(this), "Label1", 24, 8, 81, 13);
  timeLabel_ = PlaceControl(new QLabel(this), "Label2", 112, 8, 81, 13);
  dateLabel_->setFont(bold);
  timeLabel_->setFont(bold);
  date_ = PlaceControl(new QDateEdit(this), "Date", 24, 24, 81, 21);
  date_->setCalendarPopup(true);
  date_->setDisplayFormat("yyyy-MM-dd");
  date_->setDateRange(kFirstDate, kLastDate);
  time_ = PlaceControl(new QTimeEdit(this), "Time", 112, 24, 81, 21);
  time_->setDisplayFormat("HH:mm:ss");
  calendar_ = PlaceControl(new QCalendarWidget(this), "Cal", 16, 56, 185, 153);
  calendar_->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
  calendar_->setDateRange(kFirstDate, kLastDate);
  accept_ = PlaceControl(new QPushButton(this), "Accept", 112, 216, 105, 33);
  cancel_ = PlaceControl(new QPushButton(this), "Cancel", 8, 216, 97, 25);
  // Enter is the window's own key: no button may take it first.
  accept_->setAutoDefault(false);
  cancel_->setAutoDefault(false);

  FitToFont();

  connect(date_, &QDateEdit::dateChanged, calendar_, &QCalendarWidget::setSelectedDate);
  connect(calendar_, &QCalendarWidget::clicked, date_, &QDateEdit::setDate);
  connect(calendar_, &QCalendarWidget::activated, date_, &QDateEdit::setDate);
  connect(accept_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void TDateF::FitToFont() {
  // The system's font may be wider than the one the window was laid out
  // for: the fields and the calendar keep their places and grow to what
  // they need, and the window with them.
  const int dateWidth = std::max(81, date_->sizeHint().width());
  date_->resize(dateWidth, 21);
  const int timeX = std::max(112, 24 + dateWidth + 7);
  time_->setGeometry(timeX, 24, std::max(81, time_->sizeHint().width()), 21);
  timeLabel_->move(timeX, 8);
  const QSize calendar = calendar_->sizeHint().expandedTo(QSize(185, 153));
  calendar_->resize(calendar);
  const int width = std::max({225, 16 + calendar.width() + 16, timeX + time_->width() + 32});
  const int buttonsY = 56 + calendar.height() + 7;
  accept_->move(width - 8 - accept_->width(), buttonsY);
  cancel_->move(8, buttonsY);
  setFixedSize(width, buttonsY + 42);
}

void TDateF::Prepare(double dateTime) {
  setWindowTitle(TranslatedCaption("Wybierz datę i czas"));
  dateLabel_->setText(TranslatedCaption("Data"));
  timeLabel_->setText(TranslatedCaption("Czas"));
  accept_->setText(TranslatedCaption("Akceptuj"));
  cancel_->setText(TranslatedCaption("Anuluj"));
  const TLocalTime t = LocalTimeOf(dateTime).value_or(TLocalTime{2015, 7, 1, 12, 0, 0});
  date_->setDate(QDate(t.Year, t.Month, t.Day));
  calendar_->setSelectedDate(date_->date());
  time_->setTime(QTime(t.Hour, t.Minute, t.Second));
}

double TDateF::Chosen() const {
  const QDate d = date_->date();
  const QTime t = time_->time();
  return DateTimeOf({d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()});
}

bool TDateF::Choose(double& dateTime) {
  Prepare(dateTime);
  CentreOnScreen(*this);
  date_->setFocus();
  if (exec() != QDialog::Accepted) return false;
  dateTime = Chosen();
  return true;
}

void TDateF::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    accept();
    return;
  }
  QDialog::keyPressEvent(event);  // Escape rejects
}

}  // namespace quintrel
