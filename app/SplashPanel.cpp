// The start-up splash with its progress gauge.
#include "app/SplashPanel.h"

#include <string>

#include <QPainter>

#include "app/Gauge.h"
#include "assets/AtlasLayout.h"
#include "core/Resources.h"

namespace quintrel {
namespace {

QImage ResourceImage(std::string_view name) {
  const ResourceEntry* entry = FindResource(name);
  if (entry == nullptr) return QImage();
  return QImage::fromData(entry->data, static_cast<int>(entry->size));
}

}  // namespace

TSplashPanel::TSplashPanel(const std::string& startLanguage, QWidget* parent) : QWidget(parent) {
  splash_ = ResourceImage("SPLASH");
  // The German title for German; the English one for English and French.
  if (startLanguage == "DE") title_ = ResourceImage("SPLASHTITLEDE");
  if (startLanguage == "EN" || startLanguage == "FR") title_ = ResourceImage("SPLASHTITLEEN");
  setAttribute(Qt::WA_OpaquePaintEvent);
  const assets::Rect band = assets::kSplashProgressBand;
  gauge_ = new TGauge(this);
  gauge_->setObjectName("Progress");
  gauge_->setGeometry(band.x, band.y, band.w, band.h);
}

void TSplashPanel::SetProgress(int percent) { gauge_->SetProgress(percent); }

int TSplashPanel::Progress() const { return gauge_->Percent(); }

void TSplashPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(192, 192, 192));
  // The picture sits one row down, as it always has on the form.
  painter.drawImage(QPoint(0, 1), splash_);
  if (!title_.isNull()) {
    const assets::Rect place = assets::kSplashTitleOnSplash;
    painter.drawImage(QPoint(place.x, place.y + 1), title_);
  }
}

}  // namespace quintrel
