// Mesh records and the 4x4 transforms that place them.
#include "geometry/Mesh.h"

#include <cmath>
#include <numbers>

namespace quintrel {

// Starts from the identity and writes `t` into the fourth column, so TransformPoint adds `t` while
// TransformDirection leaves it out.
TMatrix4 TMatrix4::Translation(const TPoint3D& t) {
  TMatrix4 m;
  m.At(0, 3) = t.x;
  m.At(1, 3) = t.y;
  m.At(2, 3) = t.z;
  return m;
}

TMatrix4 TMatrix4::Rotation(double degrees, const TPoint3D& axis) {
  TMatrix4 m;
  double length = Length(axis);
  // The same cut-off as the GL implementation, so a solid turned about a
  // missing axis looks the same drawn or exported.
  if (length <= 1.0e-4) return m;
  // Normalising lets any nonzero length serve: an axis of (0, 0, 2) gives z = 1.
  double x = axis.x / length;
  double y = axis.y / length;
  double z = axis.z / length;
  // glRotated converts with pi itself, not with the program's degree factor.
  double radians = degrees * std::numbers::pi / 180.0;
  double c = std::cos(radians);
  double s = std::sin(radians);
  double k = 1 - c;
  // The axis-angle formula. For axis (0, 0, 1) at 90 degrees, c = 0, s = 1 and k = 1, so At(1, 0)
  // = 1 and At(0, 1) = -1: the point (1, 0, 0) goes to (0, 1, 0), counter-clockwise seen from +z.
  m.At(0, 0) = x * x * k + c;
  m.At(0, 1) = x * y * k - z * s;
  m.At(0, 2) = x * z * k + y * s;
  m.At(1, 0) = y * x * k + z * s;
  m.At(1, 1) = y * y * k + c;
  m.At(1, 2) = y * z * k - x * s;
  m.At(2, 0) = x * z * k - y * s;
  m.At(2, 1) = y * z * k + x * s;
  m.At(2, 2) = z * z * k + c;
  return m;
}

TPoint3D TMatrix4::TransformPoint(const TPoint3D& p) const {
  return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
          At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
          At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
}

TPoint3D TMatrix4::TransformDirection(const TPoint3D& v) const {
  return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z,
          At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z,
          At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z};
}

// The product applies `b` to a point first and `a` last, so in a chain of products the rightmost
// factor acts first.
TMatrix4 operator*(const TMatrix4& a, const TMatrix4& b) {
  TMatrix4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      double sum = 0;
      for (int k = 0; k < 4; ++k) sum += a.At(row, k) * b.At(k, col);
      r.At(row, col) = sum;
    }
  return r;
}

void TMesh::AddTriangle(TMeshPart part, const TMeshVertex& a, const TMeshVertex& b, const TMeshVertex& c) {
  TMeshFace face;
  face.Part = part;
  face.Count = 3;
  // The unused fourth corner is default-filled; Count 3 tells readers to stop after three.
  face.Corners = {a, b, c, TMeshVertex{}};
  Faces.push_back(face);
}

void TMesh::AddQuad(TMeshPart part, const TMeshVertex& a, const TMeshVertex& b, const TMeshVertex& c,
                    const TMeshVertex& d) {
  TMeshFace face;
  face.Part = part;
  face.Count = 4;
  face.Corners = {a, b, c, d};
  Faces.push_back(face);
}

// Scans every face on each call.
int TMesh::CountFaces(TMeshPart part) const {
  int count = 0;
  for (const TMeshFace& face : Faces)
    if (face.Part == part) ++count;
  return count;
}

// Indices are resolved into copies, so corners that the cap triangles share become separate
// corners in `mesh`. Only positions move; normals and texture coordinates are copied unchanged.
void TShapeMesh::AppendTo(TMesh& mesh, const TPoint3D& offset) const {
  for (const TIndexedFace& face : Faces) {
    TMeshFace& placed = mesh.Faces.emplace_back();
    placed.Part = face.Part;
    placed.Count = face.Count;
    for (int i = 0; i < face.Count; ++i) {
      const auto k = static_cast<std::size_t>(i);
      const TMeshVertex& v = Vertices[face.Corners[k]];
      placed.Corners[k] = {v.Position + offset, v.Normal, v.TexCoord};
    }
  }
}

// Works on a copy and touches only the first Count corners of each face. Normals are not
// renormalised, so they stay unit only while `transform` neither scales nor shears.
TMesh TransformMesh(const TMesh& mesh, const TMatrix4& transform) {
  TMesh result = mesh;
  for (TMeshFace& face : result.Faces)
    for (int i = 0; i < face.Count; ++i) {
      TMeshVertex& v = face.Corners[static_cast<std::size_t>(i)];
      v.Position = transform.TransformPoint(v.Position);
      v.Normal = transform.TransformDirection(v.Normal);
    }
  return result;
}

}  // namespace quintrel
