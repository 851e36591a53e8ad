// Where and when the carport is looked at: the site's place, date and time,
// orientation and shadow switch, with the start values a new design has.
#pragma once

#include <cstdint>
#include <string>

namespace quintrel {

// Dates are day numbers counted from 1899-12-30 with the time of day as the
// fraction, so that stored designs keep the numbers they always had.
// 2015-07-01 12:00.
inline constexpr double kStartDateTime = 42186.5;

// The first and last day a date text can show (0001-01-01, 9999-12-31).
inline constexpr double kFirstDayNumber = -693593;
inline constexpr double kLastDayNumber = 2958465;

// The "Time" page's sliders: the minute of the day and the direction in
// whole degrees.
inline constexpr int kTimeSliderLast = 1439;
inline constexpr int kAzimuthSliderMin = 0;
inline constexpr int kAzimuthSliderMax = 360;

struct TSiteValues {
  // Simulated date and time; always set together with dateText, which is
  // what the sun computation reads.
  double dateTime = kStartDateTime;
  std::string dateText = "2015-07-01 12:00:00";
  // The direction the model is turned, degrees.
  double azimuth = 0;
  // Degrees, north and east positive.
  double latitude = 54.3515;
  double longitude = 18.6513;
  // Hours to add to the local time to get UTC.
  std::int32_t timeZone = -1;
  std::string cityName = "Gda\xF1sk";  // Gdańsk
  // The building casts the sun's shadow.
  std::uint8_t shadow = 0;

  // Sets dateTime and dateText together.
  void SetDateTime(double value);
  // The time-of-day slider's position for dateTime: the ceiling of the
  // day's fraction times 1439 (minutes, 0 .. 1439).
  int TimeSliderMinutes() const;
  // Keeps the day, takes the time of day from the slider (minutes / 1440).
  void ApplyTimeSlider(int minutes);
  // The direction slider's position for azimuth: truncated to whole
  // degrees, within the slider's range (0 for a value that is no number).
  int AzimuthSliderDegrees() const;
  // Time and direction as the "Time" page's sliders take them, as if the
  // sliders had been moved to the values: the time of day on the slider's
  // minute, the azimuth in whole degrees within the slider's range. Opening
  // a design does this, in the program and the command-line tool alike.
  void SettleOnSliders();

  bool operator==(const TSiteValues&) const = default;
};

// The day number of a calendar date (proleptic Gregorian).
double DayNumber(int year, int month, int day);

// "yyyy-mm-dd hh:nn:ss" for a day number with time fraction, the time rounded
// to the millisecond and then cut to the second. Empty for values outside
// the years 1 to 9999 and for values that are not numbers.
std::string DateTimeText(double dateTime);

}  // namespace quintrel
