// Fuzz target: the number parser and the other text routines on any bytes.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  quintrel::ParseNumber(text, 0);
  quintrel::Field(text, ':', 2);
  quintrel::ReplaceAll(text, "ab", "xyz");
  std::string utf8 = quintrel::ToUtf8(text);
  quintrel::FromUtf8(text);
  // Every byte has a UTF-8 form and the way back restores all defined bytes.
  if (quintrel::FromUtf8(utf8).size() != size) __builtin_trap();
  return 0;
}
