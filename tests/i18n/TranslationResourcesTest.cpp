// The shipped tables "LANGEN", "LANGDE", "LANGFR": their byte form, their keys
// (data/table-keys.txt, in table order) and which translations are empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "core/Resources.h"
#include "core/Text.h"
#include "i18n/TranslationTable.h"

namespace quintrel {
namespace {

struct TableCase {
  const char* resource;
  // Keys that are present in the table but whose translation is empty.
  std::vector<const char*> emptyKeys;  // lines with an empty translation
  std::vector<const char*> absentKeys;  // keys of the list that this table lacks
};

// Each shipped table, with the keys its translation is allowed to leave empty and the keys it is
// allowed to lack.
const TableCase kCases[] = {
    {"LANGEN", {"Roof under side color", "KliknijKolor1", "KliknijKolor2", "wiz2"}, {}},
    {"LANGDE", {"Roof under side color"}, {}},
    {"LANGFR", {"wiz2"}, {"Roof under side color"}},
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const TableCase& table, std::ostream* out) { *out << table.resource; }

// Returns the resource's bytes, or an empty string after recording a failed expectation.
std::string Resource(const char* name) {
  std::string bytes;
  EXPECT_TRUE(LoadResource(name, bytes)) << name;
  return bytes;
}

// The expected keys, converted to Windows-1250.
std::vector<std::string> ListedKeys() {
  // QUINTREL_TEST_DATA is a path prefix joined by string-literal concatenation. Blank lines of the
  // list are skipped.
  std::ifstream file(QUINTREL_TEST_DATA "/table-keys.txt");
  EXPECT_TRUE(file) << "cannot read table-keys.txt";
  std::vector<std::string> keys;
  std::string line;
  while (std::getline(file, line))
    if (!line.empty()) keys.push_back(FromUtf8(line));
  return keys;
}

// Splits only at CR LF. A trailing CR LF adds no empty last line, because start then equals size;
// for example "a\r\nb\r\n" gives {"a", "b"}. A lone CR or LF stays inside its line.
std::vector<std::string> SplitCrLfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Bytes a table may hold beyond printable ASCII: the letters and the degree
// sign that every part of the program converts and draws.
const std::set<unsigned char>& AllowedHighBytes() {
  // Built once. The UTF-8 letters are converted to Windows-1250, and each resulting byte becomes
  // an allowed value of 0x80 or above.
  static const std::set<unsigned char> bytes = [] {
    std::string text = FromUtf8(
        "°ąćęłńóśźżĄĆĘŁŃÓŚŹŻäöüßÄÖÜáčďéěíĺľňŕřšťúůýžÁČĎÉĚÍĹĽŇŔŘŠŤÚŮÝŽâçëîôÂÇËÎÔ");
    return std::set<unsigned char>(text.begin(), text.end());
  }();
  return bytes;
}

class TranslationResource : public testing::TestWithParam<TableCase> {};

TEST_P(TranslationResource, EveryLineIsKeyColonTranslationInWindows1250WithCrLf) {
  const std::string bytes = Resource(GetParam().resource);
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << "the last line ends in CR LF";
  for (const std::string& line : SplitCrLfLines(bytes)) {
    SCOPED_TRACE(ToUtf8(line));
    ASSERT_FALSE(line.empty());
    // Exactly one colon, because the parser ends the translation at a second colon and would drop
    // the rest.
    ASSERT_EQ(std::count(line.begin(), line.end(), ':'), 1) << "exactly one colon";
    std::string key = line.substr(0, line.find(':'));
    std::string translation = line.substr(line.find(':') + 1);
    EXPECT_FALSE(key.empty());
    EXPECT_NE(key.front(), ' ');
    EXPECT_NE(key.back(), ' ');
    if (!translation.empty()) {
      EXPECT_NE(translation.front(), ' ');
      EXPECT_NE(translation.back(), ' ');
    }
    for (unsigned char byte : line) {
      // Together with the CR LF split, this also catches any stray single CR or LF.
      EXPECT_GE(byte, 0x20) << "control byte";
      EXPECT_NE(byte, 0x7F);
      if (byte >= 0x80) {
        EXPECT_TRUE(AllowedHighBytes().count(byte)) << "byte " << int(byte);
      }
    }
  }
}

TEST_P(TranslationResource, HoldsTheListedKeysOnceInListOrder) {
  const std::string bytes = Resource(GetParam().resource);
  std::vector<std::string> expected = ListedKeys();
  // Keys this table is allowed to lack are removed from the expected order.
  for (const char* absent : GetParam().absentKeys) std::erase(expected, std::string(absent));
  TranslationTable table(bytes);
  EXPECT_EQ(table.Keys(), expected);
  // The table keeps only the first line of a repeated key, so a duplicate shows up as more lines
  // than keys.
  EXPECT_EQ(SplitCrLfLines(bytes).size(), table.Keys().size()) << "a key occurs twice";
}

TEST_P(TranslationResource, OnlyTheKnownEntriesAreEmpty) {
  TranslationTable table(Resource(GetParam().resource));
  std::set<std::string> expectedEmpty(GetParam().emptyKeys.begin(), GetParam().emptyKeys.end());
  std::set<std::string> empty;
  for (const std::string& key : table.Keys())
    if (table.Find(key)->empty()) empty.insert(key);
  EXPECT_EQ(empty, expectedEmpty);
}

TEST_P(TranslationResource, FileFiltersKeepTheirPattern) {
  TranslationTable table(Resource(GetParam().resource));
  // The keys are Windows-1250 like the tables. A translation must keep the filter pattern after a
  // single '|' and have a description before it.
  const std::pair<std::string, std::string> filters[] = {{FromUtf8("Zdjęcia JPG|*.jpg"), "|*.jpg"},
                                                         {"Pliki wiat 3D|*.3dq", "|*.3dq"}};
  for (const auto& [key, pattern] : filters) {
    const std::string* translation = table.Find(key);
    ASSERT_NE(translation, nullptr) << key;
    ASSERT_GT(translation->size(), pattern.size());
    EXPECT_TRUE(translation->ends_with(pattern)) << *translation;
    EXPECT_EQ(std::count(translation->begin(), translation->end(), '|'), 1) << *translation;
  }
}

// Each instance is named after its resource instead of a numeric index.
INSTANTIATE_TEST_SUITE_P(Tables, TranslationResource, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TableCase>& info) { return std::string(info.param.resource); });

}  // namespace
}  // namespace quintrel
