// The sun over Gdańsk at noon and midnight, the polar guard, whole-day wraps
// of the solar time, the date text and the light that follows the sun.
#include <gtest/gtest.h>

#include <cmath>

#include "site/SiteValues.h"
#include "site/Sun.h"

namespace quintrel {
namespace {

// Degrees. SolarPosition takes the longitude before the latitude, the reverse of the order here.
constexpr double kGdanskLatitude = 54.3515;
constexpr double kGdanskLongitude = 18.6513;

// Runs the text overload of SolarPosition with the Gdańsk coordinates. An unparseable date becomes
// a failed expectation naming the text, and value_or then returns a default position, so the test
// goes on instead of throwing bad_optional_access.
TSunPosition Gdansk(const char* dateText, double timeZone = -1) {
  const auto sun = SolarPosition(timeZone, dateText, kGdanskLongitude, kGdanskLatitude);
  EXPECT_TRUE(sun.has_value()) << dateText;
  return sun.value_or(TSunPosition{});
}

// Azimuth counts clockwise from north, as the morning and evening test below confirms. So 184.8°
// is about 5° west of due south, and both values must match within 0.05°.
TEST(Sun, NoonInGdanskStandsJustWestOfSouth) {
  const TSunPosition sun = Gdansk("2015-07-01 12:00:00");
  EXPECT_NEAR(sun.Elevation, 58.7, 0.05);
  EXPECT_NEAR(sun.Azimuth, 184.8, 0.05);
}

TEST(Sun, MidnightInGdanskIsBelowTheHorizon) {
  const TSunPosition sun = Gdansk("2015-07-01 00:00:00");
  EXPECT_NEAR(sun.Elevation, -12.4, 0.05);
  // The third argument is the ambient level carried in. At night SunlightFor returns it unchanged
  // and sets all three back-colour channels to zero.
  const TSunlight light = SunlightFor(sun, 0, 0.45);
  EXPECT_TRUE(light.Night);
  EXPECT_EQ(light.BackColor[0] + light.BackColor[1] + light.BackColor[2], 0);
  EXPECT_EQ(light.Ambient, 0.45);  // kept from the last day frame
}

TEST(Sun, MorningRisesInTheEastAndEveningSetsInTheWest) {
  const TSunPosition morning = Gdansk("2015-07-01 07:00:00");
  const TSunPosition evening = Gdansk("2015-07-01 19:00:00");
  EXPECT_GT(morning.Elevation, 0);
  EXPECT_GT(evening.Elevation, 0);
  EXPECT_GT(morning.Azimuth, 45);
  EXPECT_LT(morning.Azimuth, 135);
  EXPECT_GT(evening.Azimuth, 225);
  EXPECT_LT(evening.Azimuth, 315);
}

// The checks demand bit-identical results for 89.9 and 90 as for 89.8, and for -90 as for -89.8.
// Latitudes at the poles are therefore pulled to ±89.8 before use, while 95 must not give the
// guarded value.
TEST(Sun, LatitudesNextToThePoleAreHeldOffIt) {
  const TLocalTime noon{2015, 7, 1, 12, 0, 0};
  const TSunPosition guarded = SolarPosition(-1, noon, kGdanskLongitude, 89.8);
  for (double latitude : {89.9, 90.0}) {
    const TSunPosition sun = SolarPosition(-1, noon, kGdanskLongitude, latitude);
    EXPECT_EQ(sun.Elevation, guarded.Elevation) << latitude;
    EXPECT_EQ(sun.Azimuth, guarded.Azimuth) << latitude;
  }
  const TSunPosition south = SolarPosition(-1, noon, kGdanskLongitude, -89.8);
  EXPECT_EQ(SolarPosition(-1, noon, kGdanskLongitude, -90).Elevation, south.Elevation);
  // Beyond the pole nothing is guarded: the value is used as it is.
  EXPECT_NE(SolarPosition(-1, noon, kGdanskLongitude, 95).Elevation, guarded.Elevation);
}

// The base uses time zone -1. Time zone 23 is 24 hours more, and longitude plus 360° is one whole
// turn; each of these must land within 1e-6° of the base.
TEST(Sun, AWholeDayOfSolarTimeComesBackToTheSamePlace) {
  const TLocalTime evening{2015, 7, 1, 23, 30, 0};
  const TSunPosition base = SolarPosition(-1, evening, kGdanskLongitude, kGdanskLatitude);
  struct TCase {
    double timeZone;
    double longitude;
  };
  // One more day by the time zone, by the longitude, and far beyond any real
  // longitude, which must still finish.
  for (const TCase c : {TCase{23, kGdanskLongitude}, TCase{-1, kGdanskLongitude + 360},
                        TCase{-1, kGdanskLongitude + 360 * 1000}}) {
    const TSunPosition sun = SolarPosition(c.timeZone, evening, c.longitude, kGdanskLatitude);
    EXPECT_NEAR(sun.Elevation, base.Elevation, 1e-6) << c.timeZone << ' ' << c.longitude;
    EXPECT_NEAR(sun.Azimuth, base.Azimuth, 1e-6) << c.timeZone << ' ' << c.longitude;
  }
  // For a longitude of 1e300 only a finite elevation is required: the call must end, and it must
  // not yield NaN or infinity.
  const TSunPosition far = SolarPosition(-1, evening, 1e300, kGdanskLatitude);
  EXPECT_TRUE(std::isfinite(far.Elevation));
}

// Sweeps every hour of 21 December at a southern, an equatorial and a northern latitude, with zero
// time zone and longitude. Azimuth must stay in [0, 360) and elevation within ±91°.
TEST(Sun, AzimuthStaysWithinAFullTurn) {
  for (int hour = 0; hour < 24; ++hour) {
    const TLocalTime t{2015, 12, 21, hour, 0, 0};
    for (double latitude : {-60.0, 0.0, 54.0}) {
      const TSunPosition sun = SolarPosition(0, t, 0, latitude);
      EXPECT_GE(sun.Azimuth, 0) << hour << ' ' << latitude;
      EXPECT_LT(sun.Azimuth, 360) << hour << ' ' << latitude;
      EXPECT_GE(sun.Elevation, -91) << hour << ' ' << latitude;
      EXPECT_LE(sun.Elevation, 91) << hour << ' ' << latitude;
    }
  }
}

// Only the exact form "YYYY-MM-DD hh:mm:ss" is accepted: fixed-width digits, one space, nothing
// trailing, years 0001 to 9999 and real calendar days. So 2016-02-29 passes, while 2015-02-29 and
// 1900-02-29 fail because those years are not leap years, 1900 by the century rule.
TEST(Sun, DateText) {
  struct TCase {
    const char* text;
    bool valid;
  };
  const TCase cases[] = {
      {"2015-07-01 12:00:00", true},  {"2016-02-29 23:59:59", true},  {"0001-01-01 00:00:00", true},
      {"9999-12-31 23:59:59", true},  {"2015-02-29 12:00:00", false}, {"1900-02-29 12:00:00", false},
      {"2015-13-01 12:00:00", false}, {"2015-00-10 12:00:00", false}, {"2015-07-00 12:00:00", false},
      {"2015-07-01 24:00:00", false}, {"2015-07-01 12:60:00", false}, {"2015-07-01 12:00:60", false},
      {"0000-07-01 12:00:00", false}, {"2015-07-01T12:00:00", false}, {"2015-7-1 12:00:00", false},
      {"2015-07-01 12:00", false},    {"2015-07-01 12:00:00 ", false}, {"", false},
      {"2015-07-01 1a:00:00", false}, {"-015-07-01 12:00:00", false},
  };
  for (const TCase& c : cases) EXPECT_EQ(ParseDateText(c.text).has_value(), c.valid) << c.text;

  const auto t = ParseDateText("2016-02-29 23:58:07");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Year, 2016);
  EXPECT_EQ(t->Month, 2);
  EXPECT_EQ(t->Day, 29);
  EXPECT_EQ(t->Hour, 23);
  EXPECT_EQ(t->Minute, 58);
  EXPECT_EQ(t->Second, 7);
  // The text overload returns an empty optional when the date cannot be parsed, and that tests
  // false.
  EXPECT_FALSE(SolarPosition(-1, "yesterday", kGdanskLongitude, kGdanskLatitude));
}

// DateTimeText must always give text that ParseDateText accepts. This holds from the first day
// number to the last moment of the last day, so any date the site shows can be read back.
TEST(Sun, EveryDateTheSiteCanShowIsReadBack) {
  for (double day : {kFirstDayNumber, DayNumber(1899, 12, 30), kStartDateTime, kLastDayNumber + 0.9999})
    EXPECT_TRUE(ParseDateText(DateTimeText(day))) << DateTimeText(day);
}

TEST(Sunlight, AmbientRisesWithTheSunAndSettlesAbove30Degrees) {
  struct TCase {
    double elevation;
    double ambient;
  };
  // Up to 30° the ambient rises linearly from 0.2 by 0.7/30 per degree, reaching 0.9 at 30°; above
  // 30° it is 0.7. At 20° that is 0.2 + 14/30 ≈ 0.667, which DaylightAmbient must also give. By
  // day the 0.1 passed in plays no part.
  for (const TCase c : {TCase{0.5, 0.2 + 0.5 * 0.7 / 30}, TCase{20, 0.2 + 20 * 0.7 / 30}, TCase{30, 0.9},
                        TCase{31, 0.7}, TCase{89, 0.7}}) {
    // The braces of TSunPosition take the azimuth first, then the elevation.
    const TSunlight light = SunlightFor({180, c.elevation}, 0, 0.1);
    EXPECT_FALSE(light.Night) << c.elevation;
    EXPECT_NEAR(light.Ambient, c.ambient, 1e-12) << c.elevation;
    EXPECT_EQ(light.BackColor[0], 255);
  }
  EXPECT_NEAR(DaylightAmbient(20), 0.667, 0.001);
  // On the horizon it is night.
  EXPECT_TRUE(SunlightFor({180, 0}, 0, 0.1).Night);
}

TEST(Sunlight, TheSunPointFollowsTheSunAndTheSiteAzimuth) {
  const TSunPosition sun{184.8, 58.7};
  const TSunlight straight = SunlightFor(sun, 0, kStartAmbientLevel);
  // The sun point lies kSunDistance from the origin, at a height of kSunDistance times the sine of
  // the elevation.
  EXPECT_NEAR(Length(straight.SunPoint), kSunDistance, 1e-9);
  EXPECT_NEAR(straight.SunPoint.y, kSunDistance * std::sin(DegToRad(58.7)), 1e-9);

  // Turning the site by a quarter turn turns the sun point a quarter turn
  // about the vertical axis and keeps its height.
  const TSunlight turned = SunlightFor(sun, 90, kStartAmbientLevel);
  // A site azimuth of 90° maps (x, y, z) to (z, y, -x): the height stays the same and the point
  // turns a quarter turn about the vertical.
  EXPECT_NEAR(turned.SunPoint.y, straight.SunPoint.y, 1e-9);
  EXPECT_NEAR(turned.SunPoint.x, straight.SunPoint.z, 1e-6);
  EXPECT_NEAR(turned.SunPoint.z, -straight.SunPoint.x, 1e-6);
}

// When the text cannot be parsed, the day number from SetDateTime decides, giving midnight and
// -12.4°. When that number is NaN as well, the result must equal the default site's exactly.
TEST(Sunlight, ASiteWithADamagedDateTextFallsBackToItsDateNumber) {
  TSiteValues site;
  const TSunlight noon = SiteSunlight(site, kStartAmbientLevel);
  EXPECT_NEAR(noon.Sun.Elevation, 58.7, 0.05);

  site.SetDateTime(DayNumber(2015, 7, 1));  // midnight
  site.dateText = "01.07.2015";
  EXPECT_NEAR(SiteSunlight(site, kStartAmbientLevel).Sun.Elevation, -12.4, 0.1);

  site.dateTime = std::nan("");
  EXPECT_EQ(SiteSunlight(site, kStartAmbientLevel).Sun.Elevation, noon.Sun.Elevation);
}

}  // namespace
}  // namespace quintrel
