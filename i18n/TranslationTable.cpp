// Parsing and lookup of a translation table.
#include "i18n/TranslationTable.h"

namespace quintrel {
namespace {

// Blanks and control characters, as the table's authors' tools trimmed them.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

TranslationTable::TranslationTable(std::string_view text) {
  while (!text.empty()) {
    size_t end = text.find_first_of("\r\n");
    std::string_view line = text.substr(0, end);
    if (end == std::string_view::npos) {
      text = {};
    } else {
      // CR LF counts as one line break.
      size_t next = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
      text.remove_prefix(next);
    }

    size_t colon = line.find(':');
    std::string_view key = Trim(line.substr(0, colon));
    if (key.empty()) continue;
    std::string_view translation;
    if (colon != std::string_view::npos) {
      std::string_view rest = line.substr(colon + 1);
      translation = Trim(rest.substr(0, rest.find(':')));
    }
    if (translations_.try_emplace(std::string(key), translation).second) keys_.emplace_back(key);
  }
}

const std::string* TranslationTable::Find(std::string_view key) const {
  auto found = translations_.find(key);
  return found != translations_.end() ? &found->second : nullptr;
}

}  // namespace quintrel
