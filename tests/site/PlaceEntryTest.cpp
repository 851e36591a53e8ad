// The place window's fields without the window: prepared from the site,
// filled from a list row, "[custom]" after a hand edit, acceptance with its
// refusals, and the map page's address.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/Text.h"
#include "site/PlaceEntry.h"

namespace quintrel {
namespace {

// Names are held in the program's encoding, so each is converted to UTF-8 before comparing; with
// no match the test records a failure and falls back to the first place so it can go on.
const TBTLLocation& PlaceNamed(const TMKList<TBTLLocation>& places, const std::string& utf8) {
  for (int i = 0; i < places.Count(); ++i)
    if (ToUtf8(places.Get(i)->name) == utf8) return *places.Get(i);
  ADD_FAILURE() << "no place " << utf8;
  return *places.Get(0);
}

// Each test gets the built-in places, start site values and an empty entry.
class PlaceEntryTest : public ::testing::Test {
 protected:
  void SetUp() override { FillBuiltInPlaces(places); }
  TMKList<TBTLLocation> places;
  TSiteValues site;
  TPlaceEntry entry;
};

TEST_F(PlaceEntryTest, PreparedFromTheSiteWithTheDecimalComma) {
  site.longitude = -0.1667;
  // Only longitude is changed; the other fields come from the start site and are written with a
  // decimal comma.
  entry.Prepare(site);
  EXPECT_EQ(entry.Latitude, "54,3515");
  EXPECT_EQ(entry.Longitude, "-0,1667");
  EXPECT_EQ(entry.Zone, "-1");
  EXPECT_EQ(ToUtf8(entry.Name), "Gda\u0144sk");
  EXPECT_FALSE(entry.NameFromList);
  EXPECT_EQ(CoordinateText(52), "52");
  // The floating error of 0.1 + 0.2 does not reach the text.
  EXPECT_EQ(CoordinateText(0.1 + 0.2), "0,3");
}

TEST_F(PlaceEntryTest, AWorldPlaceIsNamedWithItsCountry) {
  entry.ChooseListed(PlaceNamed(places, "Nowy Jork"));
  // A world place is named by its name, " , " and its region; a Polish place keeps just its name.
  EXPECT_EQ(entry.Name, "Nowy Jork , USA");
  EXPECT_EQ(entry.Zone, "5");
  EXPECT_EQ(entry.Latitude, "40,7167");
  EXPECT_EQ(entry.Longitude, "-74,0167");
  EXPECT_TRUE(entry.NameFromList);
  entry.ChooseListed(PlaceNamed(places, "Krak\u00F3w"));
  EXPECT_EQ(ToUtf8(entry.Name), "Krak\u00F3w");
}

TEST_F(PlaceEntryTest, AHandEditMakesTheNameCustomOnce) {
  entry.Prepare(site);
  entry.CoordinatesEdited();
  EXPECT_EQ(ToUtf8(entry.Name), "Gda\u0144sk");  // not from the list: kept

  // CoordinatesEdited turns the name into "[custom]" only when it came from the list; after that
  // NameFromList is false, so a name typed later stays.
  entry.ChooseListed(PlaceNamed(places, "Berlin"));
  entry.Latitude = "52,4";
  entry.CoordinatesEdited();
  EXPECT_EQ(entry.Name, "[custom]");
  EXPECT_FALSE(entry.NameFromList);
  entry.Name = "Poczdam";
  entry.CoordinatesEdited();
  EXPECT_EQ(entry.Name, "Poczdam");
}

TEST_F(PlaceEntryTest, AcceptanceReadsTheFields) {
  entry.ChooseListed(PlaceNamed(places, "Sydney"));
  std::string message;
  ASSERT_TRUE(entry.Accept(site, message));
  EXPECT_EQ(site.latitude, -33.8667);
  EXPECT_EQ(site.longitude, 151.2167);
  EXPECT_EQ(site.timeZone, -10);
  EXPECT_EQ(site.cityName, "Sydney , Australia");

  struct TCase {
    const char* latitude;
    const char* zone;
    double expectedLatitude;
    int expectedZone;
  };
  // A point or comma, spaces and a plus sign are read; latitude 95 is taken unchecked; a zone that
  // is fractional, not a number, empty or too big for int gives 0 and no refusal.
  for (const TCase& c : {TCase{"51,5", "0", 51.5, 0}, TCase{" 51.25 ", "+2", 51.25, 2}, TCase{"95", "-3", 95, -3},
                         TCase{"-12,5", "1,5", -12.5, 0}, TCase{"10", "abc", 10, 0}, TCase{"10", "", 10, 0},
                         TCase{"10", "99999999999", 10, 0}}) {
    entry.Latitude = c.latitude;
    entry.Zone = c.zone;
    ASSERT_TRUE(entry.Accept(site, message)) << c.latitude;
    EXPECT_EQ(site.latitude, c.expectedLatitude) << c.latitude;
    EXPECT_EQ(site.timeZone, c.expectedZone) << c.zone;
  }
}

TEST_F(PlaceEntryTest, ACoordinateThatIsNoNumberChangesNothing) {
  entry.Prepare(site);
  entry.Name = "Nowhere";
  // Empty text, letters, a second comma, infinity, NaN and overflow are all refused with the same
  // message form, and MapAddress refuses them too.
  for (const char* typed : {"", "abc", "54,3,5", "inf", "nan", "1e999"}) {
    entry.Longitude = typed;
    std::string message;
    EXPECT_FALSE(entry.Accept(site, message)) << typed;
    EXPECT_EQ(message, std::string("'") + typed + "' is not a valid floating point value");
    std::string address;
    EXPECT_FALSE(entry.MapAddress(address, message)) << typed;
  }
  // The site still holds the start values, so a refused Accept writes nothing, not even the name.
  const TSiteValues start;
  EXPECT_EQ(site.longitude, start.longitude);
  EXPECT_EQ(site.cityName, start.cityName);
}

TEST_F(PlaceEntryTest, TheMapPageGetsFourDecimalsWithAPoint) {
  ::unsetenv("QUINTREL_MAP_PAGE");
  // The query rounds to four decimals with a point whatever separator was typed: 54,35151 gives
  // 54.3515, -0.16666 gives -0.1667.
  entry.Latitude = "54,35151";
  entry.Longitude = "-0.16666";
  std::string address, message;
  ASSERT_TRUE(entry.MapAddress(address, message));
  EXPECT_EQ(address, "https://www.openstreetmap.org/?lat=54.3515&lon=-0.1667&zoom=12&layers=M");
  ::setenv("QUINTREL_MAP_PAGE", "https://maps.example/", 1);
  ASSERT_TRUE(entry.MapAddress(address, message));
  EXPECT_EQ(address, "https://maps.example/?lat=54.3515&lon=-0.1667&zoom=12&layers=M");
  ::unsetenv("QUINTREL_MAP_PAGE");
}

}  // namespace
}  // namespace quintrel
