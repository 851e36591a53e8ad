// Shadows of solids on the ground: each solid is sorted once into convex
// (its shadow is the hull of its projected corners), closed (only the faces
// turned to the sun cast, the others fall into the same shadow) or open
// (every face casts); every sun direction then projects the outlines along
// the rays and lets Clipper take their union and cut it to the area.
#include "shade/ShadowCaster.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace quintrel {

// Ground coordinates go to Clipper as whole units of 10 micrometres: far
// below any size of the model, and a 20 km shadow still fits the range
// Clipper handles with plain 64-bit products.
constexpr double kUnitsPerMetre = 1e5;
// A sun a hair above the horizon stretches shadows without end; beyond a
// length of this many heights the part over a carport no longer changes.
constexpr double kLongestShadowPerHeight = 1000;
// Corners nearer than this to a face's plane count as on it (metres).
constexpr double kPlaneTolerance = 1e-6;
// Twice the area, in square metres, below which a projected face is a line.
constexpr double kDegenerateArea = 1e-12;

enum class TCastKind : std::uint8_t { Convex, Closed, Open };

struct TPreparedFace {
  int First = 0;  // into Corners
  int Count = 0;
  TPoint3D Normal;  // outward for closed solids, not unit length
};

struct TPreparedShadeSolid {
  TCastKind Kind = TCastKind::Open;
  std::vector<TPoint3D> Points;   // distinct corners (the hull's input)
  std::vector<TPoint3D> Corners;  // the faces' corners, face after face
  std::vector<TPreparedFace> Faces;
  TPoint3D Min, Max;
};

namespace {

// Newell's normal: twice the face's area along its normal, right-handed
// with the corners' order.
TPoint3D AreaNormal(const TPoint3D* corners, int count) {
  TPoint3D n;
  for (int i = 0; i < count; ++i) {
    const TPoint3D& a = corners[i];
    const TPoint3D& b = corners[(i + 1) % count];
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
  }
  return n;
}

bool Finite(const TPoint3D& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

using TPointKey = std::tuple<double, double, double>;

// Each directed edge of a closed, consistently wound surface occurs once,
// and its reverse once, in the face beside it. Corners meet exactly: they
// come from the same arithmetic on the same inputs.
bool ClosedSurface(const std::vector<std::vector<int>>& faces) {
  std::unordered_map<std::uint64_t, int> edges;
  const auto key = [](int a, int b) { return (static_cast<std::uint64_t>(a) << 32) | static_cast<std::uint32_t>(b); };
  for (const std::vector<int>& face : faces)
    for (std::size_t i = 0; i < face.size(); ++i) {
      const int a = face[i], b = face[(i + 1) % face.size()];
      if (a == b) continue;
      if (++edges[key(a, b)] > 1) return false;
    }
  for (const auto& [edge, count] : edges) {
    const int a = static_cast<int>(edge >> 32), b = static_cast<int>(edge & 0xFFFFFFFFu);
    if (edges.find(key(b, a)) == edges.end()) return false;
  }
  return !edges.empty();
}

// Six times the enclosed volume, positive when the faces wind
// counter-clockwise seen from outside.
double SignedVolume6(const TPreparedShadeSolid& s) {
  double v = 0;
  for (const TPreparedFace& f : s.Faces) {
    const TPoint3D& p0 = s.Corners[static_cast<std::size_t>(f.First)];
    for (int k = 1; k + 1 < f.Count; ++k)
      v += Dot(p0, Cross(s.Corners[static_cast<std::size_t>(f.First + k)],
                         s.Corners[static_cast<std::size_t>(f.First + k + 1)]));
  }
  return v;
}

// Every corner lies behind or on every face's plane.
bool Convex(const TPreparedShadeSolid& s) {
  for (const TPreparedFace& f : s.Faces) {
    const double length = Length(f.Normal);
    if (length == 0) continue;
    const TPoint3D n = f.Normal * (1 / length);
    const double d = Dot(n, s.Corners[static_cast<std::size_t>(f.First)]);
    for (const TPoint3D& p : s.Points)
      if (Dot(n, p) - d > kPlaneTolerance) return false;
  }
  return true;
}

TPreparedShadeSolid Prepare(const TShadeSolid& solid) {
  TPreparedShadeSolid s;
  std::map<TPointKey, int> index;
  std::vector<std::vector<int>> faceIndices;
  for (const std::vector<TPoint3D>& face : solid.Faces) {
    if (face.size() < 3 || !std::all_of(face.begin(), face.end(), Finite)) continue;
    const TPoint3D normal = AreaNormal(face.data(), static_cast<int>(face.size()));
    TPreparedFace f{static_cast<int>(s.Corners.size()), static_cast<int>(face.size()), normal};
    std::vector<int> ids;
    for (const TPoint3D& p : face) {
      const auto [it, added] = index.try_emplace(TPointKey{p.x, p.y, p.z}, static_cast<int>(s.Points.size()));
      if (added) s.Points.push_back(p);
      ids.push_back(it->second);
      s.Corners.push_back(p);
    }
    s.Faces.push_back(f);
    faceIndices.push_back(std::move(ids));
  }
  if (s.Points.empty()) return s;
  s.Min = s.Max = s.Points.front();
  for (const TPoint3D& p : s.Points) {
    s.Min = {std::min(s.Min.x, p.x), std::min(s.Min.y, p.y), std::min(s.Min.z, p.z)};
    s.Max = {std::max(s.Max.x, p.x), std::max(s.Max.y, p.y), std::max(s.Max.z, p.z)};
  }
  // Faces without area cast nothing; they still close the surface above.
  const bool closed = ClosedSurface(faceIndices);
  std::erase_if(s.Faces, [](const TPreparedFace& f) { return Length(f.Normal) == 0; });
  const double volume = closed ? SignedVolume6(s) : 0;
  if (closed && volume != 0) {
    if (volume < 0)
      for (TPreparedFace& f : s.Faces) f.Normal = -f.Normal;
    s.Kind = Convex(s) ? TCastKind::Convex : TCastKind::Closed;
  }
  return s;
}

// The sun's rays as a shear of the ground: a point (x, y, z) falls on
// (x - y Sx, z - y Sz).
struct TProjection {
  double Sx = 0, Sz = 0;
  TPoint3D ToSun;

  TPoint2D operator()(const TPoint3D& p) const { return {p.x - p.y * Sx, p.z - p.y * Sz}; }
};

std::optional<TProjection> ProjectionFor(const TSunDirection& sun) {
  if (!(sun.Elevation > 0) || !std::isfinite(sun.Azimuth)) return std::nullopt;
  const double e = DegToRad(std::min(sun.Elevation, 90.0)), a = DegToRad(sun.Azimuth);
  const double lengthPerHeight = std::min(std::cos(e) / std::sin(e), kLongestShadowPerHeight);
  TProjection p;
  p.Sx = lengthPerHeight * std::cos(a);
  p.Sz = lengthPerHeight * std::sin(a);
  p.ToSun = {std::cos(e) * std::cos(a), std::sin(e), std::cos(e) * std::sin(a)};
  return p;
}

double TwiceArea(const std::vector<TPoint2D>& polygon) {
  double a = 0;
  for (std::size_t i = 0, n = polygon.size(); i < n; ++i) {
    const TPoint2D& p = polygon[i];
    const TPoint2D& q = polygon[(i + 1) % n];
    a += p.x * q.y - q.x * p.y;
  }
  return a;
}

double CrossZ(const TPoint2D& o, const TPoint2D& a, const TPoint2D& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Andrew's monotone chain: the hull counter-clockwise, collinear corners
// left out. `points` is reordered.
void ConvexHull(std::vector<TPoint2D>& points, std::vector<TPoint2D>& hull) {
  std::sort(points.begin(), points.end(),
            [](const TPoint2D& a, const TPoint2D& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  hull.assign(2 * points.size(), {});
  std::size_t k = 0;
  for (const TPoint2D& p : points) {
    while (k >= 2 && CrossZ(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    const TPoint2D& p = points[i];
    while (k >= lower && CrossZ(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  hull.resize(k > 1 ? k - 1 : k);
}

ClipperLib::cInt Units(double metres) { return static_cast<ClipperLib::cInt>(std::llround(metres * kUnitsPerMetre)); }

// Adds a projected outline counter-clockwise, unless it has no area.
void AddOutline(std::vector<TPoint2D>& outline, ClipperLib::Paths& paths) {
  const double area = TwiceArea(outline);
  if (std::abs(area) <= kDegenerateArea) return;
  if (area < 0) std::reverse(outline.begin(), outline.end());
  ClipperLib::Path path;
  path.reserve(outline.size());
  for (const TPoint2D& p : outline) path.emplace_back(Units(p.x), Units(p.y));
  paths.push_back(std::move(path));
}

// The solid's shadow lies inside the shear of its bounding box.
bool MayReach(const TPreparedShadeSolid& s, const TProjection& p, const TGroundArea* area) {
  if (area == nullptr) return true;
  const double x0 = s.Min.x - std::max(s.Min.y * p.Sx, s.Max.y * p.Sx);
  const double x1 = s.Max.x - std::min(s.Min.y * p.Sx, s.Max.y * p.Sx);
  const double z0 = s.Min.z - std::max(s.Min.y * p.Sz, s.Max.y * p.Sz);
  const double z1 = s.Max.z - std::min(s.Min.y * p.Sz, s.Max.y * p.Sz);
  return x1 >= area->X0 && x0 <= area->X1 && z1 >= area->Z0 && z0 <= area->Z1;
}

// Every outline the solids cast for the sun, each counter-clockwise; with
// an area, only those of solids whose shadow may reach it.
ClipperLib::Paths CastOutlines(const std::vector<TPreparedShadeSolid>& solids, const TProjection& p,
                               const TGroundArea* area) {
  ClipperLib::Paths paths;
  std::vector<TPoint2D> projected, outline;
  for (const TPreparedShadeSolid& s : solids) {
    if (s.Faces.empty() || !MayReach(s, p, area)) continue;
    if (s.Kind == TCastKind::Convex) {
      projected.clear();
      for (const TPoint3D& q : s.Points) projected.push_back(p(q));
      ConvexHull(projected, outline);
      AddOutline(outline, paths);
      continue;
    }
    for (const TPreparedFace& f : s.Faces) {
      if (s.Kind == TCastKind::Closed && Dot(f.Normal, p.ToSun) <= 0) continue;
      outline.clear();
      for (int k = 0; k < f.Count; ++k) outline.push_back(p(s.Corners[static_cast<std::size_t>(f.First + k)]));
      AddOutline(outline, paths);
    }
  }
  return paths;
}

}  // namespace

TShadowCaster::TShadowCaster(std::span<const TShadeSolid> solids) {
  solids_.reserve(solids.size());
  for (const TShadeSolid& solid : solids) {
    TPreparedShadeSolid prepared = Prepare(solid);
    if (!prepared.Faces.empty()) solids_.push_back(std::move(prepared));
  }
}

TShadowCaster::~TShadowCaster() = default;
TShadowCaster::TShadowCaster(TShadowCaster&&) noexcept = default;
TShadowCaster& TShadowCaster::operator=(TShadowCaster&&) noexcept = default;

std::vector<TShadowOutline> TShadowCaster::Shadow(const TSunDirection& sun) const {
  std::vector<TShadowOutline> shadow;
  const std::optional<TProjection> p = ProjectionFor(sun);
  if (!p) return shadow;
  ClipperLib::Clipper clipper;
  clipper.AddPaths(CastOutlines(solids_, *p, nullptr), ClipperLib::ptSubject, true);
  ClipperLib::Paths united;
  clipper.Execute(ClipperLib::ctUnion, united, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  for (const ClipperLib::Path& path : united) {
    TShadowOutline& outline = shadow.emplace_back();
    for (const ClipperLib::IntPoint& q : path)
      outline.push_back({static_cast<double>(q.X) / kUnitsPerMetre, static_cast<double>(q.Y) / kUnitsPerMetre});
  }
  return shadow;
}

std::optional<double> TShadowCaster::ShadedShare(const TSunDirection& sun, const TGroundArea& area) const {
  const std::optional<TProjection> p = ProjectionFor(sun);
  if (!p || !(area.X1 > area.X0) || !(area.Z1 > area.Z0)) return std::nullopt;
  const ClipperLib::Path rectangle = {{Units(area.X0), Units(area.Z0)},
                                      {Units(area.X1), Units(area.Z0)},
                                      {Units(area.X1), Units(area.Z1)},
                                      {Units(area.X0), Units(area.Z1)}};
  const ClipperLib::Paths outlines = CastOutlines(solids_, *p, &area);
  if (outlines.empty()) return 0.0;
  ClipperLib::Clipper clipper;
  clipper.AddPaths(outlines, ClipperLib::ptSubject, true);
  clipper.AddPath(rectangle, ClipperLib::ptClip, true);
  ClipperLib::Paths covered;
  clipper.Execute(ClipperLib::ctIntersection, covered, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  double units = 0;
  for (const ClipperLib::Path& path : covered) units += ClipperLib::Area(path);
  // Whole units: the covered part can be neither negative nor larger.
  return std::clamp(units / std::abs(ClipperLib::Area(rectangle)), 0.0, 1.0);
}

TCasterCounts TShadowCaster::Counts() const {
  TCasterCounts counts;
  for (const TPreparedShadeSolid& s : solids_) {
    if (s.Kind == TCastKind::Convex) ++counts.Convex;
    if (s.Kind == TCastKind::Closed) ++counts.Closed;
    if (s.Kind == TCastKind::Open) ++counts.Open;
    counts.Faces += s.Faces.size();
  }
  return counts;
}

}  // namespace quintrel
