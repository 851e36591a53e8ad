// The stored record of a project file as JSON: the project reader's account
// of each field, turned into nested objects and arrays in file order.
#include "tools/quintrel-tool/ProjectDump.h"

#include <string>
#include <variant>
#include <vector>

#include "core/Text.h"
#include "storage/Project.h"
#include "storage/RecordLog.h"

namespace quintrel {
namespace {

using Json = nlohmann::ordered_json;

class TJsonRecordLog final : public TRecordLog {
 public:
  explicit TJsonRecordLog(Json& root) { open_.push_back(&root); }

  void At(std::string_view) override {}
  void Value(std::string_view key, const TStoredValue& value) override {
    Json converted = std::visit(
        [](const auto& v) -> Json {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::string>)
            return ToUtf8(v);
          else if constexpr (std::is_same_v<T, std::nullptr_t>)
            return nullptr;
          else
            return v;
        },
        value);
    Put(key, std::move(converted));
  }
  void Open(std::string_view key, bool list) override {
    open_.push_back(&Put(key, list ? Json::array() : Json::object()));
  }
  void Close() override {
    if (open_.size() > 1) open_.pop_back();
  }

 private:
  Json& Put(std::string_view key, Json value) {
    Json& into = *open_.back();
    if (into.is_array()) {
      into.push_back(std::move(value));
      return into.back();
    }
    Json& slot = into[std::string(key)];
    slot = std::move(value);
    return slot;
  }

  // The innermost open object or array last; they live inside the root, which
  // only grows at its innermost open level, so the pointers stay valid.
  std::vector<Json*> open_;
};

}  // namespace

bool DumpProject(const std::string& path, nlohmann::ordered_json& out, std::string& error) {
  out = Json::object();
  TJsonRecordLog log(out);
  const TResult read = ReadProjectRecord(path, log);
  if (!read) error = read.Reason().Text();
  return static_cast<bool>(read);
}

}  // namespace quintrel
