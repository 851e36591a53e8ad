// TSizeF: the value entry dialog.
#include "app/forms/SizeForm.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Text.h"

namespace quintrel {
namespace {

// Widget texts arrive in Windows-1250 and go through UTF-8 into a QString.
QString Text(const std::string& windows1250) { return QString::fromStdString(ToUtf8(windows1250)); }

}  // namespace

// A tool window that is not modal, so the design view keeps working while the value is typed.
TSizeF::TSizeF(QWidget* parent) : QDialog(parent, Qt::Tool) {
  setObjectName("SizeF");
  setModal(false);
  setFixedSize(199, 111);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 6);
  layout->setSpacing(4);
  sizeName_ = new QLabel(this);
  sizeName_->setObjectName("SizeName");
  QFont bold = sizeName_->font();
  bold.setBold(true);
  sizeName_->setFont(bold);
  layout->addWidget(sizeName_);

  size_ = new QLineEdit(this);
  size_->setObjectName("Size");
  QFont large("Tahoma");
  large.setPixelSize(27);
  size_->setFont(large);
  layout->addWidget(size_);

  auto* buttons = new QHBoxLayout();
  accept_ = new QPushButton(this);
  accept_->setObjectName("Accept");
  cancel_ = new QPushButton(this);
  cancel_->setObjectName("Cancel");
  // Enter is handled by the dialog itself: no button may take it first.
  accept_->setAutoDefault(false);
  cancel_->setAutoDefault(false);
  buttons->addWidget(accept_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);

  connect(accept_, &QPushButton::clicked, this, &TSizeF::AcceptClick);
  connect(cancel_, &QPushButton::clicked, this, &TSizeF::reject);
}

void TSizeF::Fill(const TValueEntryTexts& texts) {
  setWindowTitle(Text(texts.Caption));
  sizeName_->setText(Text(texts.Label));
  size_->setText(Text(texts.Value));
  accept_->setText(Text(texts.Accept));
  cancel_->setText(Text(texts.Cancel));
  // A dialog already on screen gets no new showEvent, so the new value is selected and focused
  // here.
  if (isVisible()) {
    size_->selectAll();
    size_->setFocus();
  }
}

void TSizeF::ShowCentredOn(QPoint globalPosition) {
  // Before the first show the frame may be no bigger than the client area, so the larger of the
  // two sizes is used. For example, 199 x 111 centred on (500, 400) moves to (400, 344).
  const QSize size = frameGeometry().size().expandedTo(this->size());
  move(static_cast<int>(globalPosition.x() - size.width() * 0.5),
       static_cast<int>(globalPosition.y() - size.height() * 0.5));
  show();
  raise();
  activateWindow();
}

void TSizeF::AcceptClick() {
  // The text goes back to Windows-1250 so the handler sees the same encoding that Fill was given.
  const std::string typed = FromUtf8(size_->text().toStdString());
  // With no handler set, any text is accepted.
  if (!OnAccept || OnAccept(typed)) accept();
}

void TSizeF::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The whole text is selected, so typing replaces the old value.
  size_->selectAll();
  size_->setFocus();
}

void TSizeF::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Enter goes through the same handler check as the button, so a rejected value keeps the
    // dialog open.
    AcceptClick();
    return;
  }
  QDialog::keyPressEvent(event);  // Escape rejects
}

}  // namespace quintrel
