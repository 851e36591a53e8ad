// Lookup in the table of embedded resources.
#include "core/Resources.h"

namespace quintrel {

const ResourceEntry* FindResource(std::string_view name) {
  for (const ResourceEntry& entry : EmbeddedResourceTable())
    if (entry.data != nullptr && name == entry.name) return &entry;
  return nullptr;
}

bool LoadResource(std::string_view name, std::string& bytes) {
  bytes.clear();
  const ResourceEntry* entry = FindResource(name);
  if (entry == nullptr) return false;
  // The bytes are copied, so the caller's string outlives nothing.
  bytes.assign(reinterpret_cast<const char*>(entry->data), entry->size);
  return true;
}

}  // namespace quintrel
