// The carport's solids and parking area, and the shaded share by the clock.
#include "shade/CarportShade.h"

#include <cmath>

#include "geometry/Geometry.h"
#include "model/RailingManager.h"
#include "model/Shed.h"
#include "site/SiteValues.h"

namespace quintrel {
namespace {

constexpr int kMinutesPerDay = 1440;
constexpr int kSecondsPerDay = 86400;
// The sun's rise and set are looked for between samples this far apart.
constexpr int kDaylightSearchStep = 15 * 60;

// Every element that casts, in the order export writes them: the main
// geometry, the roof panes, the switched-on slots. What the view leaves out
// of its drawing, export leaves out too.
template <typename Visit>
void ForEachCaster(const TBTLShed& shed, Visit visit) {
  // Only elements for which DrawnIn(false) is true are visited.
  const auto geometry = [&visit](const TBTLGeometry& g) {
    for (int i = 0; i < g.Elements.Count(); ++i)
      if (g.Elements.Get(i)->DrawnIn(false)) visit(*g.Elements.Get(i));
  };
  geometry(shed.Geometry);
  geometry(shed.RoofGeometry);
  // AddOns may be null; only active slots cast.
  if (shed.AddOns)
    for (int i = 0; i < shed.AddOns->Count(); ++i) {
      const TBTLRailing* slot = shed.AddOns->Slot(i);
      if (slot->Active) geometry(slot->Geometry);
    }
}

// Faces with fewer than three corners are skipped, corners are placed only when PlacementTransform
// reports a placement, and a solid left with no faces is dropped.
void AddSolid(const TBTLElement3D& element, std::vector<TShadeSolid>& solids) {
  TMesh mesh;
  element.BuildMesh(mesh);
  TMatrix4 placement;
  const bool placed = element.PlacementTransform(placement);
  TShadeSolid solid;
  for (const TMeshFace& face : mesh.Faces) {
    if (face.Count < 3) continue;
    std::vector<TPoint3D>& corners = solid.Faces.emplace_back();
    for (int k = 0; k < face.Count; ++k) {
      const TPoint3D& p = face.Corners[static_cast<std::size_t>(k)].Position;
      corners.push_back(placed ? placement.TransformPoint(p) : p);
    }
  }
  if (!solid.Faces.empty()) solids.push_back(std::move(solid));
}

TLocalTime AtSecond(int year, int month, int day, int second) {
  // Example: second 45296 gives 12:34:56.
  return {year, month, day, second / 3600, second / 60 % 60, second % 60};
}

bool SunUp(const TShadePlace& place, int year, int month, int day, int second) {
  // An elevation of exactly 0 counts as down.
  return SolarPosition(place.TimeZone, AtSecond(year, month, day, second), place.Longitude, place.Latitude)
             .Elevation > 0;
}

// The second in (from, to] at which the sun's being up changes, given that
// it differs at the two ends.
int Crossing(const TShadePlace& place, int year, int month, int day, int from, int to) {
  const bool upAtFrom = SunUp(place, year, month, day, from);
  // Bisection keeps `from` in the state seen at `from` and `to` in the other one until they are
  // one second apart, so `to` is the first second of the new state; a 900-second step needs about
  // ten probes.
  while (to - from > 1) {
    const int middle = from + (to - from) / 2;
    (SunUp(place, year, month, day, middle) == upAtFrom ? from : to) = middle;
  }
  return to;
}

}  // namespace

std::vector<TShadeSolid> CarportSolids(const TBTLShed& shed) {
  std::vector<TShadeSolid> solids;
  ForEachCaster(shed, [&solids](const TBTLElement3D& element) { AddSolid(element, solids); });
  return solids;
}

std::uint64_t CarportSolidsKey(const TBTLShed& shed) {
  TMeshKey key;
  // Visits the casters in the same order as CarportSolids; the area's sides go in too, since the
  // shaded share depends on them.
  ForEachCaster(shed, [&key](const TBTLElement3D& element) { key.Add(element.MeshKey()); });
  const TGroundArea area = ParkingArea(shed);
  for (double side : {area.X0, area.Z0, area.X1, area.Z1}) key.Add(side);
  return key.Value();
}

TGroundArea ParkingArea(const TBTLShed& shed) {
  const double z0 = shed.RoofEdgeZ();
  // Centred on x = 0: a length of 10 gives x from -5 to 5, and z runs TotalWidth on from the roof
  // edge.
  return {-shed.Length / 2, z0, shed.Length / 2, z0 + shed.TotalWidth};
}

TShadePlace ShadePlaceOf(const TSiteValues& site) {
  return {site.latitude, site.longitude, static_cast<double>(site.timeZone), site.azimuth};
}

TCarportShade::TCarportShade(const TBTLShed& shed) : TCarportShade(CarportSolids(shed), ParkingArea(shed)) {}

TCarportShade::TCarportShade(std::span<const TShadeSolid> solids, const TGroundArea& area)
    : caster_(solids), area_(area) {}

TSunDirection ModelSunDirection(const TSunPosition& sun, double siteAzimuth) {
  // Example: sun azimuth 180 and site azimuth 30 give 150 in the building frame.
  return {sun.Azimuth - siteAzimuth, sun.Elevation};
}

TShadeSample TCarportShade::At(const TShadePlace& place, const TLocalTime& time) const {
  TShadeSample sample;
  sample.Time = time;
  sample.Sun = SolarPosition(place.TimeZone, time, place.Longitude, place.Latitude);
  // Left empty when ShadedShare gives none, as it does with the sun at or below the horizon.
  sample.Shaded = caster_.ShadedShare(ModelSunDirection(sample.Sun, place.Azimuth), area_);
  return sample;
}

std::vector<TShadeSample> TCarportShade::Day(const TShadePlace& place, int year, int month, int day,
                                             int stepMinutes) const {
  std::vector<TShadeSample> samples;
  // A step below 1 would never advance the loop. A step of 60 gives 24 samples, minutes 0 to 1380.
  if (stepMinutes < 1) return samples;
  for (int minute = 0; minute < kMinutesPerDay; minute += stepMinutes)
    samples.push_back(At(place, AtSecond(year, month, day, minute * 60)));
  return samples;
}

std::vector<std::pair<int, int>> ShadedRuns(std::span<const TShadeSample> samples) {
  std::vector<std::pair<int, int>> runs;
  for (int i = 0, n = static_cast<int>(samples.size()); i < n; ++i) {
    const std::optional<double>& shaded = samples[static_cast<std::size_t>(i)].Shaded;
    // A night sample or a share under one half ends a run.
    if (!shaded || *shaded < kShadedHalf) continue;
    // Example: shares 0.6, 0.7, none, 0.5 give runs (0, 1) and (3, 3).
    if (!runs.empty() && runs.back().second == i - 1)
      runs.back().second = i;
    else
      runs.emplace_back(i, i);
  }
  return runs;
}

std::optional<TDaylight> DaylightOf(const TShadePlace& place, int year, int month, int day) {
  // Second 86400 would make hour 24, so the search ends at 86399; its last step runs from 85500 to
  // 86399.
  const int last = kSecondsPerDay - 1;
  std::optional<int> rise, set;
  bool upBefore = SunUp(place, year, month, day, 0);
  if (upBefore) rise = 0;
  for (int from = 0; from < last;) {
    const int to = std::min(from + kDaylightSearchStep, last);
    const bool up = SunUp(place, year, month, day, to);
    if (up != upBefore) {
      const int at = Crossing(place, year, month, day, from, to);
      // Only the first rise is kept, while each setting overwrites the last, so the day's last
      // sunset wins.
      if (up && !rise) rise = at;
      if (!up) set = at;
    }
    upBefore = up;
    from = to;
  }
  // Without a rise at any sample, including midnight, there is no daylight.
  if (!rise) return std::nullopt;
  if (upBefore) set = kSecondsPerDay;
  // Seconds become minutes with fractions: a rise at second 23130 gives 385.5.
  return TDaylight{*rise / 60.0, set.value_or(kSecondsPerDay) / 60.0};
}

}  // namespace quintrel
