// An account of a stored record as it is read: every field under its name, in
// file order, with the value as the file holds it (before any rounding or
// clamping the reader applies). Nested records and lists open and close
// around their fields. Lets a reader show a file without applying it, and say
// at which field a damaged file stops.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace quintrel {

// A stored value: the number types of the container, a text in Windows-1250,
// or no value (a colour reference whose flag is cleared).
using TStoredValue = std::variant<std::uint8_t, std::uint16_t, std::int32_t, std::uint32_t, double, std::string,
                                  std::nullptr_t>;

class TRecordLog {
 public:
  virtual ~TRecordLog() = default;
  // The field about to be read; `key` is empty for an item of a list.
  virtual void At(std::string_view key) = 0;
  // The field just read.
  virtual void Value(std::string_view key, const TStoredValue& value) = 0;
  // A nested record (`list` false) or list (`list` true) starts or ends.
  virtual void Open(std::string_view key, bool list) = 0;
  virtual void Close() = 0;
};

}  // namespace quintrel
