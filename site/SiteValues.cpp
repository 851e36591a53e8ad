// Date arithmetic of the site values: calendar days and the date text.
#include "site/SiteValues.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace quintrel {
namespace {

// Day number of 1970-01-01 in the count from 1899-12-30.
constexpr std::int64_t kUnixEpochDay = 25569;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's method).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

}  // namespace

double DayNumber(int year, int month, int day) {
  return static_cast<double>(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
                             kUnixEpochDay);
}

std::string DateTimeText(double dateTime) {
  if (!std::isfinite(dateTime) || dateTime < kFirstDayNumber || dateTime >= kLastDayNumber + 1) return {};
  // The day is the whole part toward zero and the time the fraction's size,
  // as the day numbers have always been read; a time that rounds up to
  // midnight belongs to the next day.
  auto dayNumber = static_cast<std::int64_t>(std::trunc(dateTime));
  auto millis = static_cast<std::int64_t>(std::llround(std::fabs(dateTime - std::trunc(dateTime)) * 86400000.0));
  if (millis >= 86400000) {
    millis -= 86400000;
    ++dayNumber;
  }
  int year = 0, month = 0, day = 0;
  CivilFromDays(dayNumber - kUnixEpochDay, year, month, day);
  if (year < 1 || year > 9999) return {};
  const auto seconds = static_cast<int>(millis / 1000);
  char text[48];  // room for any int in each field, so nothing is ever cut
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, seconds / 3600,
                seconds / 60 % 60, seconds % 60);
  return text;
}

void TSiteValues::SetDateTime(double value) {
  dateTime = value;
  dateText = DateTimeText(value);
}

int TSiteValues::TimeSliderMinutes() const {
  if (!std::isfinite(dateTime)) return 0;
  const double fraction = std::fabs(dateTime - std::trunc(dateTime));
  return static_cast<int>(std::ceil(fraction * kTimeSliderLast));
}

void TSiteValues::ApplyTimeSlider(int minutes) {
  const double day = std::isfinite(dateTime) ? std::trunc(dateTime) : std::trunc(kStartDateTime);
  SetDateTime(day + minutes / 1440.0);
}

int TSiteValues::AzimuthSliderDegrees() const {
  if (!std::isfinite(azimuth)) return kAzimuthSliderMin;
  return static_cast<int>(std::clamp(std::trunc(azimuth), double{kAzimuthSliderMin}, double{kAzimuthSliderMax}));
}

void TSiteValues::SettleOnSliders() {
  ApplyTimeSlider(TimeSliderMinutes());
  azimuth = AzimuthSliderDegrees();
}

}  // namespace quintrel
