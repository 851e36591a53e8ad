// Planar outlines: the profiles that solids are extruded from and the shapes
// that pointer picking tests against, with their plane frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/MKList.h"
#include "core/Vector.h"
#include "geometry/Object3D.h"

namespace quintrel {

class TBTLPolygon;

// Where PlaceInFrame puts an outline: the reference polygon's frame gives the
// target axes, P the position and the height centres the local y axis.
struct TBTLPlacement {
  const TBTLPolygon* Reference = nullptr;
  TPoint3D Position;
  double Height = 0;
};

// The two strokes of an outline: a wide half-transparent halo under a narrow
// opaque line. Picked objects use the wide pair, the structure the thin one.
struct TOutlineStyle {
  double HaloWidth;
  double LineWidth;
  double HaloAlpha;
};
inline constexpr TOutlineStyle kHighlightOutline{4, 2, 0.5};
inline constexpr TOutlineStyle kPlainOutline{2, 1, 0.5};

// Screen positions may lie this far outside the view before the polygon is
// no longer pickable.
inline constexpr double kPickMargin = 200;

// Outlines are closed by repeating the first vertex as the last one, so a
// rectangle has five vertices and count - 1 is the number of corners.
class TBTLPolygon : public TBTLObject3D {
 public:
  static constexpr int kKind = 2;

  TBTLPolygon(std::string name, std::string tag, double refX, double refY, double refZ);
  TBTLPolygon(std::string name, std::string tag, const TPoint3D& refAxis);
  // Copies the outline, its texture coordinates, frame and names; screen and
  // plane coordinates are left for Project to recompute.
  TBTLPolygon(const TBTLPolygon& source);
  TBTLPolygon& operator=(const TBTLPolygon&) = delete;
  ~TBTLPolygon() override;

  int GetKind() const override { return kKind; }
  bool HitTest(double x, double y) const override;
  std::vector<TPoint3D> OutlinePoints() const override;

  // Appends a vertex the polygon owns, with texture coordinate (s, t).
  // Nothing is recomputed: call Project after the last one. Appending may
  // move the vertices, so pointers from Nodes.Get last only until then.
  void AddVertex(double x, double y, double z, double s, double t);

  // Moves every vertex from local coordinates into the placement's frame
  // (local x along its normal, y along U centred on half the height, z along
  // V) and takes the reference polygon's frame. Without a reference nothing
  // changes.
  void PlaceInFrame(const TBTLPlacement& placement);

  int Count() const { return Nodes.Count(); }
  // The position of vertex i; the origin outside the list.
  TPoint3D Vertex(int i) const;
  // The texture coordinate of vertex i; (0, 0) where there is none.
  TPoint2D TexCoord(int i) const;

  // Held by value, a closed rectangle's worth inside the polygon itself: a
  // regeneration makes tens of thousands of vertices, and allocating them
  // one by one dominated its time.
  static constexpr int kInlineVertices = 5;
  TMKValueList<TBTLVertex, kInlineVertices> Nodes;
  TMKValueList<TPoint2D, kInlineVertices> PlaneCoords;
  TMKValueList<TPoint2D, kInlineVertices> TexCoords;
  TFrame Frame{};
  TPoint3D RefAxis;
  std::uint8_t Reserved = 0;
  double ExtentA = 0;
  double ExtentB = 0;
  double CentreA = 0;
  double CentreB = 0;

 protected:
  void DoProject(const TViewProjector* view) override;

 private:
  // The size of the view the screen positions were taken in.
  double viewWidth_ = 0;
  double viewHeight_ = 0;
};

}  // namespace quintrel
