// What the small windows share: their texts between the program's
// Windows-1250 and Qt, translated captions, controls placed by name and
// position as the forms have always been laid out, and the centred showing.
#pragma once

#include <string>

#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QWidget>

#include "core/Text.h"
#include "i18n/Localisation.h"

namespace quintrel {

inline QString FormText(const std::string& windows1250) { return QString::fromStdString(ToUtf8(windows1250)); }
inline std::string Windows1250(const QString& text) { return FromUtf8(text.toStdString()); }
// The translation of a Polish caption written in UTF-8.
inline QString TranslatedCaption(const char* polish) { return FormText(Translate(FromUtf8(polish))); }

template <class Widget>
Widget* PlaceControl(Widget* widget, const char* name, int left, int top, int width, int height) {
  widget->setObjectName(name);
  widget->setGeometry(left, top, width, height);
  return widget;
}

// Moves the window to the middle of the primary screen.
inline void CentreOnScreen(QWidget& window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  QRect frame = window.frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window.move(frame.topLeft());
}

}  // namespace quintrel
