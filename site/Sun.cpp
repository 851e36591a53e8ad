// The sun's ecliptic position and declination by the low-precision PSA
// algorithm, the NOAA equation of time and refraction, and the scene light
// that follows from them.
#include "site/Sun.h"

#include <algorithm>
#include <cmath>

#include "site/SiteValues.h"

namespace quintrel {
namespace {

constexpr double kTwoPi = 6.283185307179586;
// Julian date of day number 0 (1899-12-30, midnight) and of J2000.0.
constexpr double kJulianOfDayZero = 2415018.5;
constexpr double kJ2000 = 2451545.0;
constexpr double kMinutesPerDay = 1440;

// The caller must keep at + count within the text. ParseDateText checks the length of 19 first,
// and a sign or space fails as a non-digit.
bool ReadDigits(std::string_view text, std::size_t at, std::size_t count, int& value) {
  value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Month must be 1 to 12. ParseDateText's condition checks the month range before calling this.
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Refraction in degrees for a true elevation `a` in degrees.
double Refraction(double a) {
  // The tangent is computed once. The 85-to-5 branch and the lowest branch use it, and the
  // polynomial between does not.
  const double t = std::tan(DegToRad(a));
  double seconds = 0;
  if (a > 85)
    seconds = 0;
  else if (a > 5)
    seconds = 58.1 / t - 0.07 / (t * t * t) + 0.000086 / std::pow(t, 5);
  else if (a > -0.575)
    seconds = 1735 + a * (-518.2 + a * (103.4 + a * (-12.79 + a * 0.711)));
  else
    seconds = -20.774 / t;
  // The formulas give arcseconds. At a true elevation of 0, 1735 seconds becomes about 0.482
  // degrees.
  return seconds / 3600;
}

// `value` brought into (0, period] when it lies above `period`, as repeated
// subtraction would, without looping over huge values.
double WrapAbove(double value, double period) {
  // The negated test also passes NaN through unchanged.
  if (!(value > period)) return value;
  const double wrapped = std::fmod(value, period);
  // A remainder of 0 becomes the period itself, as subtraction would stop there: 720 with period
  // 360 gives 360, and 725 gives 5.
  return wrapped <= 0 ? wrapped + period : wrapped;
}

}  // namespace

std::optional<TLocalTime> ParseDateText(std::string_view text) {
  // yyyy-mm-dd hh:nn:ss
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':')
    return std::nullopt;
  TLocalTime t;
  if (!ReadDigits(text, 0, 4, t.Year) || !ReadDigits(text, 5, 2, t.Month) || !ReadDigits(text, 8, 2, t.Day) ||
      !ReadDigits(text, 11, 2, t.Hour) || !ReadDigits(text, 14, 2, t.Minute) || !ReadDigits(text, 17, 2, t.Second))
    return std::nullopt;
  if (t.Year < 1 || t.Month < 1 || t.Month > 12 || t.Day < 1 || t.Day > DaysInMonth(t.Year, t.Month) ||
      t.Hour > 23 || t.Minute > 59 || t.Second > 59)
    return std::nullopt;
  return t;
}

TSunPosition SolarPosition(double timeZone, const TLocalTime& time, double longitude, double latitude) {
  // Only latitudes within 0.2 degrees of a pole move. Values outside -90 to 90 are left as they
  // are.
  if (latitude >= -90 && latitude < -89.8) latitude = -89.8;
  if (latitude > 89.8 && latitude <= 90) latitude = 89.8;

  // Days since J2000.0 at the day's midnight; the time of day does not move
  // the ecliptic terms.
  const double n = DayNumber(time.Year, time.Month, time.Day) + kJulianOfDayZero - kJ2000;
  // Julian centuries since J2000.0, used by the eccentricity below.
  const double T = n / 36525;

  // These ecliptic terms are in radians.
  const double omega = 2.1429 - 0.0010394594 * n;
  const double meanLongitude = 4.895063 + 0.017202791698 * n;
  const double meanAnomaly = 6.24006 + 0.0172019699 * n;
  const double eclipticLongitude = meanLongitude + 0.03341607 * std::sin(meanAnomaly) +
                                   0.00034894 * std::sin(2 * meanAnomaly) - 0.0001134 - 0.0000203 * std::sin(omega);
  const double obliquity = 0.4090928 - 6.214e-9 * n + 0.0000396 * std::cos(omega);
  const double declination = std::asin(std::sin(obliquity) * std::sin(eclipticLongitude));

  // Equation of time in minutes.
  const double l0 = DegToRad(WrapAbove(RadToDeg(meanLongitude), 360));
  const double mg = DegToRad(RadToDeg(meanAnomaly));
  const double e = 0.016708634 - T * (0.000042037 + 0.0000001267 * T);
  const double y = Square(std::tan(obliquity / 2));
  const double eot = y * std::sin(2 * l0) - 2 * e * std::sin(mg) + 4 * e * y * std::sin(mg) * std::cos(2 * l0) -
                     0.5 * y * y * std::sin(4 * l0) - 1.25 * e * e * std::sin(2 * mg);
  // eot is in radians. In degrees it times 4 gives minutes, at 4 minutes of time per degree.
  const double eotMinutes = 4 * RadToDeg(eot);

  // The sum is clock minutes, the equation of time, 4 minutes per degree of longitude, and the
  // zone's hours toward UTC. For 12:00, longitude 18.6513 and zone -1, that is 720 + 74.6 - 60 +
  // eot. Only values above a day are wrapped.
  const double trueSolarTime = WrapAbove(60.0 * time.Hour + time.Minute + time.Second / 60.0 + eotMinutes +
                                             4 * longitude + 60 * timeZone,
                                         kMinutesPerDay);
  // 720 minutes, solar noon, gives an hour angle of 0.
  double hourAngle = trueSolarTime / 4 - 180;
  // A negative sum stays negative after WrapAbove. For example, -20 minutes gives -185, and adding
  // 360 makes it 175.
  if (hourAngle < -180) hourAngle += 360;
  const double h = DegToRad(hourAngle);
  const double phi = DegToRad(latitude);

  // The clamp keeps rounding from taking acos outside its domain.
  const double cosZenith =
      std::clamp(std::sin(phi) * std::sin(declination) + std::cos(phi) * std::cos(declination) * std::cos(h), -1.0,
                 1.0);
  const double zenith = RadToDeg(std::acos(cosZenith));

  double azimuth = std::atan2(-std::sin(h), std::tan(declination) * std::cos(phi) - std::sin(phi) * std::cos(h));
  // atan2 gives (-pi, pi]; this shift makes the azimuth 0 to 2 pi, measured from north, clockwise.
  if (azimuth < 0) azimuth += kTwoPi;

  TSunPosition sun;
  sun.Azimuth = RadToDeg(azimuth);
  // Refraction is taken at the true elevation and raises it, so a true 0 shows about 0.48.
  sun.Elevation = 90 - (zenith - Refraction(90 - zenith));
  return sun;
}

std::optional<TSunPosition> SolarPosition(double timeZone, std::string_view dateText, double longitude,
                                          double latitude) {
  const std::optional<TLocalTime> time = ParseDateText(dateText);
  if (!time) return std::nullopt;
  return SolarPosition(timeZone, *time, longitude, latitude);
}

TSunlight SiteSunlight(const TSiteValues& site, double previousAmbient) {
  // The stored text is tried first, then the text of the date number, then the start date's text.
  std::optional<TSunPosition> sun = SolarPosition(site.timeZone, site.dateText, site.longitude, site.latitude);
  if (!sun) sun = SolarPosition(site.timeZone, DateTimeText(site.dateTime), site.longitude, site.latitude);
  if (!sun) sun = SolarPosition(site.timeZone, DateTimeText(kStartDateTime), site.longitude, site.latitude);
  // If all three fail, azimuth 0 and elevation 0 are used, which SunlightFor treats as night.
  return SunlightFor(sun.value_or(TSunPosition{}), site.azimuth, previousAmbient);
}

double DaylightAmbient(double elevation) {
  // At 15 degrees this gives 0.2 + 15 * 0.7 / 30 = 0.55. At 30 it gives 0.9, and above 30 it gives
  // 0.7. The fabs makes a negative elevation read like the positive one.
  return elevation <= 30 ? 0.2 + std::fabs(elevation) * 0.7 / 30 : 0.7;
}

TSunlight SunlightFor(const TSunPosition& sun, double siteAzimuth, double previousAmbient) {
  TSunlight light;
  light.Sun = sun;
  // An elevation of exactly 0 counts as night.
  if (sun.Elevation > 0) {
    light.Ambient = DaylightAmbient(sun.Elevation);
  } else {
    light.Night = true;
    light.BackColor[0] = light.BackColor[1] = light.BackColor[2] = 0;
    // At night the caller's level is carried over, so the ambient level holds from the last
    // daylight.
    light.Ambient = previousAmbient;
  }
  // The site's azimuth is taken away so the light turns with the model.
  const double a = DegToRad(sun.Azimuth - siteAzimuth);
  const double e = DegToRad(sun.Elevation);
  // Polar to Cartesian with y up at radius kSunDistance. At elevation 90 the point is (0, 45, 0).
  light.SunPoint = {kSunDistance * std::cos(e) * std::cos(a), kSunDistance * std::sin(e),
                    kSunDistance * std::cos(e) * std::sin(a)};
  return light;
}

}  // namespace quintrel
