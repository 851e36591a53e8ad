// The progress gauge.
#include "app/Gauge.h"

#include <algorithm>

#include <QPainter>

namespace quintrel {
namespace {

// The two borders in percent; the blend runs between them, with pure yellow at their middle, (30 +
// 70) / 2 = 50.
constexpr int kGaugeBorderLow = 30;
constexpr int kGaugeBorderHigh = 70;

// A straight-line blend of each channel: t = 0 gives a, t = 1 gives b, and t = 0.5 gives the
// halfway colour.
QColor Blend(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                          a.blueF() + (b.blueF() - a.blueF()) * t);
}

}  // namespace

QColor GaugeColor(int percent) {
  const QColor red(Qt::red), yellow(Qt::yellow), lime(0, 255, 0);
  if (percent <= kGaugeBorderLow) return red;
  if (percent >= kGaugeBorderHigh) return lime;
  const int middle = (kGaugeBorderLow + kGaugeBorderHigh) / 2;
  // At 40 percent: (40 - 30) / (50 - 30) = 0.5, so the colour lies halfway from red to yellow.
  if (percent <= middle) return Blend(red, yellow, double(percent - kGaugeBorderLow) / (middle - kGaugeBorderLow));
  return Blend(yellow, lime, double(percent - middle) / (kGaugeBorderHigh - middle));
}

// paintEvent fills the whole rectangle itself, so Qt need not clear the background first.
TGauge::TGauge(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void TGauge::SetProgress(double position, double maximum) {
  // A maximum of zero or less gives an empty gauge instead of a division by zero. Truncation then
  // clamping means 2 of 3 gives 66, and values outside 0..maximum give 0 or 100.
  const double share = maximum > 0 ? position / maximum : 0;
  percent_ = std::clamp(static_cast<int>(share * 100), 0, 100);
  if (isVisible()) repaint();
}

void TGauge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect bar = rect();
  painter.fillRect(bar, QColor(32, 32, 32));
  // Integer width: a 441 px bar at 66 percent fills 441 * 66 / 100 = 291 px.
  painter.fillRect(QRect(bar.x(), bar.y(), bar.width() * percent_ / 100, bar.height()), GaugeColor(percent_));
  painter.setPen(QColor(96, 96, 96));
  // Shrunk by one so the outline's right and bottom lines fall inside the widget.
  painter.drawRect(bar.adjusted(0, 0, -1, -1));
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(std::max(8, bar.height() / 2));
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(bar, Qt::AlignCenter, QString("%1%").arg(percent_));
}

}  // namespace quintrel
