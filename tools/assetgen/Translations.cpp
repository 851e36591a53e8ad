// The shipped translation tables as the generator reads them: Windows-1250
// lines "Polish text:translation", the first line of a key counting.
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/Text.h"
#include "tools/assetgen/Generator.h"

namespace quintrel::assetgen {
namespace {

// Only spaces are trimmed, not tabs. An empty or all-space input gives an empty string; for
// example, "  Dach  " becomes "Dach".
std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

// A missing file for EN, DE or FR throws. Each line splits at its first colon: the key is the text
// before it, and the translation runs to the next colon. Both are trimmed and converted with
// ToUtf8.
Translations::Translations(const std::string& folder) {
  for (const char* language : {"EN", "DE", "FR"}) {
    const std::string path = folder + "/LANG" + language + ".txt";
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::stringstream buffer;
    buffer << file.rdbuf();
    auto& table = tables_[language];
    std::string line;
    std::istringstream lines(buffer.str());
    while (std::getline(lines, line)) {
      // Drops a trailing carriage return so that lines ending in CRLF give the same keys.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const auto colon = line.find(':');
      const std::string key = Trim(std::string_view(line).substr(0, colon));
      // A line with no colon keeps its whole trimmed text as the key, with an empty translation.
      if (key.empty()) continue;
      std::string translation;
      if (colon != std::string::npos) {
        const std::string_view rest = std::string_view(line).substr(colon + 1);
        translation = Trim(rest.substr(0, rest.find(':')));
      }
      // emplace leaves an existing key untouched, so the first line of a duplicated key wins.
      table.emplace(ToUtf8(key), ToUtf8(translation));
    }
  }
}

std::string Translations::Text(std::string_view polish, std::string_view language) const {
  if (language == "PL") return std::string(polish);
  const auto table = tables_.find(language);
  if (table == tables_.end()) throw std::runtime_error("no table for " + std::string(language));
  const auto entry = table->second.find(polish);
  // An empty translation counts as missing, so a key-only line throws here.
  if (entry == table->second.end() || entry->second.empty())
    throw std::runtime_error("the " + std::string(language) + " table has no translation of \"" +
                             std::string(polish) + "\"");
  return entry->second;
}

}  // namespace quintrel::assetgen
