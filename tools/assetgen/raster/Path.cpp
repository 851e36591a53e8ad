// Outline building and flattening.
#include "tools/assetgen/raster/Path.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace quintrel::raster {
namespace {

constexpr double kPi = std::numbers::pi;

// Cubic control points of an arc of at most a quarter turn.
void ArcSegment(std::vector<Vec2>& out, double cx, double cy, double rx, double ry, double a0, double a1) {
  // k is the usual cubic handle length for an arc of a given sweep, 4/3 tan(sweep / 4). The
  // handles lie along the tangents at each end, scaled by rx and ry.
  const double k = 4.0 / 3.0 * std::tan((a1 - a0) / 4);
  const double c0 = std::cos(a0), s0 = std::sin(a0), c1 = std::cos(a1), s1 = std::sin(a1);
  out.push_back({cx + rx * (c0 - k * s0), cy + ry * (s0 + k * c0)});
  out.push_back({cx + rx * (c1 + k * s1), cy + ry * (s1 - k * c1)});
  out.push_back({cx + rx * c1, cy + ry * s1});
}

// A coordinate as SVG writes it: three decimals at most, no trailing zeros.
void AppendNumber(std::string& out, double value) {
  char text[32];
  // Magnitudes under 0.0005 print as 0, so no "-0.000" appears.
  std::snprintf(text, sizeof text, "%.3f", std::abs(value) < 0.0005 ? 0.0 : value);
  std::string number(text);
  // Trailing zeros go, then a bare point: 1.500 becomes "1.5", 2.000 becomes "2" and 0.000 becomes
  // "0".
  number.erase(number.find_last_not_of('0') + 1);
  if (number.back() == '.') number.pop_back();
  out += number;
}

int SegmentsFor(double deviation, double tolerance) {
  if (deviation <= tolerance) return 1;
  // Chord error falls with the square of the segment count, so the count grows with the square
  // root. For example, deviation 4 and tolerance 0.25 give 4 segments. The count is capped at 200.
  return std::clamp(static_cast<int>(std::ceil(std::sqrt(deviation / tolerance))), 1, 200);
}

}  // namespace

Path& Path::MoveTo(double x, double y) {
  // Any open contour is closed first, so every contour that has a successor ends with a Close
  // command.
  if (open_) Close();
  commands_.push_back({Op::Move, {{x, y}, {}, {}}});
  current_ = start_ = {x, y};
  open_ = true;
  return *this;
}

Path& Path::LineTo(double x, double y) {
  // Without an open contour, a line starts a new one at its end point.
  if (!open_) return MoveTo(x, y);
  commands_.push_back({Op::Line, {{x, y}, {}, {}}});
  current_ = {x, y};
  return *this;
}

Path& Path::QuadTo(double cx, double cy, double x, double y) {
  // Without an open contour, curves begin at current_, which after Close is the last contour's
  // start.
  if (!open_) MoveTo(current_.x, current_.y);
  commands_.push_back({Op::Quad, {{cx, cy}, {x, y}, {}}});
  current_ = {x, y};
  return *this;
}

Path& Path::CubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
  if (!open_) MoveTo(current_.x, current_.y);
  commands_.push_back({Op::Cubic, {{c1x, c1y}, {c2x, c2y}, {x, y}}});
  current_ = {x, y};
  return *this;
}

Path& Path::ArcTo(double cx, double cy, double rx, double ry, double start, double end) {
  const Vec2 first{cx + rx * std::cos(start), cy + ry * std::sin(start)};
  // An open contour is joined to the arc's start by a line, possibly of zero length; SvgData skips
  // such lines.
  if (open_)
    LineTo(first.x, first.y);
  else
    MoveTo(first.x, first.y);
  // The sweep is cut into quarter turns, rounded up; the small epsilon keeps an exact quarter turn
  // from becoming two pieces. For example, 2π gives 4 pieces.
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(end - start) / (kPi / 2) - 1e-9)));
  std::vector<Vec2> points;
  for (int i = 0; i < pieces; ++i) {
    points.clear();
    ArcSegment(points, cx, cy, rx, ry, start + (end - start) * i / pieces, start + (end - start) * (i + 1) / pieces);
    CubicTo(points[0].x, points[0].y, points[1].x, points[1].y, points[2].x, points[2].y);
  }
  return *this;
}

Path& Path::Close() {
  // A Close command is recorded only for an open contour, so repeated calls add nothing.
  if (open_) commands_.push_back({Op::Close, {}});
  open_ = false;
  current_ = start_;
  return *this;
}

Path& Path::AddRect(double x, double y, double w, double h, bool reverse) {
  if (reverse) {
    // The reversed order winds the other way; under the non-zero rule it cancels a forward
    // contour, cutting a hole.
    MoveTo(x, y).LineTo(x, y + h).LineTo(x + w, y + h).LineTo(x + w, y);
  } else {
    MoveTo(x, y).LineTo(x + w, y).LineTo(x + w, y + h).LineTo(x, y + h);
  }
  return Close();
}

Path& Path::AddRoundRect(double x, double y, double w, double h, double r, bool reverse) {
  return AddRoundRect(x, y, w, h, r, r, r, r, reverse);
}

Path& Path::AddRoundRect(double x, double y, double w, double h, double rtl, double rtr, double rbr, double rbl,
                         bool reverse) {
  // Radii are clamped to half the shorter side, so opposite corners never overlap.
  const double limit = std::min(w, h) / 2;
  rtl = std::clamp(rtl, 0.0, limit);
  rtr = std::clamp(rtr, 0.0, limit);
  rbr = std::clamp(rbr, 0.0, limit);
  rbl = std::clamp(rbl, 0.0, limit);
  // A reversed contour is built mirrored top to bottom and mirrored back, so
  // the top and bottom radii trade places first.
  if (reverse) {
    std::swap(rtl, rbl);
    std::swap(rtr, rbr);
  }
  Path shape;
  shape.MoveTo(x + rtl, y);
  shape.LineTo(x + w - rtr, y);
  if (rtr > 0) shape.ArcTo(x + w - rtr, y + rtr, rtr, rtr, -kPi / 2, 0);
  shape.LineTo(x + w, y + h - rbr);
  if (rbr > 0) shape.ArcTo(x + w - rbr, y + h - rbr, rbr, rbr, 0, kPi / 2);
  shape.LineTo(x + rbl, y + h);
  if (rbl > 0) shape.ArcTo(x + rbl, y + h - rbl, rbl, rbl, kPi / 2, kPi);
  shape.LineTo(x, y + rtl);
  if (rtl > 0) shape.ArcTo(x + rtl, y + rtl, rtl, rtl, kPi, 1.5 * kPi);
  shape.Close();
  // The mirror y -> 2y + h - y swaps the top and bottom edges, so the rectangle lands on itself
  // with its direction reversed. For example, with y = 10 and h = 20, y = 10 maps to 30.
  if (reverse) return Append(shape.Transformed(Affine{1, 0, 0, -1, 0, 2 * y + h}));
  return Append(shape);
}

Path& Path::AddEllipse(double cx, double cy, double rx, double ry, bool reverse) {
  // Closing first makes ArcTo start a fresh contour with MoveTo instead of a line from the old
  // one.
  if (open_) Close();
  if (reverse)
    ArcTo(cx, cy, rx, ry, 2 * kPi, 0);
  else
    ArcTo(cx, cy, rx, ry, 0, 2 * kPi);
  return Close();
}

Path& Path::AddPolygon(const std::vector<Vec2>& points, bool reverse) {
  // Fewer than three points add nothing.
  if (points.size() < 3) return *this;
  if (reverse) {
    MoveTo(points.back().x, points.back().y);
    for (auto it = points.rbegin() + 1; it != points.rend(); ++it) LineTo(it->x, it->y);
  } else {
    MoveTo(points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) LineTo(points[i].x, points[i].y);
  }
  return Close();
}

Path& Path::AddBar(Vec2 a, Vec2 b, double width) {
  const Vec2 d = b - a;
  const double length = d.Length();
  if (length <= 0) return *this;
  // n is the left normal scaled to half the width. For example, a = (0,0), b = (10,0) and width 2
  // give n = (0,1) and corners (0,1), (10,1), (10,-1), (0,-1).
  const Vec2 n{-d.y / length * width / 2, d.x / length * width / 2};
  return AddPolygon({a + n, b + n, b - n, a - n});
}

Path& Path::Append(const Path& other, const Affine& transform) {
  if (open_) Close();
  for (const Command& command : other.commands_) {
    Command copy = command;
    // Close commands carry no points, so only the others are transformed.
    if (copy.op != Op::Close)
      for (Vec2& p : copy.p) p = transform.Apply(p);
    commands_.push_back(copy);
  }
  // Every copied contour counts as closed, so the next LineTo starts a new contour.
  open_ = false;
  return *this;
}

Path Path::Transformed(const Affine& transform) const {
  Path result;
  result.Append(*this, transform);
  return result;
}

std::vector<std::vector<Vec2>> Path::Flatten(const Affine& transform, double tolerance) const {
  std::vector<std::vector<Vec2>> contours;
  Vec2 current{};
  for (const Command& command : commands_) {
    switch (command.op) {
      case Op::Move:
        current = transform.Apply(command.p[0]);
        // Each Move starts a new contour, to which Line, Quad and Cubic points are added.
        contours.push_back({current});
        break;
      case Op::Line:
        current = transform.Apply(command.p[0]);
        contours.back().push_back(current);
        break;
      case Op::Quad: {
        const Vec2 p0 = current, p1 = transform.Apply(command.p[0]), p2 = transform.Apply(command.p[1]);
        // |p0 - 2p1 + p2| / 4 is how far the quadratic bulges from its chord. The samples are
        // taken at equal steps of t, and the start point is already in the contour.
        const int n = SegmentsFor((p0 - p1 * 2 + p2).Length() / 4, tolerance);
        for (int i = 1; i <= n; ++i) {
          const double t = static_cast<double>(i) / n, u = 1 - t;
          contours.back().push_back(p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t));
        }
        current = p2;
        break;
      }
      case Op::Cubic: {
        const Vec2 p0 = current, p1 = transform.Apply(command.p[0]), p2 = transform.Apply(command.p[1]),
                   p3 = transform.Apply(command.p[2]);
        const double dd = std::max((p0 - p1 * 2 + p2).Length(), (p1 - p2 * 2 + p3).Length());
        // For a cubic, three quarters of the larger second difference is used as the bulge.
        const int n = SegmentsFor(dd * 0.75, tolerance);
        for (int i = 1; i <= n; ++i) {
          const double t = static_cast<double>(i) / n, u = 1 - t;
          contours.back().push_back(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t));
        }
        current = p3;
        break;
      }
      case Op::Close:
        // The closing point is repeated so that strokes draw the last side too.
        if (!contours.empty() && !contours.back().empty()) {
          current = contours.back().front();
          const Vec2 last = contours.back().back();
          if (last.x != current.x || last.y != current.y) contours.back().push_back(current);
        }
        break;
    }
  }
  // A contour with a single point, such as a lone Move, has no edge to fill or stroke.
  std::erase_if(contours, [](const std::vector<Vec2>& c) { return c.size() < 2; });
  return contours;
}

std::string Path::SvgData(const Affine& transform) const {
  // Indexed by the op's numeric value, so this array must follow the order of Op.
  static constexpr char kLetters[] = {'M', 'L', 'Q', 'C', 'Z'};
  std::string data;
  Vec2 current{}, start{};
  for (const Command& command : commands_) {
    // Arcs and rounded corners begin with a line to where the path already is.
    if (command.op == Op::Line && command.p[0].x == current.x && command.p[0].y == current.y) continue;
    if (command.op == Op::Move) start = command.p[0];
    current = command.op == Op::Close   ? start
              : command.op == Op::Cubic ? command.p[2]
              : command.op == Op::Quad  ? command.p[1]
                                        : command.p[0];
    if (!data.empty()) data += ' ';
    data += kLetters[static_cast<int>(command.op)];
    const int count = command.op == Op::Close ? 0 : command.op == Op::Cubic ? 3 : command.op == Op::Quad ? 2 : 1;
    for (int i = 0; i < count; ++i) {
      const Vec2 p = transform.Apply(command.p[i]);
      data += ' ';
      AppendNumber(data, p.x);
      data += ' ';
      AppendNumber(data, p.y);
    }
  }
  return data;
}

void Path::Bounds(const Affine& transform, double& x0, double& y0, double& x1, double& y1) const {
  // The box includes curve control points, so it contains every curve but can be larger than it. A
  // path with no commands leaves 1e300 and -1e300.
  x0 = y0 = 1e300;
  x1 = y1 = -1e300;
  for (const Command& command : commands_) {
    const int count = command.op == Op::Close ? 0 : command.op == Op::Cubic ? 3 : command.op == Op::Quad ? 2 : 1;
    for (int i = 0; i < count; ++i) {
      const Vec2 p = transform.Apply(command.p[i]);
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
  }
}

}  // namespace quintrel::raster
