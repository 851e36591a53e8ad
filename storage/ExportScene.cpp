// Flattening of the carport's solids into triangle meshes for 3D export.
#include "storage/ExportScene.h"

#include <algorithm>
#include <limits>

#include "core/Text.h"
#include "geometry/Geometry.h"
#include "geometry/Guttering.h"
#include "geometry/Loft3D.h"
#include "model/ColorSlots.h"
#include "model/RailingManager.h"
#include "model/Shed.h"

namespace quintrel {
namespace {

// The group number each part carries; the writers use it as an index into the scene's group names,
// so these values must follow that list's order.
enum TGroup { kStructure = 0, kRoof = 1, kAddOns = 2 };

// Only lofts and gutterings carry a colour slot reference; every other kind gives nullptr, and its
// material is named "White".
const TColorSlot* ColorRefOf(const TBTLElement3D& element) {
  if (auto* loft = dynamic_cast<const TBTLLoft3D*>(&element)) return loft->ColorRef;
  if (auto* pipe = dynamic_cast<const TBTLGuttering*>(&element)) return pipe->ColorRef;
  return nullptr;
}

// Newell's normal: sound for the slightly warped quads that sheared tubes
// and turned boards produce.
TPoint3D FaceNormal(const TMeshFace& face) {
  // The sum's length is twice the polygon's area and its direction follows the winding: corners
  // (0,0,0),(1,0,0),(1,0,1),(0,0,1) give (0,-2,0).
  TPoint3D n;
  for (int i = 0; i < face.Count; ++i) {
    const TPoint3D& a = face.Corners[static_cast<std::size_t>(i)].Position;
    const TPoint3D& b = face.Corners[static_cast<std::size_t>((i + 1) % face.Count)].Position;
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
  }
  return n;
}

TPoint3D UnitOr(TPoint3D v, const TPoint3D& fallback) {
  // Collinear corners or a zero vertex normal give a near-zero length, and then the fallback is
  // used instead.
  if (Length(v) < 1e-12) return fallback;
  Normalize(v);
  return v;
}

class TSceneBuilder {
 public:
  TSceneBuilder(TExportScene& scene, const TBTLObject* colors) : scene_(scene), colors_(colors) {}

  void AddGeometry(TBTLGeometry& geometry, int group, const std::string& prefix) {
    for (int i = 0; i < geometry.Elements.Count(); ++i) AddElement(*geometry.Elements.Get(i), group, prefix);
  }

 private:
  void AddElement(TBTLElement3D& element, int group, const std::string& prefix) {
    TElementDrawing drawing = element.BuildDrawing(false);
    if (!drawing.Visible || drawing.Mesh.Faces.empty()) return;
    // A transformed drawing is transformed once here, so the stored positions already include its
    // transform.
    const TMesh mesh = drawing.Transformed ? TransformMesh(drawing.Mesh, drawing.Transform) : drawing.Mesh;

    TExportPart part;
    part.Name = prefix + PartName(element);
    part.Group = group;
    part.Material = MaterialIndex(drawing.Material, element);
    for (const TMeshFace& face : mesh.Faces) {
      if (face.Count < 3) continue;
      const TPoint3D faceNormal = UnitOr(FaceNormal(face), {0, 1, 0});
      // Corners are copied per face, never shared, so each face keeps its own normals; `first` is
      // the face's first index within the part.
      const auto first = static_cast<std::uint32_t>(part.Positions.size());
      for (int k = 0; k < face.Count; ++k) {
        const TMeshVertex& v = face.Corners[static_cast<std::size_t>(k)];
        part.Positions.push_back(v.Position);
        // Faces without normals of their own (plain quads) get the face's.
        part.Normals.push_back(UnitOr(v.Normal, faceNormal));
      }
      // A fan from the first corner: a quad whose corners start at index 4 gives triangles (4,5,6)
      // and (4,6,7).
      for (int k = 1; k + 1 < face.Count; ++k) {
        part.Triangles.push_back(first);
        part.Triangles.push_back(first + static_cast<std::uint32_t>(k));
        part.Triangles.push_back(first + static_cast<std::uint32_t>(k + 1));
      }
    }
    // A part left without triangles is dropped, so the writers never receive an empty mesh.
    if (!part.Triangles.empty()) scene_.Parts.push_back(std::move(part));
  }

  static std::string PartName(const TBTLElement3D& element) {
    if (!element.Name.empty()) return ToUtf8(element.Name);
    return element.GetKind() == TBTLGuttering::kKind ? "Downpipe" : "Solid";
  }

  // The catalogue colour's name when the solid reads one of the carport's
  // colour slots, so that a viewer lists materials the customer recognises.
  std::string ColorName(const TBTLElement3D& element) const {
    // Matches by pointer identity against each slot; a matching slot with no current colour falls
    // through to "White".
    const TColorSlot* ref = ColorRefOf(element);
    if (ref != nullptr && colors_ != nullptr) {
      for (int s = 0; s < TBTLObject::kSlotCount; ++s) {
        const TBTLColorSlot* slot = colors_->Slot(s);
        if (slot == ref && slot->Current != nullptr) return ToUtf8(slot->Current->Name);
      }
    }
    return "White";
  }

  // An existing material is reused only when its base name, its exact colour components and its
  // blend flag all match; otherwise a new one is appended.
  int MaterialIndex(const TMaterial& m, const TBTLElement3D& element) {
    TExportMaterial wanted;
    wanted.R = m.R;
    wanted.G = m.G;
    wanted.B = m.B;
    wanted.A = m.A;
    wanted.Blend = element.IsTranslucent() || m.A < 1.0;
    const std::string base = ColorName(element) + (wanted.Blend ? " (translucent)" : "");
    for (std::size_t i = 0; i < scene_.Materials.size(); ++i) {
      const TExportMaterial& have = scene_.Materials[i];
      if (bases_[i] == base && have.R == wanted.R && have.G == wanted.G && have.B == wanted.B &&
          have.A == wanted.A && have.Blend == wanted.Blend)
        return static_cast<int>(i);
    }
    // The same colour name with another opacity still needs its own name.
    wanted.Name = base;
    // Appends the lowest free number: a second "Oak (translucent)" with another opacity becomes
    // "Oak (translucent) 2", and a third becomes "Oak (translucent) 3".
    for (int n = 2; std::any_of(scene_.Materials.begin(), scene_.Materials.end(),
                                [&](const TExportMaterial& have) { return have.Name == wanted.Name; });
         ++n)
      wanted.Name = base + " " + std::to_string(n);
    scene_.Materials.push_back(wanted);
    // Parallel to the scene's materials, it holds the unnumbered name, so a later match compares
    // against the base name and not the numbered one.
    bases_.push_back(base);
    return static_cast<int>(scene_.Materials.size() - 1);
  }

  TExportScene& scene_;
  const TBTLObject* colors_;
  std::vector<std::string> bases_;
};

}  // namespace

std::array<double, 6> TExportScene::Bounds() const {
  constexpr double kMax = std::numeric_limits<double>::max();
  // Minimum x, y, z first, then maximum x, y, z; a scene without positions yields all zeros rather
  // than the inverted extremes.
  std::array<double, 6> b{kMax, kMax, kMax, -kMax, -kMax, -kMax};
  bool any = false;
  for (const TExportPart& part : Parts)
    for (const TPoint3D& p : part.Positions) {
      any = true;
      b[0] = std::min(b[0], p.x), b[1] = std::min(b[1], p.y), b[2] = std::min(b[2], p.z);
      b[3] = std::max(b[3], p.x), b[4] = std::max(b[4], p.y), b[5] = std::max(b[5], p.z);
    }
  return any ? b : std::array<double, 6>{};
}

std::size_t TExportScene::TriangleCount() const {
  std::size_t n = 0;
  // Counts whole triangles only; Triangles holds three indexes per triangle.
  for (const TExportPart& part : Parts) n += part.Triangles.size() / 3;
  return n;
}

// Structure first, then the roof, then the add-ons, so parts appear in that order; add-on part
// names carry the slot's name and a slash as a prefix.
TExportScene CollectExportScene(TBTLShed& shed) {
  TExportScene scene;
  scene.Name = ToUtf8(shed.Name);
  TSceneBuilder builder(scene, shed.Colors());
  builder.AddGeometry(shed.Geometry, kStructure, "");
  builder.AddGeometry(shed.RoofGeometry, kRoof, "");
  if (shed.AddOns) {
    // Only switched-on slots are drawn; an off slot's geometry is empty anyway.
    for (int i = 0; i < shed.AddOns->Count(); ++i) {
      TBTLRailing* slot = shed.AddOns->Slot(i);
      if (slot->Active) builder.AddGeometry(slot->Geometry, kAddOns, ToUtf8(slot->Name) + "/");
    }
  }
  return scene;
}

}  // namespace quintrel
