// Downpipes: a tube of horizontal eight-sided cross-sections along a
// polyline, coloured like a solid.
#pragma once

#include <cstdint>

#include "core/MKList.h"
#include "core/Vector.h"
#include "geometry/ColorSlot.h"
#include "geometry/Element3D.h"
#include "geometry/SceneTexture.h"

namespace quintrel {

inline constexpr double kGutterRadius = 0.05;
inline constexpr double kDownpipeRadius = 0.04;
inline constexpr int kTubeSides = 8;

class TBTLGuttering : public TBTLElement3D {
 public:
  static constexpr int kKind = 200;

  TBTLGuttering() { Created(); }

  int GetKind() const override { return kKind; }
  // Eight quads per segment; a path of fewer than two corners gives none.
  void BuildMesh(TMesh& mesh) const override;
  void AddMeshInputs(TMeshKey& key) const override;
  TMaterial ResolveMaterial(bool shadowPass) override;

  void AddPathPoint(double x, double y, double z) { Path.Add(new TPoint3D{x, y, z}); }

  // The corners of the centre line, in order.
  TMKList<TPoint3D> Path;
  double Radius = 0;
  SceneTexture Texture = SceneTexture::None;
  SceneTexture AltTexture = SceneTexture::None;
  const TColorSlot* ColorRef = nullptr;
  double Alpha = 1.0;
  std::uint8_t AlphaFromColor = 0;
};

}  // namespace quintrel
