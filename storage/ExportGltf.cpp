// glTF 2.0 writing through tinygltf; this file also holds tinygltf's
// implementation for the whole program.
#define TINYGLTF_IMPLEMENTATION
#include "storage/ExportGltf.h"

#include <algorithm>
#include <fstream>
#include <limits>

#include "storage/TinyGltf.h"

namespace quintrel {
namespace {

// Appends `bytes` to the one buffer and describes them with a view; every
// block is a multiple of 4 bytes, so all views stay aligned.
int AddView(tinygltf::Model& model, const void* bytes, std::size_t size, int target) {
  std::vector<unsigned char>& data = model.buffers[0].data;
  tinygltf::BufferView view;
  view.buffer = 0;
  view.byteOffset = data.size();
  view.byteLength = size;
  view.target = target;
  const auto* begin = static_cast<const unsigned char*>(bytes);
  data.insert(data.end(), begin, begin + size);
  model.bufferViews.push_back(view);
  return static_cast<int>(model.bufferViews.size() - 1);
}

// A VEC3 float accessor; positions also carry their bounds, which glTF
// requires and viewers use to frame the model.
int AddVectors(tinygltf::Model& model, const std::vector<TPoint3D>& points, bool withBounds) {
  std::vector<float> values;
  values.reserve(points.size() * 3);
  for (const TPoint3D& p : points) {
    values.push_back(static_cast<float>(p.x));
    values.push_back(static_cast<float>(p.y));
    values.push_back(static_cast<float>(p.z));
  }
  tinygltf::Accessor accessor;
  accessor.bufferView = AddView(model, values.data(), values.size() * sizeof(float), TINYGLTF_TARGET_ARRAY_BUFFER);
  accessor.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
  accessor.type = TINYGLTF_TYPE_VEC3;
  accessor.count = points.size();
  if (withBounds) {
    // From the stored floats, so the bounds match the data exactly.
    constexpr double kMax = std::numeric_limits<double>::max();
    accessor.minValues = {kMax, kMax, kMax};
    accessor.maxValues = {-kMax, -kMax, -kMax};
    for (std::size_t i = 0; i < values.size(); ++i) {
      accessor.minValues[i % 3] = std::min<double>(accessor.minValues[i % 3], values[i]);
      accessor.maxValues[i % 3] = std::max<double>(accessor.maxValues[i % 3], values[i]);
    }
  }
  model.accessors.push_back(accessor);
  return static_cast<int>(model.accessors.size() - 1);
}

int AddIndices(tinygltf::Model& model, const std::vector<std::uint32_t>& indices) {
  tinygltf::Accessor accessor;
  accessor.bufferView = AddView(model, indices.data(), indices.size() * sizeof(std::uint32_t),
                                TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
  accessor.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
  accessor.type = TINYGLTF_TYPE_SCALAR;
  accessor.count = indices.size();
  model.accessors.push_back(accessor);
  return static_cast<int>(model.accessors.size() - 1);
}

tinygltf::Material MakeMaterial(const TExportMaterial& m) {
  tinygltf::Material material;
  material.name = m.Name;
  material.pbrMetallicRoughness.baseColorFactor = {m.R, m.G, m.B, m.A};
  // Timber, polycarbonate and painted sheet: nothing metallic, little shine.
  material.pbrMetallicRoughness.metallicFactor = 0.0;
  material.pbrMetallicRoughness.roughnessFactor = 0.8;
  material.alphaMode = m.Blend ? "BLEND" : "OPAQUE";
  // The view draws every face from both sides (panes and boards are open
  // solids), so a viewer must not cull back faces either.
  material.doubleSided = true;
  return material;
}

}  // namespace

bool WriteGltf(const TExportScene& scene, const std::string& path, TGltfForm form, std::string& error) {
  tinygltf::Model model;
  model.asset.version = "2.0";
  model.asset.generator = "quintrel";
  model.buffers.resize(1);

  for (const TExportMaterial& m : scene.Materials) model.materials.push_back(MakeMaterial(m));

  tinygltf::Node root;
  root.name = scene.Name;
  const int rootIndex = 0;
  model.nodes.push_back(root);
  std::vector<int> groupNodes(scene.Groups.size(), -1);

  for (const TExportPart& part : scene.Parts) {
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = part.Material;
    primitive.attributes["POSITION"] = AddVectors(model, part.Positions, true);
    primitive.attributes["NORMAL"] = AddVectors(model, part.Normals, false);
    primitive.indices = AddIndices(model, part.Triangles);

    tinygltf::Mesh mesh;
    mesh.name = part.Name;
    mesh.primitives.push_back(primitive);
    model.meshes.push_back(mesh);

    // Groups get their node when their first part arrives, so an empty
    // group leaves no empty node behind.
    auto group = static_cast<std::size_t>(part.Group);
    if (groupNodes[group] < 0) {
      tinygltf::Node node;
      node.name = scene.Groups[group];
      model.nodes.push_back(node);
      groupNodes[group] = static_cast<int>(model.nodes.size() - 1);
      model.nodes[rootIndex].children.push_back(groupNodes[group]);
    }
    tinygltf::Node node;
    node.name = part.Name;
    node.mesh = static_cast<int>(model.meshes.size() - 1);
    model.nodes.push_back(node);
    model.nodes[static_cast<std::size_t>(groupNodes[group])].children.push_back(
        static_cast<int>(model.nodes.size() - 1));
  }

  // glTF forbids a buffer of no bytes.
  if (model.buffers[0].data.empty()) model.buffers.clear();

  tinygltf::Scene gltfScene;
  gltfScene.name = scene.Name;
  gltfScene.nodes.push_back(rootIndex);
  model.scenes.push_back(gltfScene);
  model.defaultScene = 0;

  // Through a stream of our own: tinygltf does not report a binary file it
  // failed to write. The stream form always embeds the buffer.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  tinygltf::TinyGLTF writer;
  const bool binary = form == TGltfForm::Binary;
  if (!file || !writer.WriteGltfSceneToStream(&model, file, /*prettyPrint=*/!binary, binary) || !file.flush()) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace quintrel
