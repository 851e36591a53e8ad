// Scan conversion by signed-area accumulation: every edge adds the area it
// sweeps to the pixels it crosses and the rest of its height to the next
// pixel; a running sum along each row then gives exact coverage.
#include "tools/assetgen/raster/Mask.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quintrel::raster {
namespace {

// Adds one edge (in box coordinates, x already within 0..width) to the
// accumulation rows (stride = width + 2).
void AccumulateEdge(std::vector<float>& acc, int stride, int rows, double width, Vec2 p0, Vec2 p1) {
  // A horizontal edge sweeps no height, so it adds nothing to any row.
  if (p0.y == p1.y) return;
  double dir = 1.0;
  // Edges are walked top to bottom. `dir` keeps the original direction, so downward edges add
  // positive area and upward edges add negative area, and the running sum becomes a signed winding
  // coverage.
  if (p0.y > p1.y) {
    std::swap(p0, p1);
    dir = -1.0;
  }
  // Horizontal step per unit of height. p0.y differs from p1.y here, so the division is defined.
  const double dxdy = (p1.x - p0.x) / (p1.y - p0.y);
  // Only rows 0..rows-1 are touched; parts of the edge above or below the box are dropped.
  const int yStart = std::max(0, static_cast<int>(std::floor(p0.y)));
  const int yEnd = std::min(rows, static_cast<int>(std::ceil(p1.y)));
  double x = p0.x;
  // When the edge starts above the box, x is moved to where the edge crosses y = 0.
  if (p0.y < yStart) x = std::clamp(x + (yStart - p0.y) * dxdy, 0.0, width);
  for (int y = yStart; y < yEnd; ++y) {
    // The share of the edge's height inside row y. For example, an edge from y 2.25 to 4.5 gives
    // 0.75, 1 and 0.5 for rows 2, 3 and 4.
    const double dy = std::min(y + 1.0, p1.y) - std::max(static_cast<double>(y), p0.y);
    // Stepping can drift a hair outside the box the edge was clipped to.
    const double xNext = std::clamp(x + dxdy * dy, 0.0, width);
    const double d = dy * dir;
    const double xa = std::min(x, xNext), xb = std::max(x, xNext);
    // Rows have width + 2 cells because the writes below can reach index xbi or xai + 1, which is
    // at most width + 1 once x is clamped to 0..width.
    float* row = acc.data() + static_cast<std::size_t>(y) * stride;
    const double xaFloor = std::floor(xa);
    const int xai = static_cast<int>(xaFloor);
    const double xbCeil = std::ceil(xb);
    const int xbi = static_cast<int>(xbCeil);
    // The edge stays inside one pixel column. That pixel gets the area to the right of the edge's
    // midpoint, and the next cell gets the rest, so the row sum reaches d. For example, with d = 1
    // at x = 3.25, xmf is 0.25: row[3] gets 0.75 and row[4] gets 0.25.
    if (xbi <= xai + 1) {
      const double xmf = 0.5 * (x + xNext) - xaFloor;
      row[xai] += static_cast<float>(d - d * xmf);
      row[xai + 1] += static_cast<float>(d * xmf);
    } else {
      // The edge crosses several columns. `s` is the height share per unit of x, a0 is the
      // triangle in the first pixel and am is the triangle past the last pixel. The added parts
      // always total d. For example, xa = 1.5 and xb = 3.5 give s = 0.5, a0 = am = 0.0625, and
      // cells 1..4 get 0.0625, 0.4375, 0.4375 and 0.0625.
      const double s = 1.0 / (xb - xa);
      const double xaf = xa - xaFloor;
      const double a0 = 0.5 * s * (1 - xaf) * (1 - xaf);
      const double xbf = xb - xbCeil + 1;
      const double am = 0.5 * s * xbf * xbf;
      row[xai] += static_cast<float>(d * a0);
      // Exactly two columns: for example, xa = 1.5 and xb = 2.5 give 0.125, 0.75 and 0.125 to
      // cells 1, 2 and 3.
      if (xbi == xai + 2) {
        row[xai + 1] += static_cast<float>(d * (1 - a0 - am));
      } else {
        // a1 is the running total through pixel xai + 1. Each full middle column then adds s, and
        // a2 is the total through pixel xbi - 2, so the last column takes what remains.
        const double a1 = s * (1.5 - xaf);
        row[xai + 1] += static_cast<float>(d * (a1 - a0));
        for (int xi = xai + 2; xi < xbi - 1; ++xi) row[xi] += static_cast<float>(d * s);
        const double a2 = a1 + (xbi - xai - 3) * s;
        row[xbi - 1] += static_cast<float>(d * (1 - a2 - am));
      }
      row[xbi] += static_cast<float>(d * am);
    }
    x = xNext;
  }
}

// Splits an edge where it leaves 0..width and flattens the outside parts onto
// the border: left of the box they still cover everything to their right.
void AddClippedEdge(std::vector<float>& acc, int stride, int rows, double width, Vec2 a, Vec2 b) {
  // The pieces run from the start point, through up to two crossings of the box sides, to the end
  // point.
  Vec2 points[4] = {a, {}, {}, {}};
  int count = 1;
  double ts[2];
  int tCount = 0;
  for (double bound : {0.0, width}) {
    // A crossing is recorded only when the endpoints lie strictly on opposite sides of the bound;
    // t is the fraction along a to b.
    if ((a.x - bound) * (b.x - bound) < 0) ts[tCount++] = (bound - a.x) / (b.x - a.x);
  }
  // The crossings are sorted so the pieces follow the edge in order from a to b.
  if (tCount == 2 && ts[0] > ts[1]) std::swap(ts[0], ts[1]);
  for (int i = 0; i < tCount; ++i) points[count++] = Lerp(a, b, ts[i]);
  points[count++] = b;
  for (int i = 0; i + 1 < count; ++i) {
    Vec2 p = points[i], q = points[i + 1];
    // After clamping, a piece left of the box becomes vertical at x = 0. Its height then lands in
    // column 0, and the row sum carries it across the whole row. A piece right of the box lands at
    // x = width, in cells the row sum never reads.
    p.x = std::clamp(p.x, 0.0, width);
    q.x = std::clamp(q.x, 0.0, width);
    AccumulateEdge(acc, stride, rows, width, p, q);
  }
}

// For a union, an empty mask is ignored so its origin does not stretch the box. An intersection is
// the overlap, and has zero size when the boxes are disjoint.
Mask CombineBoxes(const Mask& a, const Mask& b, bool unionBox) {
  if (unionBox) {
    if (a.Empty()) return Mask(b.X0(), b.Y0(), b.W(), b.H());
    if (b.Empty()) return Mask(a.X0(), a.Y0(), a.W(), a.H());
    const int x0 = std::min(a.X0(), b.X0()), y0 = std::min(a.Y0(), b.Y0());
    const int x1 = std::max(a.X0() + a.W(), b.X0() + b.W()), y1 = std::max(a.Y0() + a.H(), b.Y0() + b.H());
    return Mask(x0, y0, x1 - x0, y1 - y0);
  }
  const int x0 = std::max(a.X0(), b.X0()), y0 = std::max(a.Y0(), b.Y0());
  const int x1 = std::min(a.X0() + a.W(), b.X0() + b.W()), y1 = std::min(a.Y0() + a.H(), b.Y0() + b.H());
  return Mask(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

// `stride` lets one routine walk a row (stride 1) or a column (stride = row width).
void BoxBlurLine(const float* in, float* out, int n, int stride, int radius) {
  // Running sum of a window of 2 radius + 1 samples, zero outside.
  double sum = 0;
  const double scale = 1.0 / (2 * radius + 1);
  // The window is primed for out[0] with samples -radius..radius. Samples outside 0..n-1 count as
  // zero, yet the divisor stays the full window, so values fade near the ends.
  for (int i = -radius; i <= radius; ++i)
    if (i >= 0 && i < n) sum += in[static_cast<std::size_t>(i) * stride];
  for (int i = 0; i < n; ++i) {
    out[static_cast<std::size_t>(i) * stride] = static_cast<float>(sum * scale);
    // After writing out[i], the window slides to centre i + 1: it adds sample i + radius + 1 and
    // drops sample i - radius.
    const int add = i + radius + 1, drop = i - radius;
    if (add < n) sum += in[static_cast<std::size_t>(add) * stride];
    if (drop >= 0) sum -= in[static_cast<std::size_t>(drop) * stride];
  }
}

}  // namespace

// Negative sizes become 0, so Empty() holds and values_ always has w_ x h_ entries.
Mask::Mask(int x0, int y0, int w, int h) : x0_(x0), y0_(y0), w_(std::max(0, w)), h_(std::max(0, h)) {
  values_.assign(static_cast<std::size_t>(w_) * h_, 0.0f);
}

Mask Mask::FromPath(const Path& path, const Affine& transform, int limitW, int limitH) {
  const auto contours = path.Flatten(transform);
  // A path with no usable contour gives a default empty mask at the origin.
  if (contours.empty()) return {};
  double bx0 = 1e300, by0 = 1e300, bx1 = -1e300, by1 = -1e300;
  for (const auto& contour : contours)
    for (const Vec2& p : contour) {
      bx0 = std::min(bx0, p.x);
      by0 = std::min(by0, p.y);
      bx1 = std::max(bx1, p.x);
      by1 = std::max(by1, p.y);
    }
  // Everything left of the picture still counts, so the box starts at its edge.
  const int x0 = std::clamp(static_cast<int>(std::floor(bx0)), 0, limitW);
  const int y0 = std::clamp(static_cast<int>(std::floor(by0)), 0, limitH);
  const int x1 = std::clamp(static_cast<int>(std::ceil(bx1)) + 1, 0, limitW);
  const int y1 = std::clamp(static_cast<int>(std::ceil(by1)) + 1, 0, limitH);
  Mask mask(x0, y0, x1 - x0, y1 - y0);
  if (mask.Empty()) return mask;
  const int stride = mask.w_ + 2;
  std::vector<float> acc(static_cast<std::size_t>(stride) * mask.h_, 0.0f);
  // Edges are moved into box coordinates, where column 0 is picture column x0.
  const Vec2 offset{static_cast<double>(x0), static_cast<double>(y0)};
  for (const auto& contour : contours) {
    for (std::size_t i = 0; i < contour.size(); ++i) {
      // The index wraps from the last point to the first, so each contour is treated as closed
      // even when the path never closed it.
      const Vec2 a = contour[i] - offset, b = contour[(i + 1) % contour.size()] - offset;
      AddClippedEdge(acc, stride, mask.h_, mask.w_, a, b);
    }
  }
  for (int y = 0; y < mask.h_; ++y) {
    const float* in = acc.data() + static_cast<std::size_t>(y) * stride;
    float* out = mask.Row(y);
    float sum = 0;
    // The prefix sum turns the area deltas into coverage. abs makes either winding count, and the
    // cap at 1 merges overlapping windings under the non-zero rule: a winding of 2 gives 1.
    for (int x = 0; x < mask.w_; ++x) {
      sum += in[x];
      out[x] = std::min(1.0f, std::abs(sum));
    }
  }
  return mask;
}

Mask Mask::Stroke(const Path& path, const Affine& transform, double width, bool roundEnds, int limitW, int limitH) {
  // Built in device space so that the width is in pixels whatever the
  // transform; pieces (bars and round joins) merge by maximum, so overlaps
  // at the joins do not thicken the edge.
  const double half = width / 2;
  // The transform is applied only here. Bars and discs are built from the flattened device points
  // and rasterized with the default identity Affine ({}).
  const auto lines = path.Flatten(transform);
  double bx0 = 1e300, by0 = 1e300, bx1 = -1e300, by1 = -1e300;
  for (const auto& line : lines)
    for (const Vec2& p : line) {
      // The box grows by half the width around every flattened point so that it holds every bar
      // and disc.
      bx0 = std::min(bx0, p.x - half);
      by0 = std::min(by0, p.y - half);
      bx1 = std::max(bx1, p.x + half);
      by1 = std::max(by1, p.y + half);
    }
  if (lines.empty()) return {};
  const int x0 = std::clamp(static_cast<int>(std::floor(bx0)), 0, limitW);
  const int y0 = std::clamp(static_cast<int>(std::floor(by0)), 0, limitH);
  const int x1 = std::clamp(static_cast<int>(std::ceil(bx1)) + 1, 0, limitW);
  const int y1 = std::clamp(static_cast<int>(std::ceil(by1)) + 1, 0, limitH);
  Mask result(x0, y0, x1 - x0, y1 - y0);
  // Each piece is rasterized in its own box and merged by maximum at its picture position; pixels
  // outside result's box are skipped.
  auto merge = [&](const Path& piece) {
    const Mask m = FromPath(piece, {}, limitW, limitH);
    for (int y = 0; y < m.h_; ++y) {
      const int ry = m.y0_ + y - result.y0_;
      if (ry < 0 || ry >= result.h_) continue;
      const float* in = m.Row(y);
      float* out = result.Row(ry);
      for (int x = 0; x < m.w_; ++x) {
        const int rx = m.x0_ + x - result.x0_;
        if (rx >= 0 && rx < result.w_) out[rx] = std::max(out[rx], in[x]);
      }
    }
  };
  for (const auto& line : lines) {
    // One bar per segment. A zero-length segment adds nothing, because AddBar returns early.
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
      Path bar;
      bar.AddBar(line[i], line[i + 1], width);
      merge(bar);
    }
    for (std::size_t i = 0; i < line.size(); ++i) {
      // A disc at every inner vertex makes the round joins. The first and last points get a disc
      // only with roundEnds; otherwise the bars end flat there.
      const bool end = i == 0 || i + 1 == line.size();
      if (end && !roundEnds) continue;
      Path dot;
      dot.AddCircle(line[i].x, line[i].y, half);
      merge(dot);
    }
  }
  return result;
}

Mask Mask::Union(const Mask& other) const {
  // With one side empty, the other is returned unchanged, keeping its own box.
  if (other.Empty()) return *this;
  if (Empty()) return other;
  Mask result = CombineBoxes(*this, other, true);
  // Every pixel of the union box reads both masks through At, which gives 0 outside each mask's
  // own box.
  for (int y = 0; y < result.h_; ++y) {
    float* out = result.Row(y);
    for (int x = 0; x < result.w_; ++x)
      out[x] = std::max(At(result.x0_ + x, result.y0_ + y), other.At(result.x0_ + x, result.y0_ + y));
  }
  return result;
}

Mask Mask::Intersect(const Mask& other) const {
  // For disjoint boxes the result has zero size and the loop does not run.
  Mask result = CombineBoxes(*this, other, false);
  for (int y = 0; y < result.h_; ++y) {
    float* out = result.Row(y);
    for (int x = 0; x < result.w_; ++x)
      out[x] = At(result.x0_ + x, result.y0_ + y) * other.At(result.x0_ + x, result.y0_ + y);
  }
  return result;
}

Mask Mask::Subtract(const Mask& other) const {
  // The result keeps this mask's box. Pixels outside `other` read 0 there and so keep their value.
  Mask result = *this;
  for (int y = 0; y < h_; ++y) {
    float* out = result.Row(y);
    for (int x = 0; x < w_; ++x) out[x] *= 1.0f - other.At(x0_ + x, y0_ + y);
  }
  return result;
}

Mask Mask::Scaled(float factor) const {
  Mask result = *this;
  // Every value is multiplied; the box is unchanged.
  for (float& v : result.values_) v *= factor;
  return result;
}

Mask Mask::Shifted(int dx, int dy) const {
  // Only the origin moves; the values keep their layout.
  Mask result = *this;
  result.x0_ += dx;
  result.y0_ += dy;
  return result;
}

Mask Mask::Blurred(double radius, int limitW, int limitH) const {
  if (Empty() || radius <= 0) return *this;
  // Three box passes of width w give a Gaussian of sigma ~ w / 2; radius is
  // taken as that sigma's double.
  const int box = std::max(1, static_cast<int>(std::lround(radius / 1.5)));
  const int grow = 3 * box + 1;
  const int x0 = std::max(0, x0_ - grow), y0 = std::max(0, y0_ - grow);
  const int x1 = std::min(limitW, x0_ + w_ + grow), y1 = std::min(limitH, y0_ + h_ + grow);
  Mask result(x0, y0, x1 - x0, y1 - y0);
  for (int y = 0; y < result.h_; ++y) {
    float* out = result.Row(y);
    // Values are copied into the grown box through At, which fills the new margin with zeros.
    for (int x = 0; x < result.w_; ++x) out[x] = At(x0 + x, y0 + y);
  }
  std::vector<float> scratch(result.values_.size());
  // Each pass blurs the rows into `scratch`, then the columns back into `result`. So `result`
  // holds the data between passes, and `scratch` shares its width for the column stride.
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < result.h_; ++y)
      BoxBlurLine(result.Row(y), scratch.data() + static_cast<std::size_t>(y) * result.w_, result.w_, 1, box);
    for (int x = 0; x < result.w_; ++x)
      BoxBlurLine(scratch.data() + x, result.values_.data() + x, result.h_, result.w_, box);
  }
  return result;
}

}  // namespace quintrel::raster
