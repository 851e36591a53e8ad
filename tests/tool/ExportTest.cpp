// 3D export: the files written are read back (glTF and GLB through
// tinygltf, OBJ by a minimal parser) and compared with the scene and the
// design's own extent.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "model/RailingManager.h"
#include "storage/ExportGltf.h"
#include "storage/ExportObj.h"
#include "storage/ExportScene.h"
#include "storage/TinyGltf.h"
#include "tests/storage/TempDir.h"
#include "tools/quintrel-tool/DesignJson.h"
#include "tools/quintrel-tool/ToolDesign.h"

namespace quintrel {
namespace {

// Float positions in the file against double bounds of the model.
constexpr double kFloatTolerance = 1e-5;

// Picks the binary or the text loader by `form`; on failure both the error and the warning text go
// into the test failure message.
bool LoadGltf(const std::string& path, TGltfForm form, tinygltf::Model& model) {
  tinygltf::TinyGLTF loader;
  std::string error, warning;
  const bool ok = form == TGltfForm::Binary ? loader.LoadBinaryFromFile(&model, &error, &warning, path)
                                            : loader.LoadASCIIFromFile(&model, &error, &warning, path);
  EXPECT_TRUE(ok) << error << warning;
  return ok;
}

// Union of the POSITION accessors' bounds, as a viewer frames the model.
std::array<double, 6> FileBounds(const tinygltf::Model& model) {
  // Minima start at 1e300 and maxima at -1e300 so the first accessor replaces them; a model with
  // no meshes returns these values unchanged.
  std::array<double, 6> b{1e300, 1e300, 1e300, -1e300, -1e300, -1e300};
  for (const tinygltf::Mesh& mesh : model.meshes)
    for (const tinygltf::Primitive& p : mesh.primitives) {
      // `at()` throws if a primitive has no POSITION attribute or if the accessor lacks min or max
      // values, which glTF requires on POSITION accessors.
      const tinygltf::Accessor& a = model.accessors.at(static_cast<std::size_t>(p.attributes.at("POSITION")));
      for (std::size_t k = 0; k < 3; ++k) {
        b[k] = std::min(b[k], a.minValues.at(k));
        b[k + 3] = std::max(b[k + 3], a.maxValues.at(k));
      }
    }
  return b;
}

// Each test gets a fresh start-up design and its own temporary folder.
class ExportTest : public ::testing::Test {
 protected:
  TDesignDocument design;
  testing::TempDir dir;
};

TEST_F(ExportTest, SceneHoldsTheMainAndRoofGeometry) {
  const TExportScene scene = CollectExportScene(design.Shed());
  ASSERT_FALSE(scene.Parts.empty());
  std::set<int> groups;
  for (const TExportPart& part : scene.Parts) {
    groups.insert(part.Group);
    EXPECT_EQ(part.Positions.size(), part.Normals.size());
    EXPECT_EQ(part.Triangles.size() % 3, 0u);
    // Every triangle index must point at an existing position, and each normal must be of unit
    // length to within 1e-9.
    for (std::uint32_t index : part.Triangles) ASSERT_LT(index, part.Positions.size());
    for (const TPoint3D& n : part.Normals) ASSERT_NEAR(Length(n), 1.0, 1e-9);
  }
  EXPECT_EQ(groups, (std::set<int>{0, 1}));  // no add-on is on at start-up
  // Exact equality: the scene must cover the same extent as the design's own geometry, with no
  // solid dropped or added.
  EXPECT_EQ(scene.Bounds(), GeometryBounds(design.Shed()));
  // At least one material is blended and partly transparent, so the writers' alpha handling is
  // exercised.
  EXPECT_TRUE(std::any_of(scene.Materials.begin(), scene.Materials.end(),
                          [](const TExportMaterial& m) { return m.Blend && m.A < 1; }));
}

TEST_F(ExportTest, SwitchedOnAddOnsAreExported) {
  // With the side panel FH1_0 switched on, the add-on parts appear in group 2, each named with the
  // "FH1_0/" prefix.
  ASSERT_TRUE(design.Shed().AddOns->SwitchNamed("FH1_0", TAddOnPanel::Sides));
  const TExportScene scene = CollectExportScene(design.Shed());
  const auto addOns = std::count_if(scene.Parts.begin(), scene.Parts.end(),
                                    [](const TExportPart& part) { return part.Group == 2; });
  EXPECT_GT(addOns, 0);
  for (const TExportPart& part : scene.Parts)
    if (part.Group == 2) {
      EXPECT_EQ(part.Name.rfind("FH1_0/", 0), 0u) << part.Name;
    }
}

TEST_F(ExportTest, GltfAndGlbReadBack) {
  const TExportScene scene = CollectExportScene(design.Shed());
  const std::array<double, 6> expected = GeometryBounds(design.Shed());
  for (TGltfForm form : {TGltfForm::Text, TGltfForm::Binary}) {
    SCOPED_TRACE(form == TGltfForm::Binary ? "glb" : "gltf");
    const std::string path = dir.File(form == TGltfForm::Binary ? "carport.glb" : "carport.gltf");
    std::string error;
    ASSERT_TRUE(WriteGltf(scene, path, form, error)) << error;

    tinygltf::Model model;
    ASSERT_TRUE(LoadGltf(path, form, model));
    EXPECT_EQ(model.asset.version, "2.0");
    EXPECT_EQ(model.meshes.size(), scene.Parts.size());
    EXPECT_EQ(model.materials.size(), scene.Materials.size());
    // Root, two groups, one node per solid.
    EXPECT_EQ(model.nodes.size(), 1 + 2 + scene.Parts.size());
    ASSERT_EQ(model.scenes.size(), 1u);

    std::size_t triangles = 0;
    for (const tinygltf::Mesh& mesh : model.meshes)
      triangles += model.accessors.at(static_cast<std::size_t>(mesh.primitives.at(0).indices)).count / 3;
    EXPECT_EQ(triangles, scene.TriangleCount());

    const std::array<double, 6> bounds = FileBounds(model);
    // Positions are stored as floats in the file, so they are compared with the double bounds of
    // the model to within kFloatTolerance.
    for (std::size_t k = 0; k < 6; ++k) EXPECT_NEAR(bounds[k], expected[k], kFloatTolerance) << k;

    for (std::size_t m = 0; m < model.materials.size(); ++m) {
      const tinygltf::Material& material = model.materials[m];
      // Materials are compared by index: a blended scene material must become BLEND and an
      // unblended one OPAQUE, with its alpha in the fourth base colour factor.
      EXPECT_EQ(material.alphaMode, scene.Materials[m].Blend ? "BLEND" : "OPAQUE");
      EXPECT_NEAR(material.pbrMetallicRoughness.baseColorFactor.at(3), scene.Materials[m].A, 1e-12);
    }
  }
}

// A line-by-line OBJ reader counts vertices, normals, triangular faces and objects, and records
// the material library and every material used.
TEST_F(ExportTest, ObjParsesWithItsMaterials) {
  const TExportScene scene = CollectExportScene(design.Shed());
  const std::string path = dir.File("carport.obj");
  std::string error;
  ASSERT_TRUE(WriteObj(scene, path, error)) << error;

  std::ifstream obj(path);
  std::size_t vertices = 0, normals = 0, faces = 0, objects = 0;
  std::string mtllib;
  std::set<std::string> used;
  for (std::string line; std::getline(obj, line);) {
    std::istringstream in(line);
    std::string tag;
    in >> tag;
    if (tag == "v" || tag == "vn") {
      double x = 0, y = 0, z = 0;
      ASSERT_TRUE(in >> x >> y >> z) << line;
      // Increments whichever counter matches the tag.
      ++(tag == "v" ? vertices : normals);
    } else if (tag == "f") {
      for (int k = 0; k < 3; ++k) {
        std::string corner;
        ASSERT_TRUE(in >> corner) << line;
        // A face corner such as "12//12" or "12/3/12" starts with the 1-based vertex index, here
        // 12. It must be at least 1 and not beyond the vertices read so far, so the indices are
        // absolute and refer backwards.
        const std::size_t v = std::stoul(corner.substr(0, corner.find('/')));
        ASSERT_GE(v, 1u);
        ASSERT_LE(v, vertices) << "faces refer to vertices written before them";
      }
      ++faces;
    } else if (tag == "o") {
      ++objects;
    } else if (tag == "mtllib") {
      in >> mtllib;
    } else if (tag == "usemtl") {
      std::string name;
      in >> name;
      used.insert(name);
    }
  }
  std::size_t positions = 0;
  for (const TExportPart& part : scene.Parts) positions += part.Positions.size();
  // Vertex and normal counts both equal the sum of the parts' positions, so every position is
  // written once with its own normal.
  EXPECT_EQ(vertices, positions);
  EXPECT_EQ(normals, positions);
  EXPECT_EQ(faces, scene.TriangleCount());
  EXPECT_EQ(objects, scene.Parts.size());

  // The library is named after the OBJ file with the .mtl extension.
  EXPECT_EQ(mtllib, "carport.mtl");
  std::ifstream mtl(MtlPathFor(path));
  std::set<std::string> defined;
  for (std::string line; std::getline(mtl, line);)
    if (line.rfind("newmtl ", 0) == 0) defined.insert(line.substr(7));
  EXPECT_EQ(defined.size(), scene.Materials.size());
  // Every material used by a face group must be defined in the library, and the library defines
  // exactly one material per scene material.
  for (const std::string& name : used) EXPECT_TRUE(defined.count(name)) << name;
}

TEST_F(ExportTest, UnwritablePathsFailWithAReason) {
  const TExportScene scene = CollectExportScene(design.Shed());
  // The folder "no-such-folder" is never created, so both writers must fail and report "cannot
  // write".
  const std::string path = dir.File("no-such-folder/carport");
  std::string error;
  EXPECT_FALSE(WriteObj(scene, path + ".obj", error));
  EXPECT_NE(error.find("cannot write"), std::string::npos);
  error.clear();
  EXPECT_FALSE(WriteGltf(scene, path + ".glb", TGltfForm::Binary, error));
  EXPECT_NE(error.find("cannot write"), std::string::npos);
}

TEST(ExportPaths, MaterialFileBesideTheObj) {
  // The .obj extension is replaced; a name without an extension gets ".mtl" appended.
  EXPECT_EQ(MtlPathFor("out/carport.obj"), "out/carport.mtl");
  EXPECT_EQ(MtlPathFor("carport"), "carport.mtl");
}

}  // namespace
}  // namespace quintrel
