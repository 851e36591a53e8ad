// The shade a carport gives its parking area: the solids it casts with, the
// ground under it, and the shaded share for the sun of a place and a clock
// time, for one moment or for a whole day.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "shade/ShadowCaster.h"
#include "site/Sun.h"

namespace quintrel {

class TBTLShed;
struct TSiteValues;

// Every solid 3D export writes (the main geometry with its downpipes, the
// roof panes and the solids of the switched-on add-on slots) as plain faces
// in the building frame.
std::vector<TShadeSolid> CarportSolids(const TBTLShed& shed);
// A fingerprint of those solids and the area: equal after a regeneration
// that changed nothing that casts (the site turned, say), so the prepared
// shadow can be kept. Far cheaper than taking the solids.
std::uint64_t CarportSolidsKey(const TBTLShed& shed);

// The parking area: the posts' footprint, the length by the width ("T3":
// the total width of its modules) where the carport stands, in the building
// frame (x along the length, z across).
TGroundArea ParkingArea(const TBTLShed& shed);

// Where the carport stands and which way it is turned: what the sun for a
// clock time needs besides the time.
struct TShadePlace {
  double Latitude = 0;   // degrees, north positive
  double Longitude = 0;  // degrees, east positive
  double TimeZone = 0;   // hours added to the local time give UTC
  double Azimuth = 0;    // the site's azimuth, degrees
};
TShadePlace ShadePlaceOf(const TSiteValues& site);

struct TShadeSample {
  TLocalTime Time;
  TSunPosition Sun;
  // 0 to 1; none while the sun stands on or below the horizon.
  std::optional<double> Shaded;
};

// Half the area or more in shade counts as a shaded time.
inline constexpr double kShadedHalf = 0.5;

class TCarportShade {
 public:
  // Takes the carport's solids and area as they are now; a regeneration
  // needs a new one.
  explicit TCarportShade(const TBTLShed& shed);
  TCarportShade(std::span<const TShadeSolid> solids, const TGroundArea& area);

  const TGroundArea& Area() const { return area_; }
  const TShadowCaster& Caster() const { return caster_; }

  TShadeSample At(const TShadePlace& place, const TLocalTime& time) const;
  // The samples of a day every `stepMinutes` (1 to 1440) from 00:00, night
  // samples included without a share.
  std::vector<TShadeSample> Day(const TShadePlace& place, int year, int month, int day, int stepMinutes) const;

 private:
  TShadowCaster caster_;
  TGroundArea area_;
};

// The sun's direction seen from a carport turned by the site's azimuth.
TSunDirection ModelSunDirection(const TSunPosition& sun, double siteAzimuth);

// The runs of consecutive samples with at least half the area in shade, as
// the indices of each run's first and last sample.
std::vector<std::pair<int, int>> ShadedRuns(std::span<const TShadeSample> samples);

// Minutes of the day (with fractions) at which the sun rises above and sets
// below the horizon, found to the second; 0 and 1440 when it is up at
// midnight; none on a day the sun never rises.
struct TDaylight {
  double Sunrise = 0;
  double Sunset = 0;
};
std::optional<TDaylight> DaylightOf(const TShadePlace& place, int year, int month, int day);

}  // namespace quintrel
