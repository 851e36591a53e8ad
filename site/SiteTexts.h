// The site values as the "Time" page and the date window show them: the
// compass word of a direction, the azimuth with it, the clock time and the
// calendar date of a date number, and the date number of a clock reading.
#pragma once

#include <optional>
#include <string>

#include "site/Sun.h"

namespace quintrel {

// The compass word of a direction in degrees: "N", "E", "S", "W" within
// 0.00001 of the four directions, else by 45-degree sectors centred on
// them: "~N", "NE", "~E", "SE", "~S", "SW", "~W", "NW". Any direction is
// first brought into 0 .. 360.
std::string CompassWord(double azimuth);

// "45\xB0 [NE]": the azimuth without decimals, the degree sign (Windows-1250)
// and the compass word in brackets.
std::string AzimuthText(double azimuth);

// "hh:nn" and "yyyy-mm-dd" of a date number; empty for a number no date
// text can show.
std::string ClockText(double dateTime);
std::string CalendarDateText(double dateTime);

// The clock reading of a date number (the time cut to the second); none for
// a number no date text can show.
std::optional<TLocalTime> LocalTimeOf(double dateTime);

// The date number of a clock reading: the day's number with the time of day
// as the fraction (taken away for days before 1899-12-30, as those numbers
// have always been read). The reading must be a real date and time.
double DateTimeOf(const TLocalTime& time);

}  // namespace quintrel
