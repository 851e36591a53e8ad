// Shadows of solids on the ground: each solid is sorted once into convex
// (its shadow is the hull of its projected corners; a flat convex pane
// counts too), closed (only the faces turned to the sun cast, the others
// fall into the same shadow) or open (every face casts); every sun
// direction then projects the outlines along the rays and lets Clipper take
// their union and cut it to the area.
//
// A large carport casts thousands of outlines, most of them inside the
// roof's shadow. The shaded share therefore first notes where the outlines
// of long solids cover whole bands of the area (BandCoverage.h), leaves out
// every outline inside that part, and gives Clipper only the rest of the
// area with the outlines that reach it.
#include "shade/ShadowCaster.h"

#include "shade/BandCoverage.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

namespace quintrel {

// Ground coordinates go to Clipper as whole units of 10 micrometres: far
// below any size of the model, and a 10 km shadow still fits the range
// Clipper handles with plain 64-bit products.
constexpr double kUnitsPerMetre = 1e5;
// A sun a hair above the horizon stretches shadows without end; beyond a
// length of this many heights the part over a carport no longer changes.
constexpr double kLongestShadowPerHeight = 1000;
// Corners nearer than this to a face's plane count as on it (metres).
constexpr double kPlaneTolerance = 1e-6;
// Twice the area, in square metres, below which a projected face is a line.
constexpr double kDegenerateArea = 1e-12;
// Bands the area is cut into for the coverage: enough that a roof pane's
// shadow spans many of them, few enough that the rest stays small.
constexpr int kCoverageBands = 24;
// Solids whose middles share a square this wide on the ground are united
// first, among themselves (metres).
constexpr double kGroupCell = 2.0;
// Beyond this part of the area left uncovered, the plain union is cheaper.
constexpr double kMostUncovered = 0.5;
// Below this many solids one plain union costs less than the bands.
constexpr std::size_t kCullFromSolids = 1500;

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
  int Group = 0;  // neighbours on the ground share one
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

double CrossZ(const TPoint2D& o, const TPoint2D& a, const TPoint2D& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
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

// A projected face with corners turning one way only.
bool ConvexOutline(const std::vector<TPoint2D>& outline) {
  bool left = false, right = false;
  for (std::size_t i = 0, n = outline.size(); i < n; ++i) {
    const double turn = CrossZ(outline[i], outline[(i + 1) % n], outline[(i + 2) % n]);
    left = left || turn > 0;
    right = right || turn < 0;
  }
  return !(left && right);
}

// Each directed edge of a closed, consistently wound surface occurs once,
// and its reverse once, in the face beside it. Corners meet exactly: they
// come from the same arithmetic on the same inputs.
bool ClosedSurface(const std::vector<std::vector<int>>& faces) {
  std::vector<std::uint64_t> edges;
  const auto key = [](int a, int b) { return (static_cast<std::uint64_t>(a) << 32) | static_cast<std::uint32_t>(b); };
  for (const std::vector<int>& face : faces)
    for (std::size_t i = 0; i < face.size(); ++i)
      if (face[i] != face[(i + 1) % face.size()]) edges.push_back(key(face[i], face[(i + 1) % face.size()]));
  std::sort(edges.begin(), edges.end());
  if (edges.empty() || std::adjacent_find(edges.begin(), edges.end()) != edges.end()) return false;
  return std::all_of(edges.begin(), edges.end(), [&](std::uint64_t edge) {
    return std::binary_search(edges.begin(), edges.end(),
                              key(static_cast<int>(edge & 0xFFFFFFFFu), static_cast<int>(edge >> 32)));
  });
}

// The index of `p` among the solid's distinct corners, added when new. A
// solid has a few dozen corners; a search through them beats a map.
int CornerIndex(std::vector<TPoint3D>& points, const TPoint3D& p) {
  for (std::size_t i = points.size(); i-- > 0;)
    if (points[i] == p) return static_cast<int>(i);
  points.push_back(p);
  return static_cast<int>(points.size() - 1);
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
bool ConvexSolid(const TPreparedShadeSolid& s) {
  for (const TPreparedFace& f : s.Faces) {
    const double length = Length(f.Normal);
    const TPoint3D n = f.Normal * (1 / length);
    const double d = Dot(n, s.Corners[static_cast<std::size_t>(f.First)]);
    for (const TPoint3D& p : s.Points)
      if (Dot(n, p) - d > kPlaneTolerance) return false;
  }
  return true;
}

// All faces in one plane, together filling their hull without overlap: a
// pane cut into triangles. Its shadow is the hull of its corners' shadows.
bool FlatConvexPane(const TPreparedShadeSolid& s) {
  TPoint3D normal;
  for (const TPreparedFace& f : s.Faces) normal = normal + (Dot(normal, f.Normal) < 0 ? -f.Normal : f.Normal);
  const double length = Length(normal);
  if (length == 0) return false;
  const TPoint3D n = normal * (1 / length);
  const double d = Dot(n, s.Points.front());
  for (const TPoint3D& p : s.Points)
    if (std::abs(Dot(n, p) - d) > kPlaneTolerance) return false;
  // Areas compared in the plane of the two other axes than the normal's
  // largest: both scale alike.
  const int drop = std::abs(n.x) >= std::abs(n.y) && std::abs(n.x) >= std::abs(n.z) ? 0
                   : std::abs(n.y) >= std::abs(n.z)                                ? 1
                                                                                   : 2;
  const auto flat = [drop](const TPoint3D& p) {
    return drop == 0 ? TPoint2D{p.y, p.z} : drop == 1 ? TPoint2D{p.z, p.x} : TPoint2D{p.x, p.y};
  };
  double faces = 0;
  std::vector<TPoint2D> outline;
  for (const TPreparedFace& f : s.Faces) {
    outline.clear();
    for (int k = 0; k < f.Count; ++k) outline.push_back(flat(s.Corners[static_cast<std::size_t>(f.First + k)]));
    faces += std::abs(TwiceArea(outline));
  }
  std::vector<TPoint2D> points, hull;
  for (const TPoint3D& p : s.Points) points.push_back(flat(p));
  ConvexHull(points, hull);
  const double whole = std::abs(TwiceArea(hull));
  return whole > 0 && std::abs(faces - whole) <= 1e-9 * whole + kDegenerateArea;
}

TPreparedShadeSolid Prepare(const TShadeSolid& solid) {
  TPreparedShadeSolid s;
  std::vector<std::vector<int>> faceIndices;
  for (const std::vector<TPoint3D>& face : solid.Faces) {
    if (face.size() < 3 || !std::all_of(face.begin(), face.end(), Finite)) continue;
    const TPoint3D normal = AreaNormal(face.data(), static_cast<int>(face.size()));
    TPreparedFace f{static_cast<int>(s.Corners.size()), static_cast<int>(face.size()), normal};
    std::vector<int> ids;
    for (const TPoint3D& p : face) {
      ids.push_back(CornerIndex(s.Points, p));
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
  if (s.Faces.empty()) return s;
  const double volume = closed ? SignedVolume6(s) : 0;
  if (closed && volume != 0) {
    if (volume < 0)
      for (TPreparedFace& f : s.Faces) f.Normal = -f.Normal;
    s.Kind = ConvexSolid(s) ? TCastKind::Convex : TCastKind::Closed;
  } else if (FlatConvexPane(s)) {
    s.Kind = TCastKind::Convex;
  }
  return s;
}

// Bands across the way the largest solids run: weighed by their extent on
// the ground, so that a roof's panes decide and small parts hardly count.
TBandAxis BandAxisFor(const std::vector<TPreparedShadeSolid>& solids) {
  double alongX = 0, alongZ = 0;
  for (const TPreparedShadeSolid& s : solids) {
    const double dx = s.Max.x - s.Min.x, dz = s.Max.z - s.Min.z;
    (dx >= dz ? alongX : alongZ) += dx * dz;
  }
  return alongX >= alongZ ? TBandAxis::NarrowInX : TBandAxis::NarrowInZ;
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

// The solid's shadow lies inside the shear of its bounding box.
TGroundArea ShadowBounds(const TPreparedShadeSolid& s, const TProjection& p) {
  return {s.Min.x - std::max(s.Min.y * p.Sx, s.Max.y * p.Sx), s.Min.z - std::max(s.Min.y * p.Sz, s.Max.y * p.Sz),
          s.Max.x - std::min(s.Min.y * p.Sx, s.Max.y * p.Sx), s.Max.z - std::min(s.Min.y * p.Sz, s.Max.y * p.Sz)};
}

bool Meets(const TGroundArea& a, const TGroundArea& b) {
  return a.X1 >= b.X0 && a.X0 <= b.X1 && a.Z1 >= b.Z0 && a.Z0 <= b.Z1;
}

TGroundArea BoundsOf(std::span<const TPoint2D> outline) {
  TGroundArea b{outline[0].x, outline[0].y, outline[0].x, outline[0].y};
  for (const TPoint2D& p : outline) {
    b.X0 = std::min(b.X0, p.x), b.Z0 = std::min(b.Z0, p.y);
    b.X1 = std::max(b.X1, p.x), b.Z1 = std::max(b.Z1, p.y);
  }
  return b;
}

// One sun's projected outlines, counter-clockwise, in one flat list.
struct TOutlines {
  std::vector<TPoint2D> Points;
  struct TSpan {
    std::size_t First, Count;
    bool Convex;
    int Group;
  };
  std::vector<TSpan> Spans;

  std::span<const TPoint2D> Of(const TSpan& s) const { return {Points.data() + s.First, s.Count}; }
};

// Adds the outlines a solid casts: the hull of a convex solid's corners, or
// its faces (a closed solid's only when turned to the sun), each
// counter-clockwise, leaving out those without area.
void Cast(const TPreparedShadeSolid& s, const TProjection& p, TOutlines& out, std::vector<TPoint2D>& scratch,
          std::vector<TPoint2D>& outline) {
  const auto add = [&out, &s](std::vector<TPoint2D>& o, bool convex) {
    const double area = TwiceArea(o);
    if (std::abs(area) <= kDegenerateArea) return;
    if (area < 0) std::reverse(o.begin(), o.end());
    out.Spans.push_back({out.Points.size(), o.size(), convex, s.Group});
    out.Points.insert(out.Points.end(), o.begin(), o.end());
  };
  if (s.Kind == TCastKind::Convex) {
    scratch.clear();
    for (const TPoint3D& q : s.Points) scratch.push_back(p(q));
    ConvexHull(scratch, outline);
    add(outline, true);
    return;
  }
  for (const TPreparedFace& f : s.Faces) {
    if (s.Kind == TCastKind::Closed && Dot(f.Normal, p.ToSun) <= 0) continue;
    outline.clear();
    for (int k = 0; k < f.Count; ++k) outline.push_back(p(s.Corners[static_cast<std::size_t>(f.First + k)]));
    add(outline, ConvexOutline(outline));
  }
}

ClipperLib::cInt Units(double metres) { return static_cast<ClipperLib::cInt>(std::llround(metres * kUnitsPerMetre)); }

ClipperLib::Path PathOf(std::span<const TPoint2D> outline) {
  ClipperLib::Path path;
  path.reserve(outline.size());
  for (const TPoint2D& p : outline) path.emplace_back(Units(p.x), Units(p.y));
  return path;
}

ClipperLib::Path RectanglePath(const TGroundArea& a) {
  return {
      {Units(a.X0), Units(a.Z0)}, {Units(a.X1), Units(a.Z0)}, {Units(a.X1), Units(a.Z1)}, {Units(a.X0), Units(a.Z1)}};
}

double UnitArea(const ClipperLib::Paths& paths) {
  double units = 0;
  for (const ClipperLib::Path& path : paths) units += ClipperLib::Area(path);
  return units;
}

// The area of the outlines' union inside the region, in square units.
double CoveredUnits(const ClipperLib::Paths& outlines, const ClipperLib::Paths& region) {
  if (outlines.empty() || region.empty()) return 0;
  ClipperLib::Clipper clipper;
  clipper.AddPaths(outlines, ClipperLib::ptSubject, true);
  clipper.AddPaths(region, ClipperLib::ptClip, true);
  ClipperLib::Paths covered;
  clipper.Execute(ClipperLib::ctIntersection, covered, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  return UnitArea(covered);
}

// An outline that reaches the part of the area no band coverage holds.
struct TKeptOutline {
  ClipperLib::Path Path;
  TGroundArea Bounds;
  int Group;
};

// Neighbours united first, each group on its own: the slats of a wall seen
// slantwise close into one shape before it meets the other walls' shadows,
// which spares the sweeps after it most of the crossings.
std::vector<TKeptOutline> UnitedGroups(std::vector<TKeptOutline>& kept) {
  std::sort(kept.begin(), kept.end(), [](const TKeptOutline& a, const TKeptOutline& b) { return a.Group < b.Group; });
  std::vector<TKeptOutline> united;
  ClipperLib::Paths group, result;
  for (std::size_t i = 0; i < kept.size();) {
    std::size_t end = i;
    while (end < kept.size() && kept[end].Group == kept[i].Group) ++end;
    if (end - i == 1) {
      united.push_back(std::move(kept[i]));
    } else {
      group.clear();
      for (std::size_t k = i; k < end; ++k) group.push_back(std::move(kept[k].Path));
      ClipperLib::Clipper clipper;
      clipper.AddPaths(group, ClipperLib::ptSubject, true);
      clipper.Execute(ClipperLib::ctUnion, result, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
      for (ClipperLib::Path& path : result) {
        TGroundArea b{1e300, 1e300, -1e300, -1e300};
        for (const ClipperLib::IntPoint& q : path) {
          const double x = static_cast<double>(q.X) / kUnitsPerMetre, z = static_cast<double>(q.Y) / kUnitsPerMetre;
          b = {std::min(b.X0, x), std::min(b.Z0, z), std::max(b.X1, x), std::max(b.Z1, z)};
        }
        united.push_back({std::move(path), b, kept[i].Group});
      }
    }
    i = end;
  }
  return united;
}

// The uncovered part's area less the shade in it, in square units: each
// piece of it with the outlines that reach that piece, so that Clipper's
// sweep only ever holds the edges of one narrow piece.
double UncoveredShade(const TBandCoverage& coverage, const std::vector<TBandCoverage::TPiece>& pieces,
                      const std::vector<TKeptOutline>& kept) {
  std::vector<std::size_t> firstOfBand(static_cast<std::size_t>(coverage.BandCount()) + 1, pieces.size());
  for (std::size_t i = pieces.size(); i-- > 0;) firstOfBand[static_cast<std::size_t>(pieces[i].Band)] = i;
  for (std::size_t b = firstOfBand.size() - 1; b-- > 0;) firstOfBand[b] = std::min(firstOfBand[b], firstOfBand[b + 1]);
  std::vector<std::vector<const ClipperLib::Path*>> reaching(pieces.size());
  for (const TKeptOutline& k : kept) {
    int first = 0, last = 0;
    coverage.BandsOf(k.Bounds.X0, k.Bounds.Z0, k.Bounds.X1, k.Bounds.Z1, first, last);
    for (int band = first; band <= last; ++band)
      for (std::size_t i = firstOfBand[static_cast<std::size_t>(band)];
           i < firstOfBand[static_cast<std::size_t>(band) + 1]; ++i)
        if (Meets(k.Bounds, pieces[i].Area)) reaching[i].push_back(&k.Path);
  }
  double lit = 0;
  ClipperLib::Paths subjects;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const ClipperLib::Path piece = RectanglePath(pieces[i].Area);
    subjects.clear();
    for (const ClipperLib::Path* path : reaching[i]) subjects.push_back(*path);
    lit += std::abs(ClipperLib::Area(piece)) - CoveredUnits(subjects, {piece});
  }
  return lit;
}

}  // namespace

TShadowCaster::TShadowCaster(std::span<const TShadeSolid> solids) {
  solids_.reserve(solids.size());
  for (const TShadeSolid& solid : solids) {
    TPreparedShadeSolid prepared = Prepare(solid);
    if (!prepared.Faces.empty()) solids_.push_back(std::move(prepared));
  }
  bandAxis_ = static_cast<unsigned char>(BandAxisFor(solids_));
  std::map<std::pair<long, long>, int> groups;
  for (TPreparedShadeSolid& s : solids_) {
    const auto cell = [](double a, double b) { return static_cast<long>(std::floor((a + b) / 2 / kGroupCell)); };
    s.Group = groups.try_emplace({cell(s.Min.x, s.Max.x), cell(s.Min.z, s.Max.z)}, static_cast<int>(groups.size()))
                  .first->second;
  }
}

TShadowCaster::~TShadowCaster() = default;
TShadowCaster::TShadowCaster(TShadowCaster&&) noexcept = default;
TShadowCaster& TShadowCaster::operator=(TShadowCaster&&) noexcept = default;

std::vector<TShadowOutline> TShadowCaster::Shadow(const TSunDirection& sun) const {
  std::vector<TShadowOutline> shadow;
  const std::optional<TProjection> p = ProjectionFor(sun);
  if (!p) return shadow;
  TOutlines outlines;
  std::vector<TPoint2D> scratch, outline;
  for (const TPreparedShadeSolid& s : solids_) Cast(s, *p, outlines, scratch, outline);
  ClipperLib::Clipper clipper;
  for (const TOutlines::TSpan& span : outlines.Spans)
    clipper.AddPath(PathOf(outlines.Of(span)), ClipperLib::ptSubject, true);
  ClipperLib::Paths united;
  clipper.Execute(ClipperLib::ctUnion, united, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  for (const ClipperLib::Path& path : united) {
    TShadowOutline& o = shadow.emplace_back();
    for (const ClipperLib::IntPoint& q : path)
      o.push_back({static_cast<double>(q.X) / kUnitsPerMetre, static_cast<double>(q.Y) / kUnitsPerMetre});
  }
  return shadow;
}

std::optional<double> TShadowCaster::ShadedShare(const TSunDirection& sun, const TGroundArea& area,
                                                 TCoverageCulling culling) const {
  const std::optional<TProjection> p = ProjectionFor(sun);
  if (!p || !(area.X1 > area.X0) || !(area.Z1 > area.Z0)) return std::nullopt;
  const ClipperLib::Path rectangle = RectanglePath(area);
  const double whole = std::abs(ClipperLib::Area(rectangle));

  // Every solid whose shadow may reach the area; the long ones are cast at
  // once and mark the bands they cover.
  TBandCoverage coverage(area, static_cast<TBandAxis>(bandAxis_), kCoverageBands);
  const bool cull = culling == TCoverageCulling::On && solids_.size() >= kCullFromSolids;
  TOutlines outlines;
  std::vector<TPoint2D> scratch, outline;
  std::vector<std::pair<const TPreparedShadeSolid*, TGroundArea>> later;
  for (const TPreparedShadeSolid& s : solids_) {
    const TGroundArea bounds = ShadowBounds(s, *p);
    if (!Meets(bounds, area)) continue;
    if (cull && coverage.Across(bounds.X0, bounds.Z0, bounds.X1, bounds.Z1) < 2 * coverage.BandWidth()) {
      later.emplace_back(&s, bounds);
      continue;
    }
    const std::size_t first = outlines.Spans.size();
    Cast(s, *p, outlines, scratch, outline);
    if (cull)
      for (std::size_t i = first; i < outlines.Spans.size(); ++i)
        if (outlines.Spans[i].Convex) coverage.AddConvex(outlines.Of(outlines.Spans[i]));
  }
  coverage.Finish();
  // Low sun: long shadows cover little whole and cross many bands, and one
  // sweep over everything costs less than one per piece.
  const std::vector<TBandCoverage::TPiece> pieces = cull ? coverage.Uncovered() : std::vector<TBandCoverage::TPiece>{};
  double uncovered = 0;
  for (const TBandCoverage::TPiece& piece : pieces) uncovered += piece.Area.Area();
  const bool tiled = cull && uncovered <= kMostUncovered * area.Area();

  // What lies in the covered bands adds nothing; the rest goes to Clipper.
  std::vector<TKeptOutline> kept;
  const auto keep = [&](std::size_t from) {
    for (std::size_t i = from; i < outlines.Spans.size(); ++i) {
      const std::span<const TPoint2D> o = outlines.Of(outlines.Spans[i]);
      const TGroundArea b = BoundsOf(o);
      if (!tiled || !coverage.Covers(b.X0, b.Z0, b.X1, b.Z1)) kept.push_back({PathOf(o), b, outlines.Spans[i].Group});
    }
  };
  keep(0);
  for (const auto& [s, bounds] : later) {
    if (tiled && coverage.Covers(bounds.X0, bounds.Z0, bounds.X1, bounds.Z1)) continue;
    const std::size_t first = outlines.Spans.size();
    Cast(*s, *p, outlines, scratch, outline);
    keep(first);
  }
  std::vector<TKeptOutline> united = culling == TCoverageCulling::On ? UnitedGroups(kept) : std::move(kept);
  if (!tiled) {
    ClipperLib::Paths paths;
    for (TKeptOutline& k : united) paths.push_back(std::move(k.Path));
    return std::clamp(CoveredUnits(paths, {rectangle}) / whole, 0.0, 1.0);
  }
  // Whole units: the covered part can be neither negative nor larger.
  return std::clamp((whole - UncoveredShade(coverage, pieces, united)) / whole, 0.0, 1.0);
}

std::optional<double> FaceByFaceShadedShare(std::span<const TShadeSolid> solids, const TSunDirection& sun,
                                            const TGroundArea& area) {
  const std::optional<TProjection> p = ProjectionFor(sun);
  if (!p || !(area.X1 > area.X0) || !(area.Z1 > area.Z0)) return std::nullopt;
  ClipperLib::Paths faces;
  std::vector<TPoint2D> outline;
  for (const TShadeSolid& solid : solids)
    for (const std::vector<TPoint3D>& face : solid.Faces) {
      if (face.size() < 3 || !std::all_of(face.begin(), face.end(), Finite)) continue;
      outline.clear();
      for (const TPoint3D& q : face) outline.push_back((*p)(q));
      // Each face counter-clockwise, so that faces seen from either side add up.
      ClipperLib::Path path = PathOf(outline);
      if (!ClipperLib::Orientation(path)) ClipperLib::ReversePath(path);
      faces.push_back(std::move(path));
    }
  const ClipperLib::Path rectangle = RectanglePath(area);
  return std::clamp(CoveredUnits(faces, {rectangle}) / std::abs(ClipperLib::Area(rectangle)), 0.0, 1.0);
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
