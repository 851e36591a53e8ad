// The extruded solid every post, beam, pane and board is made of: a planar
// outline pushed along its normal, with caps, side walls and optional holes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/MKList.h"
#include "core/Vector.h"
#include "geometry/ColorSlot.h"
#include "geometry/Element3D.h"
#include "geometry/Polygon.h"
#include "geometry/ShapeCache.h"
#include "geometry/SceneTexture.h"

namespace quintrel {

// An inner outline in the profile's plane, not closed by repetition.
class TBTLLoftHole {
 public:
  void AddPoint(const TPoint3D& p, const TPoint2D& texCoord = {}) {
    Points.Add(new TPoint3D(p));
    TexCoords.Add(new TPoint2D(texCoord));
  }

  TMKList<TPoint3D> Points;
  TMKList<TPoint2D> TexCoords;
};

class TBTLLoft3D : public TBTLElement3D {
 public:
  static constexpr int kKind = 100;

  // Keeps its own projected copy of `profile`; the caller still owns the
  // original (it normally goes to the geometry's object list).
  TBTLLoft3D(std::string name, const TBTLPolygon& profile, double depth);
  // As above; a null profile gives an empty solid.
  TBTLLoft3D(std::string name, const TBTLPolygon* profile, double depth);

  int GetKind() const override { return kKind; }
  void BuildMesh(TMesh& mesh) const override;
  std::shared_ptr<const TShapeMesh> SharedShape(TPoint3D& origin) const override;
  void AddMeshInputs(TMeshKey& key) const override;
  TMaterial ResolveMaterial(bool shadowPass) override;
  bool DrawnIn(bool shadowPass) const override;
  bool IsTranslucent() const override { return quintrel::IsTranslucent(Texture); }
  bool PlacementTransform(TMatrix4& transform) const override;
  // Closed, without holes, with some depth and an outline of some area.
  bool ClosedSurface() const override;
  bool WindsOutward(TMeshPart part) const override;

  TBTLPolygon Profile;
  // Room for further outlines; nothing fills it.
  TMKList<TBTLPolygon> Outlines;
  TMKList<TBTLLoftHole> Holes;
  // How far the far cap lies along -N; negative extrudes towards +N.
  double Depth = 0;
  SceneTexture Texture = SceneTexture::None;
  // Used instead of Texture when the colour is pure black.
  SceneTexture AltTexture = SceneTexture::None;
  // Read at every draw, so recolouring a group needs no regeneration.
  const TColorSlot* ColorRef = nullptr;
  double Alpha = 1.0;
  double RepeatS = 1.0;
  double RepeatT = 1.0;
  // 0: only the near cap (a pane seen from one side).
  std::uint8_t Closed = 1;
  std::uint8_t AlphaFromColor = 0;
  // Rotation in degrees about Axis through the first corner, then Offset.
  double Angle = 0;
  TPoint3D Axis;
  std::uint8_t Transformed = 0;
  TPoint3D Offset;

 private:
  // The faces where the solid stands.
  void BuildShape(TShapeMesh& shape) const;
  // Everything BuildShape reads, positions relative to `origin`.
  void AddShapeInputs(TShapeKey& key, const TPoint3D& origin) const;
};

// Empties the cache of shared shapes (for measuring it cold).
void ClearShapeCache();

}  // namespace quintrel
