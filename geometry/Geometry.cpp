// Geometry containers: appending, clearing, projection and draw order, and
// the kernel part of picking.
#include "geometry/Geometry.h"

namespace quintrel {

TBTLElement3D* TBTLGeometry::AddElement(TBTLElement3D* element) {
  if (element != nullptr) Elements.Add(element);
  return element;
}

TBTLObject3D* TBTLGeometry::AddObject(TBTLObject3D* object) {
  if (object != nullptr) Objects.Add(object);
  return object;
}

void TBTLGeometry::Clear() {
  // Fresh lists rather than emptied ones, so a large regeneration does not
  // leave its capacity behind for every later one.
  Elements = TMKList<TBTLElement3D>();
  Objects = TMKList<TBTLObject3D>();
}

void TBTLGeometry::ProjectObjects(const TViewProjector& view) {
  for (int i = 0; i < Objects.Count(); ++i) Objects.Get(i)->Project(view);
}

// Pass 1 selects elements whose IsTranslucent is false and pass 2 those whose IsTranslucent is
// true; any other pass number, such as 0 or 3, gives an empty list.
std::vector<TBTLElement3D*> TBTLGeometry::ElementsInPass(int pass) const {
  std::vector<TBTLElement3D*> result;
  const bool translucent = pass == 2;
  if (pass != 1 && pass != 2) return result;
  for (int i = 0; i < Elements.Count(); ++i) {
    TBTLElement3D* element = Elements.Get(i);
    if (element->IsTranslucent() == translucent) result.push_back(element);
  }
  return result;
}

std::vector<TBTLElement3D*> TBTLGeometry::ElementsInDrawOrder() const {
  // Opaque elements come first and translucent ones after, so an element whose IsTranslucent
  // answer stays the same across both calls appears exactly once.
  std::vector<TBTLElement3D*> result = ElementsInPass(1);
  std::vector<TBTLElement3D*> second = ElementsInPass(2);
  result.insert(result.end(), second.begin(), second.end());
  return result;
}

void TBTLStructure::ProjectAll(const TViewProjector& view) {
  // Projects the overlay outlines only; the geometry's own objects are projected separately by
  // TBTLGeometry::ProjectObjects.
  for (int i = 0; i < Objects.Count(); ++i) Objects.Get(i)->Project(view);
}

void TBTLStructure::UpdateAll() {
  for (int i = 0; i < Objects.Count(); ++i) Objects.Get(i)->Update();
}

TBTLObject3D* PickObject(const TBTLGeometry& geometry, const std::string& tag, double x, double y) {
  for (int i = 0; i < geometry.Objects.Count(); ++i) {
    TBTLObject3D* object = geometry.Objects.Get(i);
    // The tag and kind checks run before HitTest, so only polygons carrying the requested tag are
    // hit-tested.
    if (object->Tag != tag || object->GetKind() != TBTLPolygon::kKind) continue;
    // Returns on the first hit, so an object earlier in the list wins over a later one at the same
    // pixel.
    if (object->HitTest(x, y)) return object;
  }
  return nullptr;
}

}  // namespace quintrel
