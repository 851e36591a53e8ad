// The stored record of a project file as it stands in the file: every field
// the file's version has, in file order, without applying any of it.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace quintrel {

// Reads `path` with the project key. False, with the reason in `error`
// (UTF-8, one line), for a missing file, a wrong signature, a file the key
// does not decipher, a version outside the readable range, or a record that
// is damaged or cut short.
bool DumpProject(const std::string& path, nlohmann::ordered_json& out, std::string& error);

}  // namespace quintrel
