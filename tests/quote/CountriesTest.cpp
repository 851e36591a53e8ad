// The customer form's lists: six countries with their provinces, entries in
// the interface language, and the entry each language preselects.
#include <gtest/gtest.h>

#include "quote/Countries.h"
#include "tests/quote/QuoteTestSupport.h"

namespace quintrel {
namespace {

// For each country, in list order, the test checks its code, how many provinces it has, and the
// first and last province. The expected names are written as UTF-8 and passed through FromUtf8
// before comparing.
TEST(Countries, ListsAndProvinceCounts) {
  struct TCase {
    const char* code;
    size_t provinces;
    const char* first;  // UTF-8
    const char* last;
  };
  const TCase cases[] = {
      {"AT", 9, "Burgenland", "Wien"},
      {"DE", 16, "Baden-Württemberg", "Thuringia"},
      {"EN", 45, "Bedfordshire", "West Yorkshire"},
      {"PL", 16, "dolnośląskie", "zachodniopomorskie"},
      {"FR", 21, "Alsace", "Haute-Normandie"},
      {"IE", 4, "Leinster", "Connacht"},
  };
  ASSERT_EQ(Countries().size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_STREQ(Countries()[i].Code, cases[i].code);
    const std::vector<std::string> names = ProvinceNames(static_cast<int>(i));
    ASSERT_EQ(names.size(), cases[i].provinces) << cases[i].code;
    EXPECT_EQ(names.front(), FromUtf8(cases[i].first));
    EXPECT_EQ(names.back(), FromUtf8(cases[i].last));
    // No province name may contain '?'.
    for (const std::string& name : names) EXPECT_EQ(name.find('?'), std::string::npos) << name;
  }
  // An index outside 0..5 gives an empty list, not a failure.
  EXPECT_TRUE(ProvinceNames(-1).empty());
  EXPECT_TRUE(ProvinceNames(6).empty());
  EXPECT_EQ(kPolandIndex, 3);
  EXPECT_EQ(ProvinceNames(kPolandIndex)[4], FromUtf8("łódzkie"));
}

// An entry is the country code, a colon, and the name in the interface language. Before any
// language is set, the Polish entry shows the name as stored.
TEST(Countries, EntriesAreCodeAndTranslatedName) {
  testing::LoadTranslationTables();
  EXPECT_EQ(CountryEntry(Countries()[3]), "PL: Polska");
  testing::ScopedLanguage german("DE");
  EXPECT_EQ(CountryEntry(Countries()[1]), "DE: " + Translate("Niemcy"));
  EXPECT_NE(Translate("Niemcy"), "???");
}

// Only AT, DE, EN, PL and FR preselect a country. IE is in the list at index 5 but gives -1. An
// empty code and lower-case "pl" also give -1, so the match is exact and case-sensitive.
TEST(Countries, LanguagePreselectsItsCountry) {
  struct TCase {
    const char* language;
    int index;
  };
  for (const TCase& c : {TCase{"AT", 0}, TCase{"DE", 1}, TCase{"EN", 2}, TCase{"PL", 3}, TCase{"FR", 4},
                         TCase{"IE", -1}, TCase{"", -1}, TCase{"pl", -1}})
    EXPECT_EQ(CountryIndexOfLanguage(c.language), c.index) << c.language;
}

}  // namespace
}  // namespace quintrel
