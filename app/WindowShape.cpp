// The main window's geometry rules.
#include "app/WindowShape.h"

#include <algorithm>

namespace quintrel {

QRegion RoundedWindowRegion(int width, int height, int ellipse) {
  if (width <= 0 || height <= 0) return QRegion();
  const int w = std::min(ellipse, width);
  const int h = std::min(ellipse, height);
  // Two crossing bands and the four corner ellipses; QRegion's ellipse is
  // the same pixel-exact outline a polygon of the curve would give.
  QRegion region(QRect(w / 2, 0, width - w / 2 * 2, height));
  region += QRect(0, h / 2, width, height - h / 2 * 2);
  region += QRegion(QRect(0, 0, w, h), QRegion::Ellipse);
  region += QRegion(QRect(width - w, 0, w, h), QRegion::Ellipse);
  region += QRegion(QRect(0, height - h, w, h), QRegion::Ellipse);
  region += QRegion(QRect(width - w, height - h, w, h), QRegion::Ellipse);
  return region;
}

QPoint CentredPosition(QSize size, const QRect& screen) {
  const int left = static_cast<int>((screen.width() - size.width()) * 0.5);
  const int top = static_cast<int>((screen.height() - size.height()) * 0.5);
  return QPoint(screen.x() + left, screen.y() + top);
}

}  // namespace quintrel
