// quintrel-tool sun: print the sun's position for a place and time, and the
// light the view would take from it.
#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <optional>

#include "site/Sun.h"
#include "tools/quintrel-tool/ToolCommands.h"

namespace quintrel {
namespace {

struct TSunOptions {
  double Latitude = 0;
  double Longitude = 0;
  double TimeZone = 0;
  std::string Time;
};

int RunSun(const TSunOptions& o) {
  if (!std::isfinite(o.Latitude) || !std::isfinite(o.Longitude) || !std::isfinite(o.TimeZone))
    return Fail("--lat, --lon and --tz must be finite numbers");
  const std::optional<TSunPosition> sun = SolarPosition(o.TimeZone, o.Time, o.Longitude, o.Latitude);
  if (!sun) return Fail("cannot read the time '" + o.Time + "': expected yyyy-mm-dd hh:nn:ss");
  // Without an earlier day the night keeps the level the view starts with.
  const TSunlight light = SunlightFor(*sun, 0, kStartAmbientLevel);
  nlohmann::ordered_json out;
  out["azimuth"] = sun->Azimuth;
  out["elevation"] = sun->Elevation;
  out["night"] = light.Night ? 1 : 0;
  out["ambient"] = light.Ambient;
  std::cout << out.dump() << '\n';
  return 0;
}

}  // namespace

TToolCommand AddSunCommand(CLI::App& app) {
  CLI::App* sub = app.add_subcommand("sun", "print the sun's position for a place and time");
  auto options = std::make_shared<TSunOptions>();
  sub->add_option("--lat", options->Latitude, "latitude in degrees, north positive")->required();
  sub->add_option("--lon", options->Longitude, "longitude in degrees, east positive")->required();
  sub->add_option("--tz", options->TimeZone, "hours to add to the local time to get UTC")->required();
  sub->add_option("--time", options->Time, "local date and time, \"yyyy-mm-dd hh:nn:ss\"")->required();
  return {sub, [options] { return RunSun(*options); }};
}

}  // namespace quintrel
