// quintrel-tool shade: the share of the parking area in the carport's shadow
// for the sun of a place and time, or the samples of a whole day, as JSON.
// The design's site gives every value an option leaves out.
#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "shade/CarportShade.h"
#include "site/SiteTexts.h"
#include "tools/quintrel-tool/ToolCommands.h"

namespace quintrel {
namespace {

// Options of the shade subcommand as CLI11 fills them: each optional left empty means the design's
// own site value is used, and DayStep being present switches the output from one sample to a whole
// day.
struct TShadeOptions {
  TSourceOptions Source;
  std::optional<std::string> Time;
  std::optional<double> Latitude, Longitude, TimeZone, Azimuth;
  std::optional<int> DayStep;
};

// A sample's shaded share becomes a JSON number, or JSON null when the sample carries no share.
nlohmann::ordered_json Share(const std::optional<double>& shaded) {
  return shaded ? nlohmann::ordered_json(*shaded) : nlohmann::ordered_json(nullptr);
}

std::string TimeText(const TLocalTime& time) { return DateTimeText(DateTimeOf(time)); }

// The clock part only, as "%02d:%02d": 7 h 5 min gives "07:05"; the eight-byte buffer holds those
// five characters and the terminator, and snprintf cuts anything longer.
std::string ClockOf(const TLocalTime& time) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", time.Hour, time.Minute);
  return text;
}

int RunShade(TShadeOptions& o) {
  // Only the options actually given are checked, before the design is loaded; values that come
  // from the design are not checked here.
  for (const std::optional<double>* value : {&o.Latitude, &o.Longitude, &o.TimeZone, &o.Azimuth})
    if (*value && !std::isfinite(**value)) return Fail("--lat, --lon, --tz and --azimuth must be finite numbers");
  TDesignDocument design;
  std::string error;
  if (!LoadDesign(o.Source.Get(), design, error)) return Fail(error);

  // The place starts as the design's site, and each given option replaces just its own field, so
  // "--lat 50" alone keeps the design's longitude, time zone and azimuth.
  TShadePlace place = ShadePlaceOf(design.Site);
  place.Latitude = o.Latitude.value_or(place.Latitude);
  place.Longitude = o.Longitude.value_or(place.Longitude);
  place.TimeZone = o.TimeZone.value_or(place.TimeZone);
  place.Azimuth = o.Azimuth.value_or(place.Azimuth);
  const std::string timeText = o.Time.value_or(design.Site.dateText);
  std::optional<TLocalTime> time = ParseDateText(timeText);
  // A stored design whose date text is damaged still has its date number.
  if (!o.Time && !time) time = LocalTimeOf(design.Site.dateTime);
  // The quoted text is the one that was tried, which is the design's date text when --time was not
  // given.
  if (!time) return Fail("cannot read the time '" + timeText + "': expected yyyy-mm-dd hh:nn:ss");

  // The shadow is worked out for the design's shed; "area" is printed as [X0, Z0, X1, Z1] of the
  // ground area it is measured on.
  const TCarportShade shade(design.Shed());
  const TGroundArea& area = shade.Area();
  nlohmann::ordered_json out;
  out["area"] = {area.X0, area.Z0, area.X1, area.Z1};
  // Without --day there is one sample at the given moment, plus the sun's azimuth turned into the
  // model's frame by the site azimuth.
  if (!o.DayStep) {
    const TShadeSample sample = shade.At(place, *time);
    out["sunAzimuth"] = sample.Sun.Azimuth;
    out["sunElevation"] = sample.Sun.Elevation;
    out["modelAzimuth"] = ModelSunDirection(sample.Sun, place.Azimuth).Azimuth;
    out["shaded"] = Share(sample.Shaded);
  } else {
    // With --day only the date of the time is used; its clock part is ignored, and samples come
    // every DayStep minutes, which CLI::Range keeps between 1 and 1440.
    const std::vector<TShadeSample> day = shade.Day(place, time->Year, time->Month, time->Day, *o.DayStep);
    nlohmann::ordered_json samples = nlohmann::ordered_json::array();
    for (const TShadeSample& s : day)
      samples.push_back({{"time", TimeText(s.Time)},
                         {"sunAzimuth", s.Sun.Azimuth},
                         {"sunElevation", s.Sun.Elevation},
                         {"shaded", Share(s.Shaded)}});
    out["samples"] = std::move(samples);
    nlohmann::ordered_json runs = nlohmann::ordered_json::array();
    // ShadedRuns gives pairs of first and last sample indices into `day`; each pair is printed as
    // the clock times of those two samples.
    for (const auto& [first, last] : ShadedRuns(day))
      runs.push_back({{"from", ClockOf(day[static_cast<std::size_t>(first)].Time)},
                      {"to", ClockOf(day[static_cast<std::size_t>(last)].Time)}});
    out["shadeHours"] = std::move(runs);
  }
  // One compact JSON line on standard output, and exit status 0.
  std::cout << out.dump() << '\n';
  return 0;
}

}  // namespace

// The options live in a shared_ptr so that they outlive this function: CLI11 writes into them
// while parsing, and the returned lambda reads them later.
TToolCommand AddShadeCommand(CLI::App& app) {
  CLI::App* sub = app.add_subcommand("shade", "print the share of the parking area in the carport's shadow");
  auto o = std::make_shared<TShadeOptions>();
  o->Source.AddTo(sub);
  sub->add_option("--time", o->Time, "local date and time, \"yyyy-mm-dd hh:nn:ss\" (default: the design's)");
  sub->add_option("--lat", o->Latitude, "site latitude, degrees north (default: the design's)");
  sub->add_option("--lon", o->Longitude, "site longitude, degrees east (default: the design's)");
  sub->add_option("--tz", o->TimeZone, "hours to add to the local time to get UTC (default: the design's)");
  sub->add_option("--azimuth", o->Azimuth, "site azimuth, degrees (default: the design's)");
  sub->add_option("--day", o->DayStep, "the whole day of --time, a sample every MINUTES (1 to 1440)")
      ->check(CLI::Range(1, 1440));
  return {sub, [o] { return RunShade(*o); }};
}

}  // namespace quintrel
