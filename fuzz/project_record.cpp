// Fuzz target: the project record reader alone, as `quintrel-tool project
// dump` and the reasons for a refused file use it. The input is a project
// file's deciphered content (the values behind the inner signature); it is
// written as a real, enciphered project file and read back field by field,
// without applying anything, so no carport is regenerated and a run takes
// microseconds. What reads must dump as valid JSON; what doesn't must say
// why.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/Messages.h"
#include "storage/AppData.h"
#include "storage/Project.h"
#include "storage/ProjectKey.h"
#include "tools/quintrel-tool/ProjectDump.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (quintrel::SetMessageSink([](const std::string&) {}), true);
  (void)quiet;
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("quintrel-fuzz-record-" + std::to_string(getpid()) + ".quintrel"))
          .string();
  {
    quintrel::TAppData file(path);
    file.SetKey(quintrel::ProjectCipherKey());
    if (!file.StartWriting(quintrel::kProjectSignature)) __builtin_trap();
    if (size > 0) file.Exchange(const_cast<std::uint8_t*>(data), static_cast<std::int32_t>(size));
    if (!file.Finish()) __builtin_trap();
  }
  nlohmann::ordered_json record;
  std::string error;
  if (quintrel::DumpProject(path, record, error)) {
    // The tool prints it: every text must be valid UTF-8.
    (void)record.dump();
  } else if (error.empty()) {
    __builtin_trap();
  }
  return 0;
}
