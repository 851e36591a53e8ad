// Polygon vertices, plane frame, plane coordinates and the screen hit test.
#include "geometry/Polygon.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "geometry/EquationSolver.h"

namespace quintrel {
namespace {

// The bounds start inverted, so an outline without plane coordinates reports
// extents of 2e10: large enough that nothing mistakes it for a real size.
constexpr double kBoundsStart = 1e10;

}  // namespace

TBTLPolygon::TBTLPolygon(std::string name, std::string tag, double refX, double refY, double refZ)
    : TBTLPolygon(std::move(name), std::move(tag), TPoint3D{refX, refY, refZ}) {}

TBTLPolygon::TBTLPolygon(std::string name, std::string tag, const TPoint3D& refAxis)
    : TBTLObject3D(std::move(name), std::move(tag)), RefAxis(refAxis) {}

TBTLPolygon::TBTLPolygon(const TBTLPolygon& source)
    : TBTLObject3D(source.Name, source.Tag), Frame(source.Frame), RefAxis(source.RefAxis) {
  Nodes.Reserve(source.Nodes.Count());
  for (int i = 0; i < source.Nodes.Count(); ++i) Nodes.Add(source.Nodes.Get(i)->Position);
  TexCoords.Reserve(source.TexCoords.Count());
  for (int i = 0; i < source.TexCoords.Count(); ++i) TexCoords.Add(*source.TexCoords.Get(i));
}

TBTLPolygon::~TBTLPolygon() = default;

void TBTLPolygon::AddVertex(double x, double y, double z, double s, double t) {
  Nodes.Add(TPoint3D{x, y, z});
  TexCoords.Add(TPoint2D{s, t});
}

TPoint3D TBTLPolygon::Vertex(int i) const {
  const TBTLVertex* node = Nodes.Get(i);
  return node != nullptr ? node->Position : TPoint3D{};
}

TPoint2D TBTLPolygon::TexCoord(int i) const {
  const TPoint2D* t = TexCoords.Get(i);
  return t != nullptr ? *t : TPoint2D{};
}

std::vector<TPoint3D> TBTLPolygon::OutlinePoints() const {
  std::vector<TPoint3D> points;
  points.reserve(static_cast<std::size_t>(Nodes.Count()));
  for (int i = 0; i < Nodes.Count(); ++i) points.push_back(Nodes.Get(i)->Position);
  return points;
}

void TBTLPolygon::PlaceInFrame(const TBTLPlacement& placement) {
  if (placement.Reference == nullptr) return;
  const TFrame& target = placement.Reference->Frame;
  for (int i = 0; i < Nodes.Count(); ++i) {
    TBTLVertex* node = Nodes.Get(i);
    TPoint3D d{node->Position.x, node->Position.y - placement.Height / 2, node->Position.z};
    node->Position = placement.Position + target.N * d.x + target.U * d.y + target.V * d.z;
  }
  Frame = target;
}

void TBTLPolygon::DoProject(const TViewProjector* view) {
  const int count = Nodes.Count();
  if (view != nullptr && view->ToScreen) {
    for (int i = 0; i < count; ++i) {
      TBTLVertex* node = Nodes.Get(i);
      node->Screen = view->ToScreen(node->Position);
    }
    viewWidth_ = view->Width;
    viewHeight_ = view->Height;
  }

  // Three vertices at least, so count - 1 > 0 and the closing vertex can be
  // left out of the centroid.
  if (count > 2) {
    TPoint3D centroid;
    for (int i = 0; i < count - 1; ++i) centroid = centroid + Nodes.Get(i)->Position;
    centroid = centroid * (1.0 / (count - 1));
    BuildPlaneFrame(Frame, Vertex(0), Vertex(1), Vertex(2), RefAxis, centroid);
  }

  PlaneCoords.Clear();
  double minA = kBoundsStart, maxA = -kBoundsStart;
  double minB = kBoundsStart, maxB = -kBoundsStart;
  // Every vertex shares the system's columns (V and U), so its normal matrix
  // is inverted once. A reference axis along the normal leaves U zero: no
  // plane coordinates, for any vertex.
  TPlaneSolver solver;
  if (count > 0 && solver.Prepare(Frame.V, Frame.U)) {
    PlaneCoords.Reserve(count);
    const TPoint3D p1 = Vertex(0);
    for (int i = 0; i < count; ++i) {
      const TPoint2D ab = solver.Solve(Nodes.Get(i)->Position - p1);
      PlaneCoords.Add(ab);
      minA = std::min(minA, ab.x);
      maxA = std::max(maxA, ab.x);
      minB = std::min(minB, ab.y);
      maxB = std::max(maxB, ab.y);
    }
  }

  ExtentA = std::fabs(maxA - minA);
  ExtentB = std::fabs(maxB - minB);
  CentreA = (maxA + minA) / 2;
  CentreB = (maxB + minB) / 2;
}

bool TBTLPolygon::HitTest(double x, double y) const {
  const int count = Nodes.Count();

  // A vertex far off screen is usually one behind the camera, whose
  // projection is meaningless; the negated test also rejects NaN.
  for (int i = 0; i < count; ++i) {
    const TPoint2D& s = Nodes.Get(i)->Screen;
    if (!(s.x >= -kPickMargin && s.x <= viewWidth_ + kPickMargin && s.y >= -kPickMargin &&
          s.y <= viewHeight_ + kPickMargin))
      return false;
  }

  // Half-open in y, so a point on an edge shared by two outlines falls in one.
  const int n = count - 1;
  bool inside = false;
  for (int k = 0; k < n; ++k) {
    int j = k + 1 < n ? k + 1 : 0;
    const TPoint2D& pk = Nodes.Get(k)->Screen;
    const TPoint2D& pj = Nodes.Get(j)->Screen;
    bool crosses = (pk.y < y && pj.y >= y) || (pj.y < y && pk.y >= y);
    if (crosses && x > pk.x + (y - pk.y) * (pj.x - pk.x) / (pj.y - pk.y)) inside = !inside;
  }
  if (!inside) return false;

  // Only the side facing the viewer can be picked: on screen (y down) the
  // first three corners must turn clockwise.
  if (count < 4) return false;
  const TPoint2D& s0 = Nodes.Get(0)->Screen;
  const TPoint2D& s1 = Nodes.Get(1)->Screen;
  const TPoint2D& s2 = Nodes.Get(2)->Screen;
  return LineDistance(s0.x, s0.y, s2.x, s2.y, s1.x, s1.y) < 0;
}

}  // namespace quintrel
