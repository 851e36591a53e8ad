// Helpers of the carport tests: a shed set to one of the nine models, and
// the extents and counts of the solids it generated.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "geometry/Geometry.h"
#include "model/ColorSlots.h"
#include "model/Colors.h"
#include "model/Shed.h"

namespace quintrel::testing {

// The colour record every test shed draws from, so that slot pointers can
// tell gutters from timber.
inline const TBTLObject& TestColors() {
  static TBTLColorCatalog catalog;
  static bool filled = (FillStandardCatalog(catalog), true);
  static TBTLObject colors(catalog);
  (void)filled;
  return colors;
}

// A model chosen as the type page does it: the variant bytes, then the type
// change with its defaults.
inline void SelectModel(TBTLShed& shed, const TModelInfo& model) {
  shed.Model2 = model.Variant == 2;
  shed.SetType(TypeCodeOf(model.Type), {.Fields = TypeFields::Reset, .Model3 = model.Variant == 3});
  shed.Regenerate();
}

struct TBox {
  TPoint3D lo{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
              std::numeric_limits<double>::max()};
  TPoint3D hi{-std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
              -std::numeric_limits<double>::max()};
  void Add(const TPoint3D& p) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  bool Empty() const { return lo.x > hi.x; }
  double SizeX() const { return hi.x - lo.x; }
  double SizeY() const { return hi.y - lo.y; }
  double SizeZ() const { return hi.z - lo.z; }
};

// Where an element's faces are, its placement applied.
inline TBox Extent(TBTLElement3D& element) {
  TElementDrawing d = element.BuildDrawing(false);
  TMesh mesh = d.Transformed ? TransformMesh(d.Mesh, d.Transform) : d.Mesh;
  TBox box;
  for (const TMeshFace& f : mesh.Faces)
    for (int i = 0; i < f.Count; ++i) box.Add(f.Corners[static_cast<std::size_t>(i)].Position);
  return box;
}

inline std::vector<TBTLElement3D*> Named(const TBTLGeometry& g, const std::string& name) {
  std::vector<TBTLElement3D*> out;
  for (int i = 0; i < g.Elements.Count(); ++i)
    if (g.Elements.Get(i)->Name == name) out.push_back(g.Elements.Get(i));
  return out;
}

inline int CountNamed(const TBTLGeometry& g, const std::string& name) {
  return static_cast<int>(Named(g, name).size());
}

inline std::vector<TBTLElement3D*> OfKind(const TBTLGeometry& g, int kind) {
  std::vector<TBTLElement3D*> out;
  for (int i = 0; i < g.Elements.Count(); ++i)
    if (g.Elements.Get(i)->GetKind() == kind) out.push_back(g.Elements.Get(i));
  return out;
}

}  // namespace quintrel::testing
