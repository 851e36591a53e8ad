// The table format: keys and translations split at colons and trimmed, line
// breaks, lines without a colon, empty lines, repeated keys.
#include <gtest/gtest.h>

#include "i18n/TranslationTable.h"

namespace quintrel {
namespace {

TEST(TranslationTable, SplitsAtTheFirstColonAndTrimsBothParts) {
  // Spaces around the key and around the translation are trimmed, as is the CR LF.
  TranslationTable table("  Obecna wersja to : Current version is \r\n");
  ASSERT_NE(table.Find("Obecna wersja to"), nullptr);
  EXPECT_EQ(*table.Find("Obecna wersja to"), "Current version is");
}

TEST(TranslationTable, TranslationEndsAtTheSecondColon) {
  // The second colon ends the translation, so "c" is dropped.
  TranslationTable table("a:b:c\r\n");
  ASSERT_NE(table.Find("a"), nullptr);
  EXPECT_EQ(*table.Find("a"), "b");
}

TEST(TranslationTable, LineWithoutColonIsAKeyWithAnEmptyTranslation) {
  // A line without a colon gives the same empty translation as a key followed by a colon.
  TranslationTable table("wiz2\r\nKliknijKolor1:\r\n");
  ASSERT_NE(table.Find("wiz2"), nullptr);
  EXPECT_EQ(*table.Find("wiz2"), "");
  ASSERT_NE(table.Find("KliknijKolor1"), nullptr);
  EXPECT_EQ(*table.Find("KliknijKolor1"), "");
}

TEST(TranslationTable, KeysMatchExactly) {
  // Lookup is not case-folded and the query is not trimmed or normalised.
  TranslationTable table("Kolor rur:Downpipe colour\r\n");
  EXPECT_EQ(table.Find("kolor rur"), nullptr);
  EXPECT_EQ(table.Find("Kolor  rur"), nullptr);
  EXPECT_EQ(table.Find("Kolor rur "), nullptr);
  EXPECT_NE(table.Find("Kolor rur"), nullptr);
}

TEST(TranslationTable, EmptyLinesAndEmptyKeysNeverMatch) {
  // Blank lines, lines of only spaces and a line with an empty key such as ":orphan" add no key.
  TranslationTable table("\r\n   \r\n:orphan\r\nDach:Roof\r\n");
  EXPECT_EQ(table.Find(""), nullptr);
  EXPECT_EQ(table.Keys(), std::vector<std::string>{"Dach"});
}

TEST(TranslationTable, FirstLineOfARepeatedKeyWins) {
  // Later lines with an existing key are ignored, and Keys lists each key once in first-seen
  // order.
  TranslationTable table("Dach:Roof\r\nDach:Top\r\nTło:Background\r\n");
  EXPECT_EQ(*table.Find("Dach"), "Roof");
  EXPECT_EQ(table.Keys(), (std::vector<std::string>{"Dach", "Tło"}));
}

TEST(TranslationTable, AcceptsEveryLineBreakAndAMissingLastOne) {
  // CR LF, a lone LF and a lone CR each end a line, and the last line may end without any break.
  TranslationTable table("a:1\r\nb:2\nc:3\rd:4");
  EXPECT_EQ(table.Keys(), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(*table.Find("d"), "4");
}

TEST(TranslationTable, EmptyTextGivesAnEmptyTable) {
  TranslationTable table("");
  EXPECT_TRUE(table.Keys().empty());
  EXPECT_EQ(table.Find("Dach"), nullptr);
}

}  // namespace
}  // namespace quintrel
