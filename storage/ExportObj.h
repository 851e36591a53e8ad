// Wavefront OBJ export of the carport's solids, with the material file that
// carries their colours.
#pragma once

#include <string>

#include "storage/ExportScene.h"

namespace quintrel {

// Writes `path` (normally ending in ".obj") and, beside it, the material file
// with the same base name and the extension ".mtl", which the OBJ names.
// Overwrites both. False with the reason in `error` when a file cannot be
// written.
bool WriteObj(const TExportScene& scene, const std::string& path, std::string& error);

// The material file's path for an OBJ path: the extension replaced by ".mtl"
// (appended when there is none).
std::string MtlPathFor(const std::string& objPath);

}  // namespace quintrel
