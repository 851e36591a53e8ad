// glTF 2.0 export of the carport's solids, as a JSON file with the buffer
// embedded (".gltf") or as one binary file (".glb").
#pragma once

#include <string>

#include "storage/ExportScene.h"

namespace quintrel {

enum class TGltfForm { Text, Binary };

// Writes the scene to `path`, overwriting it: one node and one mesh per
// solid under one node per group, materials with the colours as base colour
// factors and blending for translucent ones. False with the reason in
// `error` when the file cannot be written.
bool WriteGltf(const TExportScene& scene, const std::string& path, TGltfForm form, std::string& error);

}  // namespace quintrel
