// Where the sun stands for a place, date and time, and what that means for
// the scene's light: its direction, the ambient level and day or night.
// Plain arithmetic; the renderer turns the result into OpenGL state.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/Vector.h"

namespace quintrel {

struct TSiteValues;

// A local clock reading as the site's date text spells it.
struct TLocalTime {
  int Year = 0;
  int Month = 0;
  int Day = 0;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
};

// Reads "yyyy-mm-dd hh:nn:ss" (years 1 to 9999, a real calendar day, hours
// 0 to 23, minutes and seconds 0 to 59); nothing else is a date.
std::optional<TLocalTime> ParseDateText(std::string_view text);

struct TSunPosition {
  // Degrees from north, clockwise, 0 to 360.
  double Azimuth = 0;
  // Degrees above the horizon, refraction included.
  double Elevation = 0;
};

// The sun for a clock time at a place: `timeZone` hours added to the local
// time give UTC, longitude east and latitude north positive, in degrees.
// Latitudes within 0.2 degrees of a pole are taken 0.2 degrees away from it.
TSunPosition SolarPosition(double timeZone, const TLocalTime& time, double longitude, double latitude);
// The same from the date text; none when the text is not a date.
std::optional<TSunPosition> SolarPosition(double timeZone, std::string_view dateText, double longitude,
                                          double latitude);

// The light's distance from the scene's centre.
inline constexpr double kSunDistance = 45.0;
// The ambient level the scene starts with, kept through a night that follows
// no day.
inline constexpr double kStartAmbientLevel = 0.6;

struct TSunlight {
  TSunPosition Sun;
  // The sun stands on or below the horizon.
  bool Night = false;
  // Clear colour and the sky's horizon: white by day, black at night.
  std::uint8_t BackColor[3] = {255, 255, 255};
  // The level of all three ambient components of the light.
  double Ambient = kStartAmbientLevel;
  // Where the light stands in the scene, y up.
  TPoint3D SunPoint;
};

// The light for the sun at `sun` with the model turned by `siteAzimuth`
// degrees; at night the ambient level stays `previousAmbient`.
TSunlight SunlightFor(const TSunPosition& sun, double siteAzimuth, double previousAmbient);

// The light for the site's place, date, time zone and orientation. A date
// text that cannot be read (a damaged project) falls back to the date number
// kept with it, and failing that to the start date.
TSunlight SiteSunlight(const TSiteValues& site, double previousAmbient);

// The ambient level by day for an elevation in degrees: rising from 0.2 at
// the horizon to 0.9 at 30 degrees, and 0.7 above that.
double DaylightAmbient(double elevation);

}  // namespace quintrel
