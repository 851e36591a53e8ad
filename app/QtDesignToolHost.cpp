// The design tool's window services over Qt.
#include "app/QtDesignToolHost.h"

#include <QFileDialog>

#include "app/MainForm.h"
#include "app/ViewWidget.h"
#include "core/Text.h"

namespace quintrel {
namespace {

QString Text(const std::string& windows1250) { return QString::fromStdString(ToUtf8(windows1250)); }

}  // namespace

std::string QtFileFilter(const std::string& filter) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = filter.find('|', start);
    parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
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

bool TQtDesignToolHost::ClientSize(int& width, int& height) const {
  width = window_.width();
  height = window_.height();
  return true;
}

void TQtDesignToolHost::SetPointerShape(TPointerShape shape) {
  window_.View()->setCursor(shape == TPointerShape::PointingHand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

std::uint32_t TQtDesignToolHost::TickCount() const { return window_.TickCount(); }

bool TQtDesignToolHost::ChoosePhotoFile(const std::string& title, const std::string& filter, std::string& path) {
  const QString chosen =
      QFileDialog::getOpenFileName(&window_, Text(title), QString(), Text(QtFileFilter(filter)));
  if (chosen.isEmpty()) return false;
  path = chosen.toStdString();
  return true;
}

void TQtDesignToolHost::ShowCustomerForm(const std::string& name, const std::string& mail) {
  // FIXME: show the customer form (app/forms/CustomerForm) once it exists.
}

void TQtDesignToolHost::TranslateCustomerForm() {
  // FIXME: let the customer form translate its captions once it exists.
}

}  // namespace quintrel
