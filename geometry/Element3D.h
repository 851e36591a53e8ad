// Drawable solid elements: the base with its quad face list, and the drawing
// record (mesh, material, placement) an element hands to the renderer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/MKList.h"
#include "core/Vector.h"
#include "geometry/Material.h"
#include "geometry/Mesh.h"
#include "geometry/ObjectMemory.h"

namespace quintrel {

class TBTLFace3D {
 public:
  TBTLFace3D() = default;
  explicit TBTLFace3D(std::vector<TPoint3D> corners) : Corners(std::move(corners)) {}
  int Count() const { return static_cast<int>(Corners.size()); }

  std::vector<TPoint3D> Corners;
};

// Everything needed to draw an element once, in the order the renderer
// applies it: skip it entirely, or bind the material, multiply the transform
// in (when Transformed) and emit the faces.
struct TElementDrawing {
  bool Visible = true;
  TMaterial Material;
  bool Transformed = false;
  TMatrix4 Transform;
  TMesh Mesh;
};

class TBTLElement3D {
 public:
  static constexpr int kKind = 0;

  TBTLElement3D() = default;
  TBTLElement3D(std::string name, const TFrame& frame) : Name(std::move(name)), Frame(frame) {}
  virtual ~TBTLElement3D() = default;

  TBTLElement3D(const TBTLElement3D&) = delete;
  TBTLElement3D& operator=(const TBTLElement3D&) = delete;

  // As for scene objects: solids come and go by the thousand with every
  // regeneration, so their memory is recycled.
  static void* operator new(std::size_t size) { return AllocateObjectMemory(size); }
  static void operator delete(void* memory, std::size_t size) noexcept { ReleaseObjectMemory(memory, size); }

  virtual int GetKind() const { return kKind; }
  // Called once at the end of a derived constructor.
  virtual void Created() {}

  // The element's faces in its own coordinates (before Transform). The base
  // gives each four-cornered face as an untextured quad and skips the rest.
  virtual void BuildMesh(TMesh& mesh) const;
  // The faces as the shape of the element gives them, shared with every
  // element of the same shape, positions relative to `origin` (which it
  // sets): BuildMesh is these moved by `origin`. Null for elements that
  // share nothing (BuildMesh gives their faces).
  virtual std::shared_ptr<const TShapeMesh> SharedShape(TPoint3D& origin) const { return nullptr; }
  // The material for this draw; may update state the element keeps (the
  // opacity taken from a colour).
  virtual TMaterial ResolveMaterial(bool shadowPass);
  // False when the element leaves nothing in the given pass.
  virtual bool DrawnIn(bool shadowPass) const { return true; }
  // Glass-like elements are drawn after everything opaque of their geometry.
  virtual bool IsTranslucent() const { return false; }
  // The placement to multiply into the model-view matrix, if any.
  virtual bool PlacementTransform(TMatrix4& transform) const { return false; }
  // True when the faces close around the solid's inside, so that seen from
  // outside every face turned away from the eye is hidden by another.
  virtual bool ClosedSurface() const { return false; }
  // For a closed surface: whether the faces of `part` are counter-clockwise
  // seen from outside (the others are seen clockwise from outside).
  virtual bool WindsOutward(TMeshPart part) const { return true; }

  // The full drawing record for one pass.
  TElementDrawing BuildDrawing(bool shadowPass);

  // Everything BuildMesh and PlacementTransform read, as one key: equal
  // keys give the same placed faces. Each class adds its own inputs.
  std::uint64_t MeshKey() const;
  virtual void AddMeshInputs(TMeshKey& key) const;

  std::string Name;
  TFrame Frame{};
  TMKList<TBTLFace3D> Faces;
  // What the generator made the solid as (a post, a batten, a covering
  // pane), in the model's numbering; 0 for solids no list of parts counts.
  // Only the bill of materials reads it: drawing, display lists and export
  // ignore it, so it is no input of MeshKey.
  std::uint8_t PartKind = 0;
};

}  // namespace quintrel
