// Data files compiled into the executables (pictures, fonts, translation
// tables, templates), looked up by their resource name.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace quintrel {

struct ResourceEntry {
  const char* name;
  const unsigned char* data;
  std::size_t size;
};

// Defined by the generated resource library linked into every executable.
std::span<const ResourceEntry> EmbeddedResourceTable();

// The bytes of the resource `name`, or nullptr when there is none.
const ResourceEntry* FindResource(std::string_view name);

// The bytes of the resource `name`. Returns false (and leaves `bytes` empty)
// when the resource does not exist; the caller decides what to tell the user.
bool LoadResource(std::string_view name, std::string& bytes);

}  // namespace quintrel
