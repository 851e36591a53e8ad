// Plain triangle and quad meshes with a 4x4 placement transform: what a solid
// hands to the renderer and to 3D export instead of drawing itself.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "core/Vector.h"

namespace quintrel {

// A 4x4 matrix in column-major order, the layout glMultMatrixd takes.
struct TMatrix4 {
  std::array<double, 16> M{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  double& At(int row, int col) { return M[static_cast<std::size_t>(col * 4 + row)]; }
  double At(int row, int col) const { return M[static_cast<std::size_t>(col * 4 + row)]; }

  static TMatrix4 Identity() { return {}; }
  static TMatrix4 Translation(const TPoint3D& t);
  // Rotation by `degrees` about `axis` through the origin, as glRotated builds
  // it; a (nearly) zero axis gives the identity.
  static TMatrix4 Rotation(double degrees, const TPoint3D& axis);

  TPoint3D TransformPoint(const TPoint3D& p) const;
  // Rotates and scales a direction, leaving out the translation.
  TPoint3D TransformDirection(const TPoint3D& v) const;
};

TMatrix4 operator*(const TMatrix4& a, const TMatrix4& b);

struct TMeshVertex {
  TPoint3D Position;
  TPoint3D Normal;
  TPoint2D TexCoord;
};

// Which part of its element a face belongs to, so that a caller can tell
// caps from walls without re-deriving it from the geometry.
enum class TMeshPart {
  Face,      // a plain quad of an element's face list
  NearCap,   // the profile itself, facing away from the extrusion
  FarCap,    // the profile moved by the depth
  Side,      // one quad per outline edge
  HoleWall,  // one quad per edge of an inner outline
  Tube,      // one quad of a tube segment
};

// A triangle (Count 3) or a quad (Count 4); corners are in drawing order, so
// counter-clockwise seen from the side the face is meant to be seen from.
struct TMeshFace {
  TMeshPart Part = TMeshPart::Face;
  int Count = 0;
  std::array<TMeshVertex, 4> Corners{};
};

struct TMesh {
  std::vector<TMeshFace> Faces;

  void AddTriangle(TMeshPart part, const TMeshVertex& a, const TMeshVertex& b, const TMeshVertex& c);
  void AddQuad(TMeshPart part, const TMeshVertex& a, const TMeshVertex& b, const TMeshVertex& c,
               const TMeshVertex& d);
  int CountFaces(TMeshPart part) const;
};

// A face whose corners are indices into a vertex list, so that faces can
// share corners (the triangles of one cap do).
struct TIndexedFace {
  TMeshPart Part = TMeshPart::Face;
  int Count = 0;
  std::array<std::uint32_t, 4> Corners{};
};

// The faces of a solid's shape, positions relative to a corner of the
// solid: every solid of the same shape, wherever it stands, has these
// faces moved by its own corner, so the work of building them (the caps'
// triangulation above all) is done once per shape.
struct TShapeMesh {
  std::vector<TMeshVertex> Vertices;
  std::vector<TIndexedFace> Faces;

  // Appends the faces with every corner moved by `offset`.
  void AppendTo(TMesh& mesh, const TPoint3D& offset) const;
};

// A 64-bit fingerprint of everything a solid's faces are built from, so
// that faces built (or compiled) once can be found again while the solid
// stays the same. Values are mixed by their bits: equal inputs give equal
// keys; an unequal key only costs a rebuild.
class TMeshKey {
 public:
  void Add(std::uint64_t value) {
    // splitmix64's finaliser spreads every input bit over the word.
    std::uint64_t z = value + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    hash_ = (hash_ ^ z) * 0x100000001B3ull + 0x9E3779B97F4A7C15ull;
  }
  void Add(double value) { Add(std::bit_cast<std::uint64_t>(value)); }
  void Add(int value) { Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(value))); }
  void Add(const TPoint3D& p) {
    Add(p.x);
    Add(p.y);
    Add(p.z);
  }
  void Add(const TPoint2D& p) {
    Add(p.x);
    Add(p.y);
  }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

// The mesh with every position and normal carried through a rigid transform
// (the transforms solids use only rotate and translate).
TMesh TransformMesh(const TMesh& mesh, const TMatrix4& transform);

}  // namespace quintrel
