// The progress gauge of the main window: a horizontal bar whose colour runs
// from red through yellow to green as it fills, with the percentage in its
// middle. The start-up splash shows one; another shows a quote request's
// upload.
#pragma once

#include <QColor>
#include <QWidget>

namespace quintrel {

class TGauge : public QWidget {
  Q_OBJECT

 public:
  explicit TGauge(QWidget* parent = nullptr);

  // Position and maximum (Max <= 0 reads as empty); painted at once, since
  // the gauge moves while the program is busy and no event loop runs.
  void SetProgress(double position, double maximum = 100);
  int Percent() const { return percent_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int percent_ = 0;
};

// The gauge's colour at `percent`: red up to the first border (30),
// blending through yellow to lime green up to the second (70), then green.
QColor GaugeColor(int percent);

}  // namespace quintrel
