// Faces of many solids gathered by material into a few indexed arrays, so
// that the frame draws a handful of batches rather than thousands of small
// begin/end blocks, each with its own colour, texture and matrix. While the
// frame's lists are rebuilt, each batch's faces are kept by content in
// buffer objects (TListStore): the next rebuild with the same solids draws
// them again instead of building and copying the faces anew.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Vector.h"
#include "geometry/Element3D.h"
#include "geometry/Material.h"
#include "render/ListStore.h"

namespace quintrel {

// Placed faces: corners, and independent triangles and quads as indices
// into them. A quad stays a quad here; it is drawn split along its second
// diagonal (corners a, b, d and b, c, d), as a display list splits quads,
// so the picture is the one the lists have always drawn. Triangles of one
// cap share their corners.
struct TBatchFaces {
  std::vector<TBatchVertex> Vertices;
  std::vector<std::uint32_t> Triangles;
  std::vector<std::uint32_t> Quads;

  // Appends the drawing's faces carried through its placement. A corner
  // without a normal keeps the one before it, as in immediate mode. With
  // `outwardFrom`, the faces that solid says are wound inward are turned
  // round, so that every face is counter-clockwise seen from outside.
  void Add(const TElementDrawing& drawing, const TBTLElement3D* outwardFrom = nullptr);
  // The same for a solid's shared shape moved by `origin`, then by
  // `transform` where there is one: the corners its faces share stay
  // shared.
  void Add(const TShapeMesh& shape, const TPoint3D& origin, const TMatrix4* transform,
           const TBTLElement3D* outwardFrom = nullptr);
  std::size_t VertexCount() const { return Vertices.size(); }
  // Every face as triangles, in drawing order: the triangles, then the
  // quads split.
  std::vector<std::uint32_t> DrawnTriangles() const;
};

// The solids of one material (and one shadow material, when they cast a
// shadow), in the order they were added.
// Its solids with closed surfaces and the others are kept apart: from
// outside only the front faces of a closed surface can be seen, so an
// opaque one is drawn with back faces culled, which spares the rasterizer
// about half of its triangles.
struct TFaceBatch {
  TMaterial Material;
  bool CastsShadow = false;
  TMaterial ShadowMaterial;
  std::vector<TBTLElement3D*> Open;
  std::vector<TBTLElement3D*> Closed;
  // The solids' mesh keys combined: equal keys, equal faces.
  std::uint64_t OpenKey = 0;
  std::uint64_t ClosedKey = 0;
};

// Opaque solids are gathered by material; blended ones keep their order
// (consecutive solids of one material share a batch) and follow the opaque
// batches.
class TFaceBatches {
 public:
  // Adds the solid with the material of its normal pass and, when it casts
  // a shadow, that of the shadow pass. The solid must outlive Draw.
  void Add(TBTLElement3D& element, const TMaterial& material, const TMaterial* shadowMaterial = nullptr);
  // Every solid of the pass-ordered list as it draws in the normal pass.
  void AddVisible(const std::vector<TBTLElement3D*>& elements);

  // Draws every batch: the opaque ones, then the blended ones, each with
  // its texture bound (or texturing off) and its colour set.
  void Draw() const;
  // The faces of the batches whose solids cast a shadow, each in its
  // shadow material. Black blended over black darkens the same in any
  // order, so this pass shares the normal pass's batches. Closed surfaces
  // draw only the faces of one winding, each as dark as two.
  void DrawShadow() const;

  // The batches in drawing order.
  std::vector<const TFaceBatch*> Batches() const;

 private:
  TFaceBatch& BatchFor(const TMaterial& material, const TMaterial* shadowMaterial);

  std::vector<TFaceBatch> opaque_;
  std::vector<TFaceBatch> blended_;
};

// The placed faces of the solids, built now; with `outward` wound
// counter-clockwise seen from outside (for solids with closed surfaces).
TBatchFaces BuildBatchFaces(const std::vector<TBTLElement3D*>& elements, bool outward);

// True for a material drawn with blending: see-through textures and
// opacities below 1.
bool IsBlended(const TMaterial& material);

}  // namespace quintrel
