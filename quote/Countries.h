// The country and province lists of the customer form: six countries, each
// with its provinces (states, counties, regions), in the order the form
// offers them.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quintrel {

struct TCountry {
  const char* Code;  // "AT", "DE", "EN", "PL", "FR", "IE"
  const char* Name;  // the Polish name, the translation key (UTF-8 here)
  std::span<const char* const> Provinces;  // UTF-8 here; never translated
};

// The six countries, in list order.
std::span<const TCountry> Countries();

// The entry the country list shows (Windows-1250): the code, ": " and the
// translated name, e.g. "PL: Polska".
std::string CountryEntry(const TCountry& country);

// The province names of country `index` (Windows-1250), in list order;
// empty outside the list.
std::vector<std::string> ProvinceNames(int index);

// The country whose entry a language selects: "AT" 0, "DE" 1, "EN" 2,
// "PL" 3, "FR" 4; -1 for any other code, also for none set yet.
int CountryIndexOfLanguage(std::string_view languageCode);

// The list index of the Polish provinces, which the province list holds
// before any country is chosen.
inline constexpr int kPolandIndex = 3;

}  // namespace quintrel
