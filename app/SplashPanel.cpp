// The start-up splash with its progress gauge.
#include "app/SplashPanel.h"

#include <algorithm>
#include <string>

#include <QPainter>

#include "assets/AtlasLayout.h"
#include "core/Resources.h"

namespace quintrel {
namespace {

QImage ResourceImage(std::string_view name) {
  const ResourceEntry* entry = FindResource(name);
  if (entry == nullptr) return QImage();
  return QImage::fromData(entry->data, static_cast<int>(entry->size));
}

constexpr int kGaugeBorderLow = 30;
constexpr int kGaugeBorderHigh = 70;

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
  if (percent <= middle) return Blend(red, yellow, double(percent - kGaugeBorderLow) / (middle - kGaugeBorderLow));
  return Blend(yellow, lime, double(percent - middle) / (kGaugeBorderHigh - middle));
}

TSplashPanel::TSplashPanel(const std::string& startLanguage, QWidget* parent) : QWidget(parent) {
  splash_ = ResourceImage("SPLASH");
  // The German title for German; the English one for English and French.
  if (startLanguage == "DE") title_ = ResourceImage("SPLASHTITLEDE");
  if (startLanguage == "EN" || startLanguage == "FR") title_ = ResourceImage("SPLASHTITLEEN");
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TSplashPanel::SetProgress(int percent) {
  progress_ = std::clamp(percent, 0, 100);
  repaint();
}

void TSplashPanel::HideProgress() {
  progressShown_ = false;
  repaint();
}

void TSplashPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(192, 192, 192));
  // The picture sits one row down, as it always has on the form.
  painter.drawImage(QPoint(0, 1), splash_);
  if (!title_.isNull()) {
    const assets::Rect place = assets::kSplashTitleOnSplash;
    painter.drawImage(QPoint(place.x, place.y + 1), title_);
  }
  if (!progressShown_) return;

  const assets::Rect band = assets::kSplashProgressBand;
  const QRect gauge(band.x, band.y, band.w, band.h);
  painter.fillRect(gauge, QColor(32, 32, 32));
  const int filled = gauge.width() * progress_ / 100;
  painter.fillRect(QRect(gauge.x(), gauge.y(), filled, gauge.height()), GaugeColor(progress_));
  painter.setPen(QColor(96, 96, 96));
  painter.drawRect(gauge.adjusted(0, 0, -1, -1));
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(band.h / 2);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(gauge, Qt::AlignCenter, QString("%1%").arg(progress_));
}

}  // namespace quintrel
