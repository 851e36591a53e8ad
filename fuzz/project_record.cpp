// Fuzz target: the project record reader alone, as `quintrel-tool project
// dump` and the reasons for a refused file use it, on a file's deciphered
// content (the values behind the inner signature). Nothing is applied, so no
// carport is regenerated and a run takes microseconds. The account the
// reader gives must be well formed: records and lists close as they open,
// and every text has a UTF-8 form a JSON dump takes; a record that does not
// read must say why.
#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "core/Text.h"
#include "storage/Project.h"
#include "storage/RecordLog.h"

namespace {

class TCheckingLog final : public quintrel::TRecordLog {
 public:
  void At(std::string_view) override {}
  void Value(std::string_view key, const quintrel::TStoredValue& value) override {
    if (const auto* text = std::get_if<std::string>(&value)) {
      // Throws (and so fails the run) on a text without a valid UTF-8 form.
      (void)nlohmann::json(quintrel::ToUtf8(*text)).dump();
    }
    ++values_;
  }
  void Open(std::string_view, bool) override { ++depth_; }
  void Close() override {
    if (depth_ == 0) __builtin_trap();
    --depth_;
  }
  int Depth() const { return depth_; }

 private:
  int depth_ = 0;
  long values_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TCheckingLog log;
  const quintrel::TResult read = quintrel::ReadProjectRecord(std::span<const std::uint8_t>(data, size), log);
  if (read) {
    if (log.Depth() != 0) __builtin_trap();
  } else if (read.Reason().Text().empty()) {
    __builtin_trap();
  }
  return 0;
}
