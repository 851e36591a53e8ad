// Site values: the start values, day numbers and the date text, and the
// time-of-day slider that never changes the date.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/Text.h"
#include "site/SiteValues.h"

namespace quintrel {
namespace {

TEST(SiteValues, StartAtNoonOnTheFirstOfJuly2015InGdansk) {
  const TSiteValues site;
  EXPECT_EQ(site.dateTime, DayNumber(2015, 7, 1) + 0.5);
  EXPECT_EQ(site.dateText, "2015-07-01 12:00:00");
  EXPECT_EQ(DateTimeText(site.dateTime), site.dateText);
  EXPECT_EQ(site.azimuth, 0);
  EXPECT_EQ(site.latitude, 54.3515);
  EXPECT_EQ(site.longitude, 18.6513);
  EXPECT_EQ(site.timeZone, -1);
  EXPECT_EQ(ToUtf8(site.cityName), "Gda\u0144sk");
  EXPECT_EQ(site.shadow, 0);
}

TEST(SiteValues, DayNumbersCountFromTheEndOf1899) {
  EXPECT_EQ(DayNumber(1899, 12, 30), 0);
  EXPECT_EQ(DayNumber(1900, 1, 1), 2);
  EXPECT_EQ(DayNumber(1900, 3, 1), 61);
  EXPECT_EQ(DayNumber(2000, 3, 1) - DayNumber(2000, 2, 28), 2);  // 2000 was a leap year
  EXPECT_EQ(DayNumber(2100, 3, 1) - DayNumber(2100, 2, 28), 1);
  EXPECT_EQ(DayNumber(2015, 7, 1), 42186);
}

TEST(SiteValues, DateText) {
  struct TCase {
    double dateTime;
    const char* text;
  };
  const TCase cases[] = {
      {0, "1899-12-30 00:00:00"},
      {1.75, "1899-12-31 18:00:00"},
      {42186.5 + 59.0 / 86400, "2015-07-01 12:00:59"},
      {DayNumber(2024, 2, 29) + 0.25, "2024-02-29 06:00:00"},
      // Before the count's start the time is the fraction's size.
      {-1.25, "1899-12-29 06:00:00"},
      // Within half a millisecond of midnight: the next day.
      {1.9999999999, "1900-01-01 00:00:00"},
      {DayNumber(9999, 12, 31) + 0.5, "9999-12-31 12:00:00"},
      {DayNumber(10000, 1, 1), ""},
      {-1e12, ""},
      {std::numeric_limits<double>::quiet_NaN(), ""},
      {std::numeric_limits<double>::infinity(), ""},
  };
  for (const TCase& c : cases) EXPECT_EQ(DateTimeText(c.dateTime), c.text) << c.dateTime;
}

TEST(SiteValues, DateAndTextAreSetTogether) {
  TSiteValues site;
  site.SetDateTime(DayNumber(2016, 12, 24) + 0.75);
  EXPECT_EQ(site.dateText, "2016-12-24 18:00:00");
}

TEST(SiteValues, TheTimeSliderKeepsTheDay) {
  TSiteValues site;
  EXPECT_EQ(site.TimeSliderMinutes(), 720);
  site.ApplyTimeSlider(1439);
  EXPECT_EQ(site.dateText, "2015-07-01 23:59:00");
  site.ApplyTimeSlider(0);
  EXPECT_EQ(site.dateText, "2015-07-01 00:00:00");
  EXPECT_EQ(site.TimeSliderMinutes(), 0);
  // Whole minutes come back to the same slider position.
  for (int minutes : {1, 59, 720, 1000, 1439}) {
    site.ApplyTimeSlider(minutes);
    EXPECT_EQ(site.TimeSliderMinutes(), minutes) << minutes;
  }
}

TEST(SiteValues, SettlingTakesTimeAndDirectionAsTheSlidersShowThem) {
  struct TCase {
    double dayFraction;
    double azimuth;
    const char* time;  // as the settled date text shows it
    double settledAzimuth;
  };
  const TCase cases[] = {
      {0.5, 0, "2015-07-01 12:00:00", 0},               // on a minute: unchanged
      {0.4321987, -12.6, "2015-07-01 10:22:00", 0},     // 10:22:22: the slider's next minute
      {0.6789123, 33.7, "2015-07-01 16:17:00", 33},     // whole degrees
      {0.9999, 359.99, "2015-07-01 23:59:00", 359},
      {0.25, 720, "2015-07-01 06:00:00", 360},          // within the slider's range
      {0.0001, std::nan(""), "2015-07-01 00:01:00", 0},
  };
  for (const TCase& c : cases) {
    TSiteValues site;
    site.SetDateTime(DayNumber(2015, 7, 1) + c.dayFraction);
    site.azimuth = c.azimuth;
    site.SettleOnSliders();
    EXPECT_EQ(site.dateText, c.time) << c.dayFraction;
    EXPECT_EQ(site.azimuth, c.settledAzimuth) << c.azimuth;
    // Settled values stay as they are.
    const TSiteValues settled = site;
    site.SettleOnSliders();
    EXPECT_TRUE(site == settled) << c.dayFraction;
  }
}

}  // namespace
}  // namespace quintrel
