// The project cipher key, a setting with a built-in default.
#include "storage/ProjectKey.h"

#include "core/Settings.h"

namespace quintrel {

std::string ProjectCipherKey() { return GetSetting("project_key", "VexHunBlomWisterQuayFen"); }

}  // namespace quintrel
