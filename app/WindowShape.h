// The main window's geometry rules: the rounded outline of the framed
// layout, its size, and where a window is centred on a screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

namespace quintrel {

// The framed layout's client size and the corner ellipse of its outline.
inline constexpr int kFramedClientWidth = 850;
inline constexpr int kFramedClientHeight = 500;
inline constexpr int kWindowCornerEllipse = 75;

// The area inside a width x height rectangle with rounded corners, each
// corner a quarter of an ellipse `ellipse` pixels wide and high (as the
// Windows round-rectangle region the window had always used).
QRegion RoundedWindowRegion(int width, int height, int ellipse = kWindowCornerEllipse);

// The top-left corner that centres `size` on `screen`: half the difference
// of the sizes, truncated toward zero, from the screen's corner.
QPoint CentredPosition(QSize size, const QRect& screen);

}  // namespace quintrel
