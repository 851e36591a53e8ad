// The site texts of the "Time" page: compass words at and around their
// sector limits, the azimuth caption, clock and date texts, and the date
// number of a clock reading read back.
#include <gtest/gtest.h>

#include "core/Text.h"
#include "site/SiteTexts.h"
#include "site/SiteValues.h"

namespace quintrel {
namespace {

TEST(SiteTexts, CompassWords) {
  struct TCase {
    double azimuth;
    const char* word;
  };
  // Diagonal words cover a 45-degree sector such as 22.5 up to 67.5 for NE; round a main point the
  // word carries '~' except within about 1e-5 degrees of it (0.000009 gives N, 0.00002 gives ~N);
  // values outside 0..360 wrap, so 405 is NE and -90 is W.
  const TCase cases[] = {
      {0, "N"},      {0.000009, "N"},  {0.00002, "~N"},    {22.4999, "~N"}, {22.5, "NE"},  {45, "NE"},
      {67.5, "~E"},  {89.999995, "E"}, {90, "E"},          {100, "~E"},     {112.5, "SE"}, {157.5, "~S"},
      {180, "S"},    {202.5, "SW"},    {247.5, "~W"},      {270, "W"},      {292.5, "NW"}, {337.4, "NW"},
      {337.5, "~N"}, {350, "~N"},      {359.999995, "~N"}, {360, "N"},      {370, "~N"},   {405, "NE"},
      {-90, "W"},    {-10, "~N"},
  };
  for (const TCase& c : cases) EXPECT_EQ(CompassWord(c.azimuth), c.word) << c.azimuth;
}

TEST(SiteTexts, AzimuthCaptionCarriesTheDegreeSignAndTheWord) {
  EXPECT_EQ(ToUtf8(AzimuthText(0)), "0\u00B0 [N]");
  EXPECT_EQ(ToUtf8(AzimuthText(45)), "45\u00B0 [NE]");
  EXPECT_EQ(ToUtf8(AzimuthText(90)), "90\u00B0 [E]");
  EXPECT_EQ(ToUtf8(AzimuthText(100)), "100\u00B0 [~E]");
  EXPECT_EQ(ToUtf8(AzimuthText(350)), "350\u00B0 [~N]");
}

TEST(SiteTexts, ClockAndDateOfADateNumber) {
  // 18:30 is added as a day fraction, 1110 / 1440.
  const double evening = DayNumber(2015, 12, 21) + (18 * 60 + 30) / 1440.0;
  EXPECT_EQ(ClockText(evening), "18:30");
  EXPECT_EQ(CalendarDateText(evening), "2015-12-21");
  // 1e12 lies beyond the dates the texts handle and gives empty strings.
  EXPECT_EQ(ClockText(1e12), "");
  EXPECT_EQ(CalendarDateText(1e12), "");
}

TEST(SiteTexts, AClockReadingComesBackAsItsDateNumber) {
  // The readings sit on both sides of day 0 (1899-12-30) and at both ends of the range; each must
  // come back to the second.
  const TLocalTime readings[] = {{2015, 7, 1, 12, 0, 0},     {2015, 12, 21, 18, 30, 0}, {1899, 12, 30, 6, 0, 0},
                                 {1899, 12, 29, 23, 59, 59}, {1700, 3, 1, 0, 0, 1},     {9999, 12, 31, 23, 59, 59}};
  for (const TLocalTime& t : readings) {
    const double value = DateTimeOf(t);
    const auto back = LocalTimeOf(value);
    ASSERT_TRUE(back) << value;
    EXPECT_EQ(back->Year, t.Year);
    EXPECT_EQ(back->Month, t.Month);
    EXPECT_EQ(back->Day, t.Day);
    EXPECT_EQ(back->Hour, t.Hour);
    EXPECT_EQ(back->Minute, t.Minute);
    EXPECT_EQ(back->Second, t.Second);
  }
  EXPECT_EQ(DateTimeOf({2015, 7, 1, 12, 0, 0}), kStartDateTime);
  // A number beyond the range gives no reading.
  EXPECT_FALSE(LocalTimeOf(1e12));
}

}  // namespace
}  // namespace quintrel
