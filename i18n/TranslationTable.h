// One translation table: lines of "Polish key:translation" in Windows-1250,
// looked up by the exact Polish text.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quintrel {

class TranslationTable {
 public:
  TranslationTable() = default;

  // Reads the table text. Lines end in CR LF (a lone CR or LF also ends a
  // line). The key is the text before the first colon, the translation the
  // text up to the second colon or the end of the line, both with surrounding
  // blanks removed; a line without a colon is a key with an empty translation.
  // Lines whose key is empty are skipped, so an empty text never matches. When
  // a key occurs twice, its first line counts.
  explicit TranslationTable(std::string_view text);

  // The translation of `key` (possibly empty), or nullptr when no line has
  // exactly that key.
  const std::string* Find(std::string_view key) const;

  // The distinct keys in the order of their first line.
  const std::vector<std::string>& Keys() const { return keys_; }

 private:
  std::map<std::string, std::string, std::less<>> translations_;
  std::vector<std::string> keys_;
};

}  // namespace quintrel
