// Containers of generated geometry: the solids and outlines a regeneration
// fills, their two-pass drawing order and the kernel side of picking.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "core/MKList.h"
#include "geometry/Element3D.h"
#include "geometry/Guttering.h"
#include "geometry/Loft3D.h"
#include "geometry/Object3D.h"
#include "geometry/Polygon.h"

namespace quintrel {

// A named group record; generated geometry never creates one, a geometry
// only keeps and destroys them.
class TBTLTag {
 public:
  std::string Name;
  std::string Info;
  TMKList<std::string> Items;
};

class TBTLGeometry {
 public:
  // Appends a solid and returns it; null is ignored and returned.
  TBTLElement3D* AddElement(TBTLElement3D* element);
  template <typename T>
    requires std::is_base_of_v<TBTLElement3D, T>
  T* AddElement(T* element) {
    AddElement(static_cast<TBTLElement3D*>(element));
    return element;
  }

  // Appends an outline (a solid's profile or a pickable polygon) and returns
  // it; null is ignored and returned.
  TBTLObject3D* AddObject(TBTLObject3D* object);
  template <typename T>
    requires std::is_base_of_v<TBTLObject3D, T>
  T* AddObject(T* object) {
    AddObject(static_cast<TBTLObject3D*>(object));
    return object;
  }

  // Destroys every element and object before a regeneration; the tags stay.
  void Clear();

  // Brings every object's screen positions in line with the view, so that
  // picking after a camera change sees where things now are.
  void ProjectObjects(const TViewProjector& view);

  // Elements in the order they are drawn: pass 1 is everything opaque, pass
  // 2 the translucent panes, each in list order, so blending shows the
  // structure through the panes.
  std::vector<TBTLElement3D*> ElementsInPass(int pass) const;
  std::vector<TBTLElement3D*> ElementsInDrawOrder() const;

  TMKList<TBTLElement3D> Elements;
  TMKList<TBTLObject3D> Objects;
  TMKList<TBTLTag> Tags;
  // When 0 the drawing switches depth testing on around its passes; set it
  // when the caller manages the depth state itself.
  std::uint8_t DepthManaged = 0;
};

// Outlines drawn over the model.
class TBTLStructure {
 public:
  void ProjectAll(const TViewProjector& view);
  void UpdateAll();
  void Clear() { Objects.Clear(); }

  TMKList<TBTLObject3D> Objects;
};

// The first polygon of `geometry`'s objects with Tag `tag` whose projection
// contains view pixel (x, y); null when there is none. Earlier objects win.
TBTLObject3D* PickObject(const TBTLGeometry& geometry, const std::string& tag, double x, double y);

}  // namespace quintrel
