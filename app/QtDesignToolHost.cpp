// The design tool's window services over Qt.
#include "app/QtDesignToolHost.h"

#include <QCursor>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>

#include "app/MainForm.h"
#include "app/ViewWidget.h"
#include "app/forms/CustomerForm.h"
#include "app/forms/DateForm.h"
#include "app/forms/PlaceForm.h"
#include "app/forms/SizeForm.h"
#include "core/Text.h"

namespace quintrel {
namespace {

// Runs the text through ToUtf8 before Qt reads it as UTF-8; the dialog title and filter below pass
// through here.
QString Text(const std::string& windows1250) { return QString::fromStdString(ToUtf8(windows1250)); }

}  // namespace

// Splits on every '|', keeping empty fields, then joins name and pattern pairs with ";;". For
// example, "Photos|*.jpg;*.png|All|*.*" gives the parts Photos, *.jpg;*.png, All and *.*, and the
// result "Photos (*.jpg *.png);;All (*.*)". An odd last name with no pattern after it is left out
// by the loop condition.
std::string QtFileFilter(const std::string& filter) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = filter.find('|', start);
    parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  // A text with no '|' comes back unchanged, so an empty filter gives an empty string.
  if (parts.size() == 1) return parts[0];
  std::string result;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    if (!result.empty()) result += ";;";
    std::string patterns = parts[i + 1];
    // Several patterns are separated by ';' there and by blanks here.
    for (char& c : patterns)
      if (c == ';') c = ' ';
    result += parts[i] + " (" + patterns + ")";
  }
  return result;
}

void TQtDesignToolHost::MinimiseWindow() { window_.showMinimized(); }

void TQtDesignToolHost::CloseWindow() { window_.close(); }

void TQtDesignToolHost::ShowFullScreen(bool on) { window_.ShowFullWindow(on); }

// Reports the main window's own width and height, not the view's, and never fails.
bool TQtDesignToolHost::ClientSize(int& width, int& height) const {
  width = window_.width();
  height = window_.height();
  return true;
}

void TQtDesignToolHost::SetPointerShape(TPointerShape shape) {
  window_.View()->setCursor(shape == TPointerShape::PointingHand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

std::uint32_t TQtDesignToolHost::TickCount() const { return window_.TickCount(); }

void TQtDesignToolHost::CopyToClipboard(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

// An empty result means the dialog was cancelled, and path keeps its old value. The chosen path
// comes back as UTF-8 from toStdString, without going through ToUtf8.
bool TQtDesignToolHost::ChoosePhotoFile(const std::string& title, const std::string& filter, std::string& path) {
  const QString chosen =
      QFileDialog::getOpenFileName(&window_, Text(title), QString(), Text(QtFileFilter(filter)));
  if (chosen.isEmpty()) return false;
  path = chosen.toStdString();
  return true;
}

void TQtDesignToolHost::ShowTransferGauge(std::uint64_t sent, std::uint64_t total) {
  window_.ShowTransferGauge(sent, total);
}

void TQtDesignToolHost::HideTransferGauge() { window_.HideTransferGauge(); }

void TQtDesignToolHost::ShowValueEntry(const TValueEntryTexts& texts,
                                        std::function<bool(const std::string& typed)> accept) {
  // The size form is reused. Each call replaces the previous accept callback before the texts are
  // filled and the form is shown at the pointer's screen position.
  TSizeF& form = *window_.SizeForm();
  form.OnAccept = std::move(accept);
  form.Fill(texts);
  form.ShowCentredOn(QCursor::pos());
}

void TQtDesignToolHost::ShowCustomerForm(const std::string& name, const std::string& mail) {
  // Does nothing when the main window has no customer form.
  if (TDataF* form = window_.DataForm()) form->Open(name, mail);
}

void TQtDesignToolHost::TranslateCustomerForm() {
  if (TDataF* form = window_.DataForm()) form->Prepare();
}

bool TQtDesignToolHost::ChoosePlace(TSiteValues& site, const TMKList<TBTLLocation>& places) {
  // Made on the first call and reused afterwards. The main window is its Qt parent, so this host
  // never deletes it.
  if (placeForm_ == nullptr) placeForm_ = new TPlaceF(&window_);
  return placeForm_->Choose(site, places);
}

bool TQtDesignToolHost::ChooseDate(double& dateTime) {
  if (dateForm_ == nullptr) dateForm_ = new TDateF(&window_);
  return dateForm_->Choose(dateTime);
}

}  // namespace quintrel
