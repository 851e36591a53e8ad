// The lists are written here in UTF-8 for legibility and handed out in the
// program's Windows-1250.
#include "quote/Countries.h"

#include <array>
#include <string>

#include "core/Text.h"
#include "i18n/Localisation.h"

namespace quintrel {
namespace {

// The names are kept as UTF-8 literals; ProvinceNames converts them on each call.
constexpr const char* kAustria[] = {"Burgenland", "Kärnten", "Niederösterreich", "Oberösterreich", "Salzburg",
                                    "Steiermark", "Tirol", "Vorarlberg", "Wien"};

constexpr const char* kGermany[] = {"Baden-Württemberg", "Bavaria", "Berlin", "Brandenburg",
                                    "Bremen", "Hamburg", "Hesse", "Mecklenburg-Vorpommern",
                                    "Lower Saxony", "North Rhine-Westphalia", "Rhineland-Palatinate", "Saarland",
                                    "Saxony", "Saxony-Anhalt", "Schleswig-Holstein", "Thuringia"};

constexpr const char* kEngland[] = {
    "Bedfordshire",   "Berkshire",      "Buckinghamshire", "Cambridgeshire",   "Cheshire",       "Cornwall",
    "Cumbria",        "Derbyshire",     "Devon",           "Dorset",           "Durham",         "East Riding",
    "East Sussex",    "East Yorkshire", "Essex",           "Gloucestershire",  "Greater London", "Hampshire",
    "Hertfordshire",  "Huntingdonshire", "Kent",           "Lancashire",       "Leicestershire", "Lincolnshire",
    "Merseyside",     "Middlesex",      "Norfolk",         "Northamptonshire", "Northumberland", "Nottinghamshire",
    "Oxfordshire",    "Rutland",        "Shropshire",      "Somerset",         "South Yorkshire", "Staffordshire",
    "Suffolk",        "Surrey",         "Tyne and Wear",   "Warwickshire",     "Westmorland",    "Wiltshire",
    "Worcestershire", "West Sussex",    "West Yorkshire"};

constexpr const char* kPoland[] = {"dolnośląskie",  "kujawsko-pomorskie", "lubelskie",      "lubuskie",
                                   "łódzkie",       "małopolskie",        "mazowieckie",    "opolskie",
                                   "podkarpackie",  "podlaskie",          "pomorskie",      "śląskie",
                                   "świętokrzyskie", "warmińsko-mazurskie", "wielkopolskie", "zachodniopomorskie"};

constexpr const char* kFrance[] = {"Alsace",        "Aquitaine",         "Auvergne",
                                   "Bretagne",      "Bourgogne",         "Centre",
                                   "Champagne-Ardenne", "Franche-Comté", "Île-de-France",
                                   "Languedoc-Roussillon", "Limousin",   "Lorraine",
                                   "Basse-Normandie", "Midi-Pyrénées",   "Nord-Pas-de-Calais",
                                   "Pays de la Loire", "Picardie",       "Poitou-Charentes",
                                   "Provence-Alpes-Côte d'Azur", "Rhône-Alpes", "Haute-Normandie"};

constexpr const char* kIreland[] = {"Leinster", "Ulster", "Munster", "Connacht"};

// The positions are the list indices the form works with. kPolandIndex in the header must stay
// equal to the position of "PL". CountryIndexOfLanguage's loop bound assumes Ireland is the sixth
// and last entry. Reordering, inserting or removing entries means updating both.
constexpr std::array<TCountry, 6> kCountries = {{
    {"AT", "Austria", kAustria},
    {"DE", "Niemcy", kGermany},
    {"EN", "Anglia", kEngland},
    {"PL", "Polska", kPoland},
    {"FR", "Francja", kFrance},
    {"IE", "Irlandia", kIreland},
}};

}  // namespace

// The span views a namespace-level constant array, so it stays valid for the whole run.
std::span<const TCountry> Countries() { return kCountries; }

// The code is shown as it stands. Only the name is converted from UTF-8 and then translated.
std::string CountryEntry(const TCountry& country) {
  return std::string(country.Code) + ": " + Translate(FromUtf8(country.Name));
}

// An index outside the list, negative or too large, returns an empty vector instead of reading
// past the array.
std::vector<std::string> ProvinceNames(int index) {
  std::vector<std::string> names;
  if (index < 0 || index >= static_cast<int>(kCountries.size())) return names;
  for (const char* name : kCountries[index].Provinces) names.push_back(FromUtf8(name));
  return names;
}

// The comparison is exact and case-sensitive, and an empty code matches no entry. The bound 5
// holds only while Ireland stays in the last position.
int CountryIndexOfLanguage(std::string_view languageCode) {
  // Every entry but Ireland's answers to its code.
  for (int i = 0; i < 5; ++i)
    if (languageCode == kCountries[i].Code) return i;
  return -1;
}

}  // namespace quintrel
