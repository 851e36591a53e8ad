// Vector outlines: contours of lines and Bezier curves, with helpers for the
// shapes the pictures are made of. Curves stay curves until a transform is
// known, so scaled drawing keeps them smooth.
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/raster/Geometry.h"

namespace quintrel::raster {

class Path {
 public:
  Path& MoveTo(double x, double y);
  Path& LineTo(double x, double y);
  Path& QuadTo(double cx, double cy, double x, double y);
  Path& CubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
  // An elliptical arc from the current point's angle: centre, radii, start and
  // end angle in radians (clockwise on screen when end > start). Starts a
  // contour with a line from the current point to the arc's start.
  Path& ArcTo(double cx, double cy, double rx, double ry, double start, double end);
  Path& Close();

  // Closed shapes, each its own contour, wound clockwise on screen unless
  // `reverse` (a reversed contour inside another one cuts a hole).
  Path& AddRect(double x, double y, double w, double h, bool reverse = false);
  Path& AddRoundRect(double x, double y, double w, double h, double r, bool reverse = false);
  // Corner radii from the top-left corner clockwise.
  Path& AddRoundRect(double x, double y, double w, double h, double rtl, double rtr, double rbr, double rbl,
                     bool reverse = false);
  Path& AddEllipse(double cx, double cy, double rx, double ry, bool reverse = false);
  Path& AddCircle(double cx, double cy, double r, bool reverse = false) { return AddEllipse(cx, cy, r, r, reverse); }
  Path& AddPolygon(const std::vector<Vec2>& points, bool reverse = false);
  // A straight bar of `width` from a to b with flat ends.
  Path& AddBar(Vec2 a, Vec2 b, double width);

  Path& Append(const Path& other, const Affine& transform = {});
  Path Transformed(const Affine& transform) const;

  bool Empty() const { return commands_.empty(); }

  // Closed polylines in device space, curves split finely enough that no
  // chord strays more than `tolerance` pixels from the curve.
  std::vector<std::vector<Vec2>> Flatten(const Affine& transform, double tolerance = 0.025) const;

  // The outline as SVG path data ("M x y L … C … Z") after `transform`, curves
  // kept as curves, coordinates to three decimals.
  std::string SvgData(const Affine& transform = {}) const;

  // Bounds of the points (control points included) after `transform`.
  void Bounds(const Affine& transform, double& x0, double& y0, double& x1, double& y1) const;

 private:
  enum class Op { Move, Line, Quad, Cubic, Close };
  struct Command {
    Op op;
    Vec2 p[3];
  };
  std::vector<Command> commands_;
  Vec2 current_{};
  Vec2 start_{};
  bool open_ = false;
};

}  // namespace quintrel::raster
