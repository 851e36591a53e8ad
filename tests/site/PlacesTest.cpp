// The built-in places: 22 of them in list order, the Polish ones first with
// the list code "AU", names and regions exactly as the place window shows.
#include <gtest/gtest.h>

#include <string>

#include "core/Text.h"
#include "site/Places.h"

namespace quintrel {
namespace {

TEST(Places, TwentyTwoInListOrderWithTheirRegions) {
  // Names and regions are compared in UTF-8 after conversion from the stored encoding.
  const char* names[] = {"Gdańsk",   "Gdynia",     "Warszawa",  "Szczecin",     "Kraków",   "Poznań",
                         "Wrocław",  "Koszalin",   "Zielona Góra", "Gorzów Wlkp.", "Łódź",   "Londyn",
                         "Berlin",   "Paryż",      "Rzym",      "Madryt",       "Sydney",   "Waszyngton",
                         "Nowy Jork", "Atlanta",   "Denver",    "San Francisco"};
  const char* regions[] = {"pomorskie", "pomorskie",     "mazowieckie", "zachodnio-pomorskie",
                           "małopolskie", "wielkopolskie", "dolnośląskie", "zachodnio-pomorskie",
                           "lubuskie",  "lubuskie",      "łódzkie",     "Anglia",
                           "Niemcy",    "Francja",       "Włochy",      "Hiszpania",
                           "Australia", "USA",           "USA",         "USA",
                           "USA",       "USA"};
  TMKList<TBTLLocation> places;
  FillBuiltInPlaces(places);
  ASSERT_EQ(places.Count(), 22);
  // FillBuiltInPlaces and BuiltInPlaces must agree on the count.
  ASSERT_EQ(BuiltInPlaces().size(), 22u);
  for (int i = 0; i < 22; ++i) {
    const TBTLLocation& place = *places.Get(i);
    EXPECT_EQ(ToUtf8(place.name), names[i]) << i;
    EXPECT_EQ(ToUtf8(place.region), regions[i]) << i;
    // The first 11 places, the Polish towns, share list code "AU", zone -1 and flag 1; the rest
    // have an empty code.
    EXPECT_EQ(place.listCode, i < 11 ? "AU" : "") << i;
    if (i < 11) {
      EXPECT_EQ(place.timeZone, -1) << i;
      EXPECT_EQ(place.flagImage, 1) << i;
    }
  }
}

TEST(Places, CoordinatesZonesAndFlags) {
  struct TCase {
    int index;
    double latitude;
    double longitude;
    int zone;
    int flag;
  };
  // In these zones hours west of Greenwich count as positive: London 0, the Polish towns -1,
  // Sydney -10, New York 5, San Francisco 8.
  const TCase cases[] = {
      {0, 54.3515, 18.6513, -1, 1},    {6, 51.1, 17.0333, -1, 1},       {11, 51.5, -0.1667, 0, 3},
      {12, 52.33, 13.3, -1, 2},        {13, 48.8667, 2.667, -1, 4},     {14, 41.8947, 12.4839, -1, 6},
      {15, 40.4165, -3.7026, -1, 7},   {16, -33.8667, 151.2167, -10, 0}, {18, 40.7167, -74.0167, 5, 5},
      {20, 39.733, -104.983, 7, 5},    {21, 37.7667, -122.4167, 8, 5},
  };
  TMKList<TBTLLocation> places;
  FillBuiltInPlaces(places);
  for (const TCase& c : cases) {
    const TBTLLocation& place = *places.Get(c.index);
    // Coordinates are compared exactly, so the table must hold these very doubles.
    EXPECT_EQ(place.latitude, c.latitude) << c.index;
    EXPECT_EQ(place.longitude, c.longitude) << c.index;
    EXPECT_EQ(place.timeZone, c.zone) << c.index;
    EXPECT_EQ(place.flagImage, c.flag) << c.index;
  }
  // Szczecin lies on the Oder, west of the other Pomeranian towns.
  const TBTLLocation& szczecin = *places.Get(3);
  // Szczecin alone is checked to within 0.05 degrees, not exactly.
  EXPECT_NEAR(szczecin.latitude, 53.43, 0.05);
  EXPECT_NEAR(szczecin.longitude, 14.55, 0.05);
}

}  // namespace
}  // namespace quintrel
