// Named scene objects and vertices, and the view projection through which
// they learn their screen positions for picking.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Vector.h"
#include "geometry/ObjectMemory.h"

namespace quintrel {

// How the current camera maps the scene to the 3D view: pixels from the
// view's top-left corner. The renderer supplies it after every camera change.
// A point behind the camera should map far outside the view (or to NaN) so
// that nothing around it can be picked.
struct TViewProjector {
  std::function<TPoint2D(const TPoint3D&)> ToScreen;
  double Width = 0;
  double Height = 0;
};

class TBTLObject3D {
 public:
  static constexpr int kKind = 0;

  TBTLObject3D() = default;
  TBTLObject3D(std::string name, std::string tag) : Name(std::move(name)), Tag(std::move(tag)) {}
  virtual ~TBTLObject3D() = default;

  TBTLObject3D(const TBTLObject3D&) = delete;
  TBTLObject3D& operator=(const TBTLObject3D&) = delete;

  // Every regeneration destroys and remakes thousands of these; their
  // memory is recycled rather than returned to the system.
  static void* operator new(std::size_t size) { return AllocateObjectMemory(size); }
  static void operator delete(void* memory, std::size_t size) noexcept { ReleaseObjectMemory(memory, size); }

  virtual int GetKind() const { return kKind; }
  // Kept for objects that follow something outside the kernel.
  virtual void Update() {}
  // Whether view pixel (x, y) lies on the object as last projected.
  virtual bool HitTest(double x, double y) const { return false; }
  // The points the renderer joins into the object's outline; none for the base.
  virtual std::vector<TPoint3D> OutlinePoints() const { return {}; }

  // Recomputes what the object derives from its own vertices; with a view,
  // also its screen positions.
  void Project() { DoProject(nullptr); }
  void Project(const TViewProjector& view) { DoProject(&view); }

  // "x" marks an object that casts no shadow.
  std::string Name;
  // "x" marks an object that can be picked with the pointer.
  std::string Tag;
  // Address opened when the picked object is clicked.
  std::string Link;
  // Short identifier of the object within its group.
  std::string Key;
  std::uint8_t Visible = 1;

 protected:
  virtual void DoProject(const TViewProjector* view) {}
};

class TBTLNode : public TBTLObject3D {
 public:
  static constexpr int kKind = 1;

  TBTLNode() = default;
  explicit TBTLNode(const TPoint3D& position) : Position(position) {}

  int GetKind() const override { return kKind; }

  // Set when a polygon made the node for itself; a polygon destroys only
  // the nodes it owns.
  std::uint8_t Owned = 0;
  TPoint3D Position;
  // The last screen projection, written by the owning polygon.
  TPoint2D Screen;
};

// One vertex of a polygon as the polygon keeps it: the node's position,
// screen projection and ownership without the object around them. A
// regeneration makes tens of thousands of these, side by side in their
// polygons, where full nodes (four texts each) would cost an allocation or
// nearly two hundred bytes apiece.
struct TBTLVertex {
  TBTLVertex() = default;
  explicit TBTLVertex(const TPoint3D& position) : Position(position) {}

  // Always 1: a polygon's vertices are its own and go with it.
  std::uint8_t Owned = 1;
  TPoint3D Position;
  // The last screen projection, written by the polygon's Project.
  TPoint2D Screen;
};

}  // namespace quintrel
