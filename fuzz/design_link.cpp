// Fuzz target: any text applied as a design link to a start-up design.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/Messages.h"
#include "document/DesignLink.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (quintrel::SetMessageSink([](const std::string&) {}), true);
  (void)quiet;
  // A fresh design per input keeps every finding reproducible on its own.
  auto document = std::make_unique<quintrel::TDesignDocument>();
  quintrel::ApplyDesignLink(std::string_view(reinterpret_cast<const char*>(data), size), *document);
  const quintrel::TBTLShed& shed = document->Shed();
  if (shed.Width < 2.0 || shed.Width > 9.8) __builtin_trap();
  if (shed.Length < 3.0 || shed.Length > 18.0) __builtin_trap();
  return 0;
}
