// Extruded solids: caps through the tessellator, one wall per outline edge
// and per hole edge, and the rotation about the first corner.
#include "geometry/Loft3D.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "geometry/ShapeCache.h"
#include "geometry/Tessellator.h"

namespace quintrel {
namespace {

const TBTLPolygon& NoProfile() {
  static const TBTLPolygon empty("", "", 0, 0, 1);
  return empty;
}

// The unit normal of the plane through three points, counter-clockwise seen
// from the side it points to; zero for collinear points.
TPoint3D PlaneNormal(const TPoint3D& a, const TPoint3D& b, const TPoint3D& c) {
  TFrame f;
  BuildPlaneFrame(f, a, b, c, TPoint3D{0, 0, 1});
  return f.N;
}

std::uint32_t AddCorner(TShapeMesh& shape, const TMeshVertex& v) {
  shape.Vertices.push_back(v);
  return static_cast<std::uint32_t>(shape.Vertices.size() - 1);
}

void AddFace(TShapeMesh& shape, TMeshPart part, std::initializer_list<std::uint32_t> corners) {
  TIndexedFace& face = shape.Faces.emplace_back();
  face.Part = part;
  face.Count = static_cast<int>(corners.size());
  std::copy(corners.begin(), corners.end(), face.Corners.begin());
}

// The cap's triangles share the contours' corners.
void AddCap(TShapeMesh& shape, TMeshPart part, const std::vector<TCapContour>& contours, const TPoint3D& normal) {
  thread_local std::vector<TCapIndexTriangle> indexed;
  if (!TessellateCapIndexed(contours, normal, indexed)) {
    for (const TCapTriangle& t : TessellateCap(contours, normal)) {
      const std::uint32_t a = AddCorner(shape, {t[0].Position, normal, t[0].TexCoord});
      const std::uint32_t b = AddCorner(shape, {t[1].Position, normal, t[1].TexCoord});
      const std::uint32_t c = AddCorner(shape, {t[2].Position, normal, t[2].TexCoord});
      AddFace(shape, part, {a, b, c});
    }
    return;
  }
  const auto first = static_cast<std::uint32_t>(shape.Vertices.size());
  for (const TCapContour& contour : contours)
    for (const TCapVertex& v : contour) shape.Vertices.push_back({v.Position, normal, v.TexCoord});
  for (const TCapIndexTriangle& t : indexed) {
    if (IsSliver(shape.Vertices[first + t[0]].Position, shape.Vertices[first + t[1]].Position,
                 shape.Vertices[first + t[2]].Position))
      continue;
    AddFace(shape, part, {first + t[0], first + t[1], first + t[2]});
  }
}

void AddQuad(TShapeMesh& shape, TMeshPart part, const TMeshVertex& a, const TMeshVertex& b, const TMeshVertex& c,
             const TMeshVertex& d) {
  const std::uint32_t i = AddCorner(shape, a);
  AddCorner(shape, b);
  AddCorner(shape, c);
  AddCorner(shape, d);
  AddFace(shape, part, {i, i + 1, i + 2, i + 3});
}

// How many shapes the cache holds: the largest design has about a thousand.
constexpr std::size_t kShapeCacheSize = 8192;

TShapeCache<TShapeMesh>& Shapes() {
  static TShapeCache<TShapeMesh> cache(kShapeCacheSize);
  return cache;
}

TCapContour HoleContour(const TBTLLoftHole& hole, const TPoint3D& shift) {
  TCapContour contour;
  for (int i = 0; i < hole.Points.Count(); ++i) {
    const TPoint2D* t = hole.TexCoords.Get(i);
    contour.push_back({*hole.Points.Get(i) + shift, t != nullptr ? *t : TPoint2D{}});
  }
  return contour;
}

}  // namespace

TBTLLoft3D::TBTLLoft3D(std::string name, const TBTLPolygon& profile, double depth)
    : TBTLElement3D(std::move(name), profile.Frame), Profile(profile), Depth(depth) {
  Profile.Project();
  Created();
}

TBTLLoft3D::TBTLLoft3D(std::string name, const TBTLPolygon* profile, double depth)
    : TBTLLoft3D(std::move(name), profile != nullptr ? *profile : NoProfile(), depth) {}

bool TBTLLoft3D::DrawnIn(bool shadowPass) const { return !(shadowPass && Profile.Name == "x"); }

TMaterial TBTLLoft3D::ResolveMaterial(bool shadowPass) {
  return quintrel::ResolveMaterial(Texture, AltTexture, ColorRef, AlphaFromColor != 0, Alpha, shadowPass);
}

bool TBTLLoft3D::PlacementTransform(TMatrix4& transform) const {
  if (!Transformed) return false;
  // The turn is about an axis through the first corner, so the solid keeps
  // its footing there.
  const TPoint3D p0 = Profile.Vertex(0);
  transform = TMatrix4::Translation(p0) * TMatrix4::Rotation(Angle, Axis) * TMatrix4::Translation(Offset) *
              TMatrix4::Translation(-p0);
  return true;
}

namespace {

// Twice the outline's area about `normal` (Newell's sum): positive when the
// outline runs counter-clockwise seen from the side `normal` points to.
double SignedArea(const TBTLPolygon& profile, const TPoint3D& normal) {
  const int n = profile.Count() - 1;
  TPoint3D sum;
  for (int k = 0; k < n; ++k) sum = sum + Cross(profile.Vertex(k), profile.Vertex((k + 1) % n));
  return Dot(sum, normal);
}

}  // namespace

bool TBTLLoft3D::ClosedSurface() const {
  return Closed && Holes.Count() == 0 && Profile.Count() - 1 >= 3 && Depth != 0 &&
         SignedArea(Profile, Profile.Frame.N) != 0;
}

bool TBTLLoft3D::WindsOutward(TMeshPart part) const {
  // The near cap faces -N and the far cap, Depth along -N, faces +N: both
  // face outward when the far cap lies on the +N side. A side wall faces
  // along (edge x N) times -Depth, outward for a counter-clockwise outline.
  const bool farCapOnPlusSide = Depth < 0;
  if (part == TMeshPart::NearCap || part == TMeshPart::FarCap) return farCapOnPlusSide;
  const bool counterClockwise = SignedArea(Profile, Profile.Frame.N) > 0;
  return farCapOnPlusSide == counterClockwise;
}

void TBTLLoft3D::AddMeshInputs(TMeshKey& key) const {
  key.Add(Profile.Count());
  for (int k = 0; k < Profile.Count(); ++k) {
    key.Add(Profile.Vertex(k));
    key.Add(Profile.TexCoord(k));
  }
  key.Add(Profile.Frame.N);
  key.Add(Holes.Count());
  for (int h = 0; h < Holes.Count(); ++h) {
    const TBTLLoftHole& hole = *Holes.Get(h);
    key.Add(hole.Points.Count());
    for (int i = 0; i < hole.Points.Count(); ++i) {
      key.Add(*hole.Points.Get(i));
      const TPoint2D* t = hole.TexCoords.Get(i);
      key.Add(t != nullptr ? *t : TPoint2D{});
    }
  }
  key.Add(Depth);
  key.Add(RepeatS);
  key.Add(RepeatT);
  key.Add(static_cast<int>(Closed));
  key.Add(static_cast<int>(Transformed));
  if (Transformed) {
    key.Add(Angle);
    key.Add(Axis);
    key.Add(Offset);
  }
}

void TBTLLoft3D::BuildShape(TShapeMesh& shape) const {
  // The outline is closed by repeating its first vertex; n distinct corners.
  const int n = Profile.Count() - 1;
  if (n < 1) return;
  const TPoint3D normal = Profile.Frame.N;
  const TPoint3D shift = normal * -Depth;

  // Near cap: the corners reversed so that it faces -N.
  std::vector<TCapContour> contours;
  TCapContour outer;
  for (int k = n - 1; k >= 0; --k) outer.push_back({Profile.Vertex(k), Profile.TexCoord(k)});
  contours.push_back(std::move(outer));
  for (int h = 0; h < Holes.Count(); ++h) contours.push_back(HoleContour(*Holes.Get(h), {}));
  AddCap(shape, TMeshPart::NearCap, contours, -normal);

  if (!Closed) return;

  contours.clear();
  outer.clear();
  for (int k = 0; k < n; ++k) outer.push_back({Profile.Vertex(k) + shift, Profile.TexCoord(k)});
  contours.push_back(std::move(outer));
  for (int h = 0; h < Holes.Count(); ++h) contours.push_back(HoleContour(*Holes.Get(h), shift));
  AddCap(shape, TMeshPart::FarCap, contours, normal);

  for (int k = 0; k < n; ++k) {
    const int j = (k + 1) % n;
    const TPoint3D pj = Profile.Vertex(j);
    const TPoint3D pk = Profile.Vertex(k);
    const TPoint3D wall = PlaneNormal(pj, pj + shift, pk + shift);
    AddQuad(shape, TMeshPart::Side, {pj, wall, {0, 0}}, {pj + shift, wall, {RepeatS, 0}},
            {pk + shift, wall, {RepeatS, RepeatT}}, {pk, wall, {0, RepeatT}});
  }

  // Hole walls get their own plane normal and the side walls' texture
  // repeats, rather than whatever the last side left behind.
  for (int h = 0; h < Holes.Count(); ++h) {
    const TBTLLoftHole& hole = *Holes.Get(h);
    const int m = hole.Points.Count();
    for (int i = 0; i < m; ++i) {
      const TPoint3D a = *hole.Points.Get(i);
      const TPoint3D b = *hole.Points.Get((i + 1) % m);
      const TPoint3D wall = PlaneNormal(a, a + shift, b + shift);
      AddQuad(shape, TMeshPart::HoleWall, {a, wall, {0, 0}}, {a + shift, wall, {RepeatS, 0}},
              {b + shift, wall, {RepeatS, RepeatT}}, {b, wall, {0, RepeatT}});
    }
  }
}

void TBTLLoft3D::AddShapeInputs(TShapeKey& key, const TPoint3D& origin) const {
  auto add = [&key](const TPoint3D& p) { key.insert(key.end(), {p.x, p.y, p.z}); };
  key.push_back(Profile.Count());
  for (int k = 0; k < Profile.Count(); ++k) {
    add(Profile.Vertex(k) - origin);
    const TPoint2D t = Profile.TexCoord(k);
    key.insert(key.end(), {t.x, t.y});
  }
  add(Profile.Frame.N);
  key.push_back(Holes.Count());
  for (int h = 0; h < Holes.Count(); ++h) {
    const TBTLLoftHole& hole = *Holes.Get(h);
    key.push_back(hole.Points.Count());
    for (int i = 0; i < hole.Points.Count(); ++i) {
      add(*hole.Points.Get(i) - origin);
      const TPoint2D* t = hole.TexCoords.Get(i);
      key.insert(key.end(), {t != nullptr ? t->x : 0, t != nullptr ? t->y : 0});
    }
  }
  key.insert(key.end(), {Depth, RepeatS, RepeatT, static_cast<double>(Closed)});
}

std::shared_ptr<const TShapeMesh> TBTLLoft3D::SharedShape(TPoint3D& origin) const {
  origin = Profile.Vertex(0);
  thread_local TShapeKey key;
  key.clear();
  AddShapeInputs(key, origin);
  if (std::shared_ptr<const TShapeMesh> shape = Shapes().Find(key)) return shape;
  // Built where this solid stands (so its caps are triangulated from its
  // own corners), then moved to the origin.
  TShapeMesh shape;
  BuildShape(shape);
  for (TMeshVertex& v : shape.Vertices) v.Position = v.Position - origin;
  return Shapes().Keep(key, std::move(shape));
}

void TBTLLoft3D::BuildMesh(TMesh& mesh) const {
  // Built from the solid's own corners rather than from the shared shape
  // moved back: export and the shade take these positions exactly as they
  // were computed, and moving by a corner and back can change the last bit.
  TShapeMesh shape;
  BuildShape(shape);
  for (const TIndexedFace& face : shape.Faces) {
    TMeshFace& placed = mesh.Faces.emplace_back();
    placed.Part = face.Part;
    placed.Count = face.Count;
    for (std::size_t i = 0; i < static_cast<std::size_t>(face.Count); ++i)
      placed.Corners[i] = shape.Vertices[face.Corners[i]];
  }
}

void ClearShapeCache() { Shapes().Clear(); }

}  // namespace quintrel
