// Downpipe tubes: eight quads per path segment around horizontal circles.
#include "geometry/Guttering.h"

#include <cmath>
#include <numbers>

namespace quintrel {

TMaterial TBTLGuttering::ResolveMaterial(bool shadowPass) {
  return quintrel::ResolveMaterial(Texture, AltTexture, ColorRef, AlphaFromColor != 0, Alpha, shadowPass);
}

void TBTLGuttering::AddMeshInputs(TMeshKey& key) const {
  key.Add(Path.Count());
  for (int i = 0; i < Path.Count(); ++i) key.Add(*Path.Get(i));
  key.Add(Radius);
}

void TBTLGuttering::BuildMesh(TMesh& mesh) const {
  // The cross-section stays horizontal, which keeps the vertical runs round
  // and only shears the short sloping bends.
  const double step = 2 * std::numbers::pi / kTubeSides;
  for (int i = 0; i + 1 < Path.Count(); ++i) {
    const TPoint3D a = *Path.Get(i);
    const TPoint3D b = *Path.Get(i + 1);
    for (int j = 0; j < kTubeSides; ++j) {
      const double f0 = step * j;
      const double f1 = step * (j + 1);
      const double fm = (f0 + f1) / 2;
      const TPoint3D r0{Radius * std::cos(f0), 0, Radius * std::sin(f0)};
      const TPoint3D r1{Radius * std::cos(f1), 0, Radius * std::sin(f1)};
      const TPoint3D normal{std::cos(fm), 0, std::sin(fm)};
      mesh.AddQuad(TMeshPart::Tube, {a + r0, normal, {0, 0}}, {b + r0, normal, {0, 1}}, {b + r1, normal, {1, 1}},
                   {a + r1, normal, {1, 0}});
    }
  }
}

}  // namespace quintrel
