// Gathering of solids into per-material batches, their faces as vertex
// arrays drawn with glDrawArrays, and the lists that keep them by content.
#include "render/scene/FaceBatches.h"

#include <GL/gl.h>

#include <memory>
#include <unordered_map>

#include "render/FrameStats.h"
#include "render/ListStore.h"
#include "render/scene/ElementDrawing.h"

namespace quintrel {
namespace {

bool SameMaterial(const TMaterial& a, const TMaterial& b) {
  return a.Texture == b.Texture && a.R == b.R && a.G == b.G && a.B == b.B && a.A == b.A;
}

bool SameBatch(const TFaceBatch& batch, const TMaterial& material, const TMaterial* shadowMaterial) {
  if (!SameMaterial(batch.Material, material) || batch.CastsShadow != (shadowMaterial != nullptr)) return false;
  return shadowMaterial == nullptr || SameMaterial(batch.ShadowMaterial, *shadowMaterial);
}

TBatchVertex MakeVertex(const TPoint3D& p, const TPoint3D& n, const TPoint2D& t) {
  return {{static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)},
          {static_cast<float>(n.x), static_cast<float>(n.y), static_cast<float>(n.z)},
          {static_cast<float>(t.x), static_cast<float>(t.y)}};
}

void DrawArray(GLenum mode, const std::vector<TBatchVertex>& vertices) {
  if (vertices.empty()) return;
  const TBatchVertex* first = vertices.data();
  glVertexPointer(3, GL_FLOAT, sizeof(TBatchVertex), first->Position);
  glNormalPointer(GL_FLOAT, sizeof(TBatchVertex), first->Normal);
  glTexCoordPointer(2, GL_FLOAT, sizeof(TBatchVertex), first->TexCoord);
  glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
}

void DrawFaces(const TBatchFaces& faces) {
  // Client state is not compiled into a display list; only the draws are,
  // with the arrays read out at that moment.
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_NORMAL_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  DrawArray(GL_TRIANGLES, faces.Triangles);
  DrawArray(GL_QUADS, faces.Quads);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_NORMAL_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
}

bool CompilingList() {
  GLint list = 0;
  glGetIntegerv(GL_LIST_INDEX, &list);
  return list != 0;
}

std::size_t FaceCount(const TBatchFaces& faces) { return faces.Triangles.size() / 3 + faces.Quads.size() / 4; }

// The faces each kept list holds, by list name, for the diagnostics: a
// name given out again is counted again when its new faces are built.
std::unordered_map<unsigned, std::size_t>& ListFaceCounts() {
  static std::unordered_map<unsigned, std::size_t> counts;
  return counts;
}

// The solids' faces (without colour or texture, which the callers set):
// from the list that holds them while the frame's lists are rebuilt,
// otherwise drawn from arrays built now. Returns how many faces went in.
std::size_t DrawSolids(const std::vector<TBTLElement3D*>& elements, std::uint64_t key, bool outward) {
  if (elements.empty()) return 0;
  TListStore* store = TListStore::Active();
  if (store != nullptr && CompilingList()) {
    unsigned list = store->Find(key);
    if (list == 0) {
      auto faces = std::make_shared<TBatchFaces>(BuildBatchFaces(elements, outward));
      list = store->Add(key, [faces] { DrawFaces(*faces); });
      if (list != 0) ListFaceCounts()[list] = FaceCount(*faces);
    }
    if (list != 0) {
      glCallList(list);
      return ListFaceCounts()[list];
    }
  }
  const TBatchFaces faces = BuildBatchFaces(elements, outward);
  DrawFaces(faces);
  return FaceCount(faces);
}

// The batch's faces; `cullClosed` culls the back faces of its closed
// surfaces. Returns how many faces went in.
std::size_t DrawBatchFaces(const TFaceBatch& batch, bool cullClosed) {
  std::size_t faces = DrawSolids(batch.Open, batch.OpenKey, false);
  if (batch.Closed.empty()) return faces;
  if (cullClosed) glEnable(GL_CULL_FACE);
  faces += DrawSolids(batch.Closed, batch.ClosedKey, true);
  if (cullClosed) glDisable(GL_CULL_FACE);
  return faces;
}

TFaceBatch MakeBatch(const TMaterial& material, const TMaterial* shadowMaterial) {
  TFaceBatch batch;
  batch.Material = material;
  batch.CastsShadow = shadowMaterial != nullptr;
  if (shadowMaterial != nullptr) batch.ShadowMaterial = *shadowMaterial;
  return batch;
}

void SetMaterial(const TMaterial& m) {
  BindSceneTextureOrNone(m.Texture);
  glColor4d(m.R, m.G, m.B, m.A);
}

// The opacity with which one black face darkens the ground as much as two
// of `alpha` blended one over the other.
double ClosedShadowAlpha(double alpha) { return 1 - (1 - alpha) * (1 - alpha); }

}  // namespace

bool IsBlended(const TMaterial& material) { return material.A < 1 || IsTranslucent(material.Texture); }

void TBatchFaces::Add(const TElementDrawing& drawing, const TBTLElement3D* outwardFrom) {
  if (!drawing.Visible) return;
  TPoint3D lastNormal{0, 0, 1};
  for (const TMeshFace& face : drawing.Mesh.Faces) {
    if (face.Count != 3 && face.Count != 4) continue;
    std::vector<TBatchVertex>& target = face.Count == 3 ? Triangles : Quads;
    // Turned round, a triangle keeps its corners and a quad (a, b, c, d)
    // becomes (a, d, c, b): the same diagonal splits it.
    const bool turn = outwardFrom != nullptr && !outwardFrom->WindsOutward(face.Part);
    for (int i = 0; i < face.Count; ++i) {
      const int k = turn && i > 0 ? face.Count - i : i;
      const TMeshVertex& v = face.Corners[static_cast<std::size_t>(k)];
      // Plain quads of the element base carry no normal: they keep the
      // normal of the corner before them rather than go black under the
      // light.
      if (v.Normal != TPoint3D{})
        lastNormal = drawing.Transformed ? drawing.Transform.TransformDirection(v.Normal) : v.Normal;
      const TPoint3D p = drawing.Transformed ? drawing.Transform.TransformPoint(v.Position) : v.Position;
      target.push_back(MakeVertex(p, lastNormal, v.TexCoord));
    }
  }
}

TBatchFaces BuildBatchFaces(const std::vector<TBTLElement3D*>& elements, bool outward) {
  TBatchFaces faces;
  for (TBTLElement3D* element : elements) {
    TElementDrawing drawing;
    drawing.Transformed = element->PlacementTransform(drawing.Transform);
    element->BuildMesh(drawing.Mesh);
    faces.Add(drawing, outward ? element : nullptr);
  }
  return faces;
}

TFaceBatch& TFaceBatches::BatchFor(const TMaterial& material, const TMaterial* shadowMaterial) {
  if (IsBlended(material)) {
    if (blended_.empty() || !SameBatch(blended_.back(), material, shadowMaterial))
      blended_.push_back(MakeBatch(material, shadowMaterial));
    return blended_.back();
  }
  // A design has a handful of materials: a linear search is the quickest.
  for (TFaceBatch& batch : opaque_)
    if (SameBatch(batch, material, shadowMaterial)) return batch;
  opaque_.push_back(MakeBatch(material, shadowMaterial));
  return opaque_.back();
}

void TFaceBatches::Add(TBTLElement3D& element, const TMaterial& material, const TMaterial* shadowMaterial) {
  TFaceBatch& batch = BatchFor(material, shadowMaterial);
  const bool closed = element.ClosedSurface();
  (closed ? batch.Closed : batch.Open).push_back(&element);
  std::uint64_t& batchKey = closed ? batch.ClosedKey : batch.OpenKey;
  TMeshKey key;
  key.Add(batchKey);
  key.Add(static_cast<int>(closed));
  key.Add(element.MeshKey());
  batchKey = key.Value();
}

void TFaceBatches::AddVisible(const std::vector<TBTLElement3D*>& elements) {
  for (TBTLElement3D* element : elements)
    if (element->DrawnIn(false)) Add(*element, element->ResolveMaterial(false));
}

void TFaceBatches::Draw() const {
  // Culling is switched on for the closed surfaces of opaque batches only:
  // through a blended one its far side shows.
  glPushAttrib(GL_POLYGON_BIT);
  glCullFace(GL_BACK);
  glFrontFace(GL_CCW);
  // Only the normal pass counts: the shadow draws the same faces again.
  for (const TFaceBatch* batch : Batches()) {
    SetMaterial(batch->Material);
    const std::size_t faces = DrawBatchFaces(*batch, !IsBlended(batch->Material));
    FrameStats().CountDrawn(batch->Open.size() + batch->Closed.size(), faces);
  }
  glPopAttrib();
}

void TFaceBatches::DrawShadow() const {
  // Flattened, every face darkens the ground, whichever way it was turned:
  // open solids draw all their faces. Along any ray of light a closed
  // surface is entered as often as it is left, so its faces turned towards
  // the sun cover the ground exactly as often as those turned away, with
  // the opposite winding on screen, whichever side of the ground the
  // camera is on. Culling either kind halves the triangles; each face left
  // then darkens as much as the two did (ClosedShadowAlpha).
  glPushAttrib(GL_POLYGON_BIT);
  glDisable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CCW);
  for (const TFaceBatch* batch : Batches()) {
    if (!batch->CastsShadow) continue;
    const TMaterial& shadow = batch->ShadowMaterial;
    SetMaterial(shadow);
    DrawSolids(batch->Open, batch->OpenKey, false);
    // A see-through texture's own alpha would not square with the colour's.
    if (IsTranslucent(shadow.Texture)) {
      DrawSolids(batch->Closed, batch->ClosedKey, true);
      continue;
    }
    if (batch->Closed.empty()) continue;
    glColor4d(shadow.R, shadow.G, shadow.B, ClosedShadowAlpha(shadow.A));
    glEnable(GL_CULL_FACE);
    DrawSolids(batch->Closed, batch->ClosedKey, true);
    glDisable(GL_CULL_FACE);
  }
  glPopAttrib();
}

std::vector<const TFaceBatch*> TFaceBatches::Batches() const {
  std::vector<const TFaceBatch*> result;
  result.reserve(opaque_.size() + blended_.size());
  for (const TFaceBatch& batch : opaque_) result.push_back(&batch);
  for (const TFaceBatch& batch : blended_) result.push_back(&batch);
  return result;
}

}  // namespace quintrel
