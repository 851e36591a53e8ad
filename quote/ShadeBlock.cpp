// The shade block of the quote document.
#include "quote/ShadeBlock.h"

#include <cmath>
#include <cstdlib>

#include "quote/QuoteDocument.h"
#include "shade/CarportShade.h"
#include "site/SiteTexts.h"
#include "site/SiteValues.h"

namespace quintrel {
namespace {

// Labels go through QuoteLabel together with the bilingual flag, like every other caption in the
// block.
constexpr const char* kTitle = "Cie\xF1 na miejscu parkingowym";  // Cień na miejscu parkingowym
constexpr const char* kPlace = "Lokacja";
constexpr const char* kJune = "21 czerwca";
constexpr const char* kDecember = "21 grudnia";
constexpr const char* kNight = "noc";

// One day's four figures, in the order of TSeasonalShade::kHours: each is the carport's shade at
// that hour, minute 0, on the 21st of `month`, and stays empty where At gives no Shaded value.
std::array<std::optional<double>, 4> DayRow(const TCarportShade& shade, const TShadePlace& place, int year,
                                            int month) {
  std::array<std::optional<double>, 4> row;
  for (std::size_t i = 0; i < row.size(); ++i)
    row[i] = shade.At(place, {year, month, 21, TSeasonalShade::kHours[i], 0, 0}).Shaded;
  return row;
}

// The fraction is rounded to whole percent, e.g. 0.374 gives lround(37.4) = 37 and the text
// "37&nbsp;&#37;"; an empty value shows the night label instead.
std::string Cell(const std::optional<double>& shaded, bool bilingual) {
  // "%" as a reference, so that no two figures can frame a placeholder.
  const std::string text =
      shaded ? std::to_string(std::lround(*shaded * 100)) + "&nbsp;&#37;" : QuoteLabel(kNight, bilingual);
  return "<td align=\"right\">" + text + "</td>";
}

}  // namespace

TSeasonalShade SeasonalShade(const TBTLShed& shed, const TSiteValues& site) {
  // The date text is tried first and the stored date and time second; with neither, the year falls
  // back to 2015.
  std::optional<TLocalTime> date = ParseDateText(site.dateText);
  if (!date) date = LocalTimeOf(site.dateTime);
  TSeasonalShade result;
  result.Year = date ? date->Year : 2015;
  result.TimeZone = site.timeZone;
  // One shade model and one place serve both days, so June and December are computed for the same
  // site and year.
  const TCarportShade shade(shed);
  const TShadePlace place = ShadePlaceOf(site);
  result.June = DayRow(shade, place, result.Year, 6);
  result.December = DayRow(shade, place, result.Year, 12);
  return result;
}

std::string BuildShadeBlock(const TSeasonalShade& shade, std::string_view placeName, bool bilingual) {
  // The hours are the site's clock: its time zone, which knows no summer time.
  const int utcOffset = -shade.TimeZone;
  std::string block = "<fieldset style=\"padding:10px\"><legend><b>" + QuoteLabel(kTitle, bilingual) +
                      "</b></legend><b>" + QuoteLabel(kPlace, bilingual) + "</b>: " + EscapeHtml(placeName) +
                      " (UTC" + (utcOffset < 0 ? "-" : "+") + std::to_string(std::abs(utcOffset)) +
                      ")<br><br><table cellpadding=\"3\" cellspacing=\"0\" "
                      "style=\"font-family:Tahoma;font-size:12px\"><tr><td><b>" +
                      std::to_string(shade.Year) + "</b></td>";
  for (int hour : TSeasonalShade::kHours) block += "<td align=\"right\"><b>" + std::to_string(hour) + ":00</b></td>";
  block += "</tr>";
  // Appends one labelled row of cells to `block`, which it captures by reference; June is added
  // before December.
  const auto row = [&](const char* day, const std::array<std::optional<double>, 4>& values) {
    block += "<tr><td><b>" + QuoteLabel(day, bilingual) + "</b></td>";
    for (const std::optional<double>& value : values) block += Cell(value, bilingual);
    block += "</tr>";
  };
  row(kJune, shade.June);
  row(kDecember, shade.December);
  return block + "</table></fieldset>";
}

}  // namespace quintrel
