// The quote document's shade block: how much of the parking area the carport
// shades at 9:00, 12:00, 15:00 and 18:00 on 21 June and 21 December at the
// customer's place, with its labels translated (or translated with the
// Polish original for the firm's copy) as the other blocks have them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quintrel {

class TBTLShed;
struct TSiteValues;

struct TSeasonalShade {
  // The local clock hours of the columns, on the site's time zone.
  static constexpr std::array<int, 4> kHours = {9, 12, 15, 18};
  int Year = 0;
  // Hours added to the site's clock give UTC.
  int TimeZone = 0;
  // 0 to 1 per hour; none when the sun is down.
  std::array<std::optional<double>, 4> June, December;
};

// The figures for the site's place and direction, in the year of the site's
// date.
TSeasonalShade SeasonalShade(const TBTLShed& shed, const TSiteValues& site);

// The block as it goes into the page (Windows-1250, no placeholders left):
// a field set titled with the shade caption, the place with its offset
// from UTC, and one row per day under a row of the hours.
std::string BuildShadeBlock(const TSeasonalShade& shade, std::string_view placeName, bool bilingual);

}  // namespace quintrel
