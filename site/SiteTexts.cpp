// Compass words, azimuth, clock and date texts of the site values.
#include "site/SiteTexts.h"

#include <cmath>
#include <cstdio>

#include "site/SiteValues.h"

namespace quintrel {

std::string CompassWord(double azimuth) {
  // std::fmod keeps the sign, so -90 stays -90 here and becomes 270 ("W") on the next line.
  double a = std::fmod(azimuth, 360.0);
  if (a < 0) a += 360.0;
  static const struct {
    double Degrees;
    const char* Word;
  } kDirections[] = {{0, "N"}, {90, "E"}, {180, "S"}, {270, "W"}};
  for (const auto& d : kDirections)
    if (std::fabs(a - d.Degrees) < 0.00001) return d.Word;
  static const char* const kSectors[] = {"~N", "NE", "~E", "SE", "~S", "SW", "~W", "NW", "~N"};
  // Sector 0 covers below 22.5. After that each 45 degrees adds one: 100 gives (100 - 22.5) / 45 =
  // 1.72, which becomes 1, plus 1 is 2, "~E". 350 gives 8, the second "~N".
  const int sector = a < 22.5 ? 0 : static_cast<int>((a - 22.5) / 45.0) + 1;
  return kSectors[sector < 9 ? sector : 8];
}

std::string AzimuthText(double azimuth) {
  char number[32];
  std::snprintf(number, sizeof number, "%.0f", azimuth);
  return std::string(number) + "\xB0 [" + CompassWord(azimuth) + "]";
}

std::string ClockText(double dateTime) {
  const std::string text = DateTimeText(dateTime);
  // Characters 11 to 15 of "yyyy-mm-dd hh:nn:ss" are "hh:nn". An empty date text gives an empty
  // clock.
  return text.size() >= 16 ? text.substr(11, 5) : std::string();
}

std::string CalendarDateText(double dateTime) { return DateTimeText(dateTime).substr(0, 10); }

std::optional<TLocalTime> LocalTimeOf(double dateTime) { return ParseDateText(DateTimeText(dateTime)); }

double DateTimeOf(const TLocalTime& time) {
  const double day = DayNumber(time.Year, time.Month, time.Day);
  const double fraction = (time.Hour * 3600.0 + time.Minute * 60.0 + time.Second) / 86400.0;
  // For negative day numbers the fraction is subtracted, matching DateTimeText, which reads the
  // fraction's size.
  return day >= 0 ? day + fraction : day - fraction;
}

}  // namespace quintrel
