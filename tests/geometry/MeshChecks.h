// Geometric invariants of meshes used by the kernel tests: areas, enclosed
// volume and the normal implied by a face's winding.
#pragma once

#include <cmath>

#include "core/Vector.h"
#include "geometry/Mesh.h"

namespace quintrel::testing {

// Twice the area vector of a planar face, pointing to the side from which
// its corners run counter-clockwise (Newell's method).
inline TPoint3D WindingNormal(const TMeshFace& face) {
  TPoint3D n;
  for (int i = 0; i < face.Count; ++i) {
    const TPoint3D& a = face.Corners[static_cast<std::size_t>(i)].Position;
    const TPoint3D& b = face.Corners[static_cast<std::size_t>((i + 1) % face.Count)].Position;
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
  }
  return n;
}

inline double FaceArea(const TMeshFace& face) { return Length(WindingNormal(face)) / 2; }

inline double PartArea(const TMesh& mesh, TMeshPart part) {
  double area = 0;
  for (const TMeshFace& face : mesh.Faces)
    if (face.Part == part) area += FaceArea(face);
  return area;
}

// The volume a closed mesh encloses, positive when its faces turn outwards.
inline double SignedVolume(const TMesh& mesh) {
  double v = 0;
  for (const TMeshFace& face : mesh.Faces) {
    const TPoint3D& p0 = face.Corners[0].Position;
    for (int i = 1; i + 1 < face.Count; ++i)
      v += Dot(p0, Cross(face.Corners[static_cast<std::size_t>(i)].Position,
                         face.Corners[static_cast<std::size_t>(i + 1)].Position));
  }
  return v / 6;
}

inline TPoint3D FaceCentre(const TMeshFace& face) {
  TPoint3D c;
  for (int i = 0; i < face.Count; ++i) c = c + face.Corners[static_cast<std::size_t>(i)].Position;
  return c * (1.0 / face.Count);
}

}  // namespace quintrel::testing
