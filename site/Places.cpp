// The built-in place table. Texts are Windows-1250; the UTF-8 spelling is in
// the comment where they differ.
#include "site/Places.h"

namespace quintrel {
namespace {

// clang-format off
constexpr TBuiltInPlace kPlaces[] = {
    {"Gda\xF1sk",          54.3515,   18.6513,  -1,  1, "pomorskie",            true},   // Gdańsk
    {"Gdynia",             54.5189,   18.5319,  -1,  1, "pomorskie",            true},
    {"Warszawa",           52.2298,   21.0118,  -1,  1, "mazowieckie",          true},
    // Szczecin's coordinates were never listed with the others; these are
    // the city centre's.
    {"Szczecin",           53.4285,   14.5528,  -1,  1, "zachodnio-pomorskie",  true},
    {"Krak\xF3w",          50.0833,   19.9167,  -1,  1, "ma\xB3opolskie",       true},   // Kraków, małopolskie
    {"Pozna\xF1",          52.4069,   16.9299,  -1,  1, "wielkopolskie",        true},   // Poznań
    {"Wroc\xB3" "aw",      51.1,      17.0333,  -1,  1, "dolno\x9Cl\xB9skie",   true},   // Wrocław, dolnośląskie
    {"Koszalin",           54.1944,   16.1722,  -1,  1, "zachodnio-pomorskie",  true},
    {"Zielona G\xF3ra",    51.9333,   15.5,     -1,  1, "lubuskie",             true},   // Zielona Góra
    {"Gorz\xF3w Wlkp.",    52.7368,   15.2288,  -1,  1, "lubuskie",             true},   // Gorzów Wlkp.
    {"\xA3\xF3" "d\x9F",   51.75,     19.4667,  -1,  1, "\xB3\xF3" "dzkie",     true},   // Łódź, łódzkie
    {"Londyn",             51.5,      -0.1667,   0,  3, "Anglia",               false},
    {"Berlin",             52.33,     13.3,     -1,  2, "Niemcy",               false},
    {"Pary\xBF",           48.8667,   2.667,    -1,  4, "Francja",              false},  // Paryż
    {"Rzym",               41.8947,   12.4839,  -1,  6, "W\xB3ochy",            false},  // Włochy
    {"Madryt",             40.4165,   -3.7026,  -1,  7, "Hiszpania",            false},
    {"Sydney",             -33.8667,  151.2167, -10, 0, "Australia",            false},
    {"Waszyngton",         38.8833,   -77.0333,  5,  5, "USA",                  false},
    {"Nowy Jork",          40.7167,   -74.0167,  5,  5, "USA",                  false},
    {"Atlanta",            33.733,    -84.383,   5,  5, "USA",                  false},
    {"Denver",             39.733,    -104.983,  7,  5, "USA",                  false},
    {"San Francisco",      37.7667,   -122.4167, 8,  5, "USA",                  false},
};
// clang-format on

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const TBuiltInPlace> BuiltInPlaces() { return kPlaces; }

void FillBuiltInPlaces(TMKList<TBTLLocation>& places) {
  for (const TBuiltInPlace& row : kPlaces) {
    // Each row gets a new heap object, handed to the list by Add.
    auto* place = new TBTLLocation;
    place->latitude = row.Latitude;
    place->longitude = row.Longitude;
    place->timeZone = row.TimeZone;
    // The row's Flag value is copied unchanged into flagImage.
    place->flagImage = row.Flag;
    place->name = row.Name;
    place->region = row.Region;
    // Polish rows get the kPolishList code and the others an empty one. ListedPlaceName relies on
    // this to add the region only to world places.
    place->listCode = row.Polish ? kPolishList : "";
    places.Add(place);
  }
}

}  // namespace quintrel
