// TEMPORARY: empty generators so the model links while the roof builders and
// the add-on manager are being written. Each owner deletes its block (or the
// whole file, and its line in model/CMakeLists.txt) when the real ones land.
#include "model/Generators.h"

namespace quintrel {

}  // namespace quintrel
