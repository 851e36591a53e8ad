// A small plot over the view: a curve of values from 0 to 1 against a range
// of x (the shade report's minutes of a day), with a dashed level line,
// ticks along the bottom and one marked x. It takes no pointer events.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Vector.h"
#include "ui/GLObject.h"

namespace quintrel {

class TGLPlot : public TGLObject {
 public:
  TGLPlot(std::string name, int x, int y, int w, int h);

  int X = 0, Y = 0, W = 0, H = 0;
  // The x shown from the left edge to the right edge.
  double From = 0, To = 1;
  // (x, value) in order of x; values outside 0 .. 1 are drawn at the edge.
  std::vector<TPoint2D> Points;
  // Drawn dashed across the plot.
  double Level = 0.5;
  // Short marks along the bottom (an hour each for the shade report).
  std::vector<double> Ticks;
  // Drawn as an upright line with a dot on the curve.
  std::optional<double> Marker;

  // Drawing rectangle, relative to the owner.
  TRect Bounds() const override { return {X, Y, W, H}; }
  // Where (x, value) is drawn, relative to the owner: x From .. To runs
  // left to right, value 0 .. 1 bottom to top, both held inside the plot.
  TPoint2D PixelOf(double x, double value) const;
  // The curve's value at x, straight between neighbouring points; none
  // outside the points.
  std::optional<double> ValueAt(double x) const;

  void SetPosition(int x, int y) override;
  void Draw() override;
};

}  // namespace quintrel
