// Gathering of solids into per-material batches, their faces as indexed
// arrays, kept by content in buffer objects while the lists are rebuilt.
#include "render/scene/FaceBatches.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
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

bool SameVertex(const TBatchVertex& a, const TBatchVertex& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The faces from client arrays, drawn now.
void DrawFaces(const TBatchFaces& faces) {
  const std::vector<std::uint32_t> triangles = faces.DrawnTriangles();
  if (triangles.empty()) return;
  const TBatchVertex* first = faces.Vertices.data();
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_NORMAL_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glVertexPointer(3, GL_FLOAT, sizeof(TBatchVertex), first->Position);
  glNormalPointer(GL_FLOAT, sizeof(TBatchVertex), first->Normal);
  glTexCoordPointer(2, GL_FLOAT, sizeof(TBatchVertex), first->TexCoord);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(triangles.size()), GL_UNSIGNED_INT, triangles.data());
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_NORMAL_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
}

std::size_t FaceCount(const TBatchFaces& faces) { return faces.Triangles.size() / 3 + faces.Quads.size() / 4; }

// The faces kept under each content key, for the diagnostics: kept faces
// are drawn from the store without being built again.
std::unordered_map<std::uint64_t, std::size_t>& KeptFaceCounts() {
  static std::unordered_map<std::uint64_t, std::size_t> counts;
  return counts;
}

// The solids' faces (without colour or texture, which the callers set):
// kept by content while the frame's lists are rebuilt, otherwise drawn
// from arrays built now. Returns how many faces went in.
std::size_t DrawSolids(const std::vector<TBTLElement3D*>& elements, std::uint64_t key, bool outward) {
  if (elements.empty()) return 0;
  TListStore* store = TListStore::Active();
  if (store != nullptr && store->Compiling()) {
    if (store->DrawKept(key)) return KeptFaceCounts()[key];
    const TBatchFaces faces = BuildBatchFaces(elements, outward);
    store->KeepAndDraw(key, faces.Vertices, faces.DrawnTriangles());
    return KeptFaceCounts()[key] = FaceCount(faces);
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
  // The triangles of one cap share corners; a few of the latest corners
  // are looked through for them (a cap's triangles come in a sweep, so
  // neighbours are near), which finds every shared corner of a small cap.
  constexpr std::size_t kSharedLookBack = 12;
  std::size_t capStart = Vertices.size();
  TMeshPart capPart = TMeshPart::Face;
  for (const TMeshFace& face : drawing.Mesh.Faces) {
    if (face.Count != 3 && face.Count != 4) continue;
    const bool cap = face.Count == 3;
    if (!cap || face.Part != capPart) {
      capStart = Vertices.size();
      capPart = cap ? face.Part : TMeshPart::Face;
    }
    std::vector<std::uint32_t>& target = cap ? Triangles : Quads;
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
      const TBatchVertex vertex = MakeVertex(p, lastNormal, v.TexCoord);
      std::size_t index = Vertices.size();
      if (cap) {
        const std::size_t from = std::max(capStart, Vertices.size() - std::min(Vertices.size(), kSharedLookBack));
        for (std::size_t j = Vertices.size(); j-- > from;)
          if (SameVertex(Vertices[j], vertex)) {
            index = j;
            break;
          }
      }
      if (index == Vertices.size()) Vertices.push_back(vertex);
      target.push_back(static_cast<std::uint32_t>(index));
    }
  }
}

void TBatchFaces::Add(const TShapeMesh& shape, const TPoint3D& origin, const TMatrix4* transform,
                      const TBTLElement3D* outwardFrom) {
  const auto base = static_cast<std::uint32_t>(Vertices.size());
  for (const TMeshVertex& v : shape.Vertices) {
    const TPoint3D p = v.Position + origin;
    const bool turnNormal = transform != nullptr && v.Normal != TPoint3D{};
    Vertices.push_back(MakeVertex(transform != nullptr ? transform->TransformPoint(p) : p,
                                  turnNormal ? transform->TransformDirection(v.Normal) : v.Normal, v.TexCoord));
  }
  // Which parts are wound inward (asked once per part, not per face).
  std::array<std::int8_t, 8> inward{};
  inward.fill(-1);
  // The corner whose normal a corner without one keeps, as Add above does
  // corner by corner; none yet: (0, 0, 1).
  std::uint32_t lastWithNormal = 0;
  bool anyNormal = false;
  for (const TIndexedFace& face : shape.Faces) {
    if (face.Count != 3 && face.Count != 4) continue;
    auto& turned = inward[static_cast<std::size_t>(face.Part)];
    if (turned < 0) turned = outwardFrom != nullptr && !outwardFrom->WindsOutward(face.Part) ? 1 : 0;
    std::array<std::uint32_t, 4> corners{};
    bool missingNormal = false;
    for (int i = 0; i < face.Count; ++i) {
      const int k = turned == 1 && i > 0 ? face.Count - i : i;
      corners[static_cast<std::size_t>(i)] = face.Corners[static_cast<std::size_t>(k)];
      missingNormal = missingNormal || shape.Vertices[corners[static_cast<std::size_t>(i)]].Normal == TPoint3D{};
    }
    std::vector<std::uint32_t>& target = face.Count == 3 ? Triangles : Quads;
    for (int i = 0; i < face.Count; ++i) {
      const std::uint32_t corner = corners[static_cast<std::size_t>(i)];
      std::uint32_t index = base + corner;
      if (shape.Vertices[corner].Normal != TPoint3D{}) {
        lastWithNormal = index;
        anyNormal = true;
      } else if (missingNormal) {
        // Shared corners cannot take a normal of their own: this one is
        // sent apart with the normal before it.
        TBatchVertex vertex = Vertices[index];
        const TBatchVertex before = anyNormal ? Vertices[lastWithNormal] : MakeVertex({}, {0, 0, 1}, {});
        std::copy(std::begin(before.Normal), std::end(before.Normal), std::begin(vertex.Normal));
        index = static_cast<std::uint32_t>(Vertices.size());
        Vertices.push_back(vertex);
      }
      target.push_back(index);
    }
  }
}

std::vector<std::uint32_t> TBatchFaces::DrawnTriangles() const {
  std::vector<std::uint32_t> drawn;
  drawn.reserve(Triangles.size() + Quads.size() / 4 * 6);
  drawn.insert(drawn.end(), Triangles.begin(), Triangles.end());
  for (std::size_t q = 0; q + 3 < Quads.size(); q += 4) {
    const std::uint32_t a = Quads[q], b = Quads[q + 1], c = Quads[q + 2], d = Quads[q + 3];
    drawn.insert(drawn.end(), {a, b, d, b, c, d});
  }
  return drawn;
}

TBatchFaces BuildBatchFaces(const std::vector<TBTLElement3D*>& elements, bool outward) {
  TBatchFaces faces;
  TElementDrawing drawing;
  TMatrix4 transform;
  for (TBTLElement3D* element : elements) {
    TPoint3D origin;
    if (const std::shared_ptr<const TShapeMesh> shape = element->SharedShape(origin)) {
      const bool transformed = element->PlacementTransform(transform);
      faces.Add(*shape, origin, transformed ? &transform : nullptr, outward ? element : nullptr);
      continue;
    }
    drawing.Mesh.Faces.clear();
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
