// The start-up splash over the main window while the program loads: the
// splash picture, the product title in the start language and the progress
// gauge.
#pragma once

#include <QImage>
#include <QWidget>

namespace quintrel {

class TGauge;

class TSplashPanel : public QWidget {
  Q_OBJECT

 public:
  // Reads the pictures "SPLASH" and, for "EN", "FR" and "DE", the title
  // picture of that language; a missing picture leaves the panel grey.
  TSplashPanel(const std::string& startLanguage, QWidget* parent);

  // Moves the gauge (0 to 100) and paints at once: start-up runs without
  // the event loop, so nothing else would show the step.
  void SetProgress(int percent);
  int Progress() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage splash_;
  QImage title_;
  TGauge* gauge_ = nullptr;
};

}  // namespace quintrel
