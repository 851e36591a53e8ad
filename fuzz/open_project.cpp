// Fuzz target: a project file's deciphered content read into a start-up
// design, so that every record reader, count check and the application of a
// read design (with its regeneration) are reached without the cipher in the
// way. A refused file changes nothing, so the start-up design is made once
// and kept until a file is applied to it; only then is a fresh one made for
// the next input (project_record reads records without regenerating).
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "core/Messages.h"
#include "storage/Project.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (quintrel::SetMessageSink([](const std::string&) {}), true);
  (void)quiet;
  static std::unique_ptr<quintrel::TDesignDocument> document;
  if (!document) document = std::make_unique<quintrel::TDesignDocument>();
  static const double startWidth = document->Shed().Width;
  static const std::string startType = document->Shed().TypeCode;

  const std::span<const std::uint8_t> bytes(data, size);
  if (quintrel::OpenProjectFromContent(bytes, *document)) {
    // What was read must hold what the program keeps.
    const quintrel::TBTLShed& shed = document->Shed();
    if (document->Photos.Count() > quintrel::TBTLPhotoList::kMaxPhotos) __builtin_trap();
    if (shed.Width < 2.0 || shed.Width > 9.8) __builtin_trap();
    if (shed.ModuleCount < 2 || shed.ModuleCount > 8) __builtin_trap();
    document.reset();
  } else if (document->Shed().Width != startWidth || document->Shed().TypeCode != startType ||
             document->Photos.Count() != 0) {
    __builtin_trap();  // a refused file changed the design
  }
  return 0;
}
