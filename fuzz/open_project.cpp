// Fuzz target: a project file's deciphered content read into a start-up
// design, so that every record reader, count check and the application of a
// read design are reached without the cipher in the way.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "core/Messages.h"
#include "storage/Project.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (quintrel::SetMessageSink([](const std::string&) {}), true);
  (void)quiet;
  // A fresh design per input keeps every finding reproducible on its own.
  auto document = std::make_unique<quintrel::TDesignDocument>();
  const std::span<const std::uint8_t> bytes(data, size);
  if (quintrel::OpenProjectFromContent(bytes, *document)) {
    // What was read must hold what the program keeps.
    const quintrel::TBTLShed& shed = document->Shed();
    if (document->Photos.Count() > quintrel::TBTLPhotoList::kMaxPhotos) __builtin_trap();
    if (shed.Width < 2.0 || shed.Width > 9.8) __builtin_trap();
    if (shed.ModuleCount < 2 || shed.ModuleCount > 8) __builtin_trap();
  }
  return 0;
}
