// The element base: its quad faces and the assembly of a drawing record.
#include "geometry/Element3D.h"

namespace quintrel {

void TBTLElement3D::BuildMesh(TMesh& mesh) const {
  for (int i = 0; i < Faces.Count(); ++i) {
    const TBTLFace3D* face = Faces.Get(i);
    if (face->Count() != 4) continue;
    // No normal and no texture coordinates: these faces are drawn untextured.
    auto corner = [face](int k) { return TMeshVertex{face->Corners[static_cast<std::size_t>(k)], {}, {}}; };
    mesh.AddQuad(TMeshPart::Face, corner(0), corner(1), corner(2), corner(3));
  }
}

std::uint64_t TBTLElement3D::MeshKey() const {
  TMeshKey key;
  key.Add(GetKind());
  AddMeshInputs(key);
  return key.Value();
}

void TBTLElement3D::AddMeshInputs(TMeshKey& key) const {
  key.Add(Faces.Count());
  for (int i = 0; i < Faces.Count(); ++i) {
    const TBTLFace3D* face = Faces.Get(i);
    key.Add(face->Count());
    for (const TPoint3D& p : face->Corners) key.Add(p);
  }
}

TMaterial TBTLElement3D::ResolveMaterial(bool shadowPass) { return TMaterial{}; }

TElementDrawing TBTLElement3D::BuildDrawing(bool shadowPass) {
  TElementDrawing drawing;
  if (!DrawnIn(shadowPass)) {
    drawing.Visible = false;
    return drawing;
  }
  drawing.Material = ResolveMaterial(shadowPass);
  drawing.Transformed = PlacementTransform(drawing.Transform);
  BuildMesh(drawing.Mesh);
  return drawing;
}

}  // namespace quintrel
