// The shade report of the "Time" page: its widgets, and the figures behind
// them kept in step with the carport, the site and the language.
#include "designtool/ShadeReport.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "designtool/DesignTool.h"
#include "designtool/ToolPages.h"
#include "i18n/Localisation.h"
#include "model/Shed.h"
#include "site/SiteTexts.h"
#include "site/SiteValues.h"
#include "ui/GLLayout.h"

namespace quintrel {
namespace {

// How much taller the "Time" page gets, and where the report starts on it.
constexpr int kExtraHeight = 118;
// Page pixels for the report, with kLeft and kTop as its top-left corner on the "Time" page.
constexpr int kTop = 214;
constexpr int kLeft = 20;
constexpr int kPlotWidth = 470;
constexpr int kPlotHeight = 50;
constexpr int kCaptionGap = 8;
// Text scales: the line captions, the sunrise and sunset clocks, and the shaded-hours line.
constexpr double kLineScale = 0.8;
constexpr double kSmallScale = 0.5;
constexpr double kHoursScale = 0.6;

// The day is sampled every quarter of an hour.
constexpr int kStepMinutes = 15;
// Sampling stops by minute 1439, the day's last minute.
constexpr int kMinutesPerDay = 1440;
// What one frame may spend on the day's samples.
constexpr std::chrono::milliseconds kSlice{8};

// Polish sources of the report's texts.
constexpr const char* kShadeCaption = "Cie\xF1 na miejscu parkingowym";  // Cień na miejscu parkingowym
constexpr const char* kHoursCaption = "Po\xB3owa lub wi\xEA" "cej w cieniu";  // Połowa lub więcej w cieniu
constexpr const char* kNight = "noc";
constexpr const char* kNone = "Brak";

// Minutes since midnight; for example, 14:30 gives 870.
int MinuteOf(const TLocalTime& t) { return t.Hour * 60 + t.Minute; }

// Exact comparison, so any change of latitude, longitude, time zone or azimuth counts as a new
// place.
bool SamePlace(const TShadePlace& a, const TShadePlace& b) {
  return a.Latitude == b.Latitude && a.Longitude == b.Longitude && a.TimeZone == b.TimeZone && a.Azimuth == b.Azimuth;
}

// Compared down to the second; the chosen sample is computed again on any difference.
bool SameTime(const TLocalTime& a, const TLocalTime& b) {
  return a.Year == b.Year && a.Month == b.Month && a.Day == b.Day && a.Hour == b.Hour && a.Minute == b.Minute &&
         a.Second == b.Second;
}

// A share from 0 to 1 as a whole percent; for example, 0.456 gives "46 %".
std::string Percent(double share) { return std::to_string(std::lround(share * 100)) + " %"; }

}  // namespace

// The samples of one day, computed in steps across frames, together with what they were computed
// for.
struct TShadeReport::TDay {
  TShadePlace Place;
  TLocalTime Date;
  // The design generation in use when the day started; a different generation forces a new day.
  std::uint64_t Generation = 0;
  std::optional<TDaylight> Light;
  std::vector<TShadeSample> Samples;
  // NextMinute to LastMinute is an inclusive range. The defaults give an empty range when there is
  // no daylight.
  int NextMinute = 0;
  int LastMinute = -1;

  // The time of day is ignored, so moving the hour within the same day keeps the samples already
  // computed.
  bool Same(const TShadePlace& p, const TLocalTime& d, std::uint64_t generation) const {
    return Generation == generation && SamePlace(Place, p) && Date.Year == d.Year && Date.Month == d.Month &&
           Date.Day == d.Day;
  }
};

// Hours wrap modulo 24; for example, 75 gives "01:15" and 1440 gives "00:00".
std::string ClockOfDay(int minutes) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60 % 24, minutes % 60);
  return text;
}

TShadeReport::TShadeReport() = default;
TShadeReport::~TShadeReport() = default;

void TShadeReport::AddTo(TGLLayout& page) {
  // Each call adds kExtraHeight again to the page and, when it exists, to its background.
  page.H += kExtraHeight;
  if (TGLPanel* background = page.FindPanel("OptionsSelector")) background->H += kExtraHeight;
  AddTextAt(page, "LShade", kShadeCaption, kLeft, kTop, kLineScale);
  // Starts at the label's position; Show moves it to just after the label.
  AddTextAt(page, "ShadeValue", "", kLeft, kTop, kLineScale, kYellow);
  page.AddPlot("ShadePlot", kLeft, kTop + 30, kPlotWidth, kPlotHeight);
  AddTextAt(page, "ShadeRise", "", kLeft, kTop + 32 + kPlotHeight, kSmallScale);
  AddTextAt(page, "ShadeSet", "", kLeft + kPlotWidth, kTop + 32 + kPlotHeight, kSmallScale);
  AddTextAt(page, "LShadeHours", kHoursCaption, kLeft, kTop + 48 + kPlotHeight, kHoursScale);
  AddTextAt(page, "ShadeHours", "", kLeft, kTop + 48 + kPlotHeight, kHoursScale, kYellow);
}

void TShadeReport::TakeDesign(const TBTLShed& shed) {
  designChanged_ = false;
  const std::uint64_t key = CarportSolidsKey(shed);
  // Unchanged solids keep the shade model and the generation. A new model bumps the generation,
  // which makes the day and the chosen sample out of date.
  if (shade_ && key == designKey_) return;
  shade_ = std::make_unique<TCarportShade>(shed);
  designKey_ = key;
  ++generation_;
}

void TShadeReport::StartDay(const TShadePlace& place, const TLocalTime& date) {
  day_ = std::make_unique<TDay>();
  day_->Place = place;
  day_->Date = date;
  day_->Generation = generation_;
  day_->Light = DaylightOf(place, date.Year, date.Month, date.Day);
  // When DaylightOf yields nothing, the day counts as complete with no samples.
  dayComplete_ = !day_->Light;
  if (day_->Light) {
    // The quarter hours from sunrise to sunset.
    day_->NextMinute = static_cast<int>(std::ceil(day_->Light->Sunrise / kStepMinutes)) * kStepMinutes;
    // The last minute is the one before ceil(sunset); for example, sunset at 1200.5 gives 1200.
    day_->LastMinute = std::min(kMinutesPerDay - 1, static_cast<int>(std::ceil(day_->Light->Sunset)) - 1);
  }
}

void TShadeReport::ComputeDay(TDayWork work) {
  // Nothing to do without a day, or once the day is complete.
  if (!day_ || dayComplete_) return;
  const auto start = std::chrono::steady_clock::now();
  TDay& d = *day_;
  while (d.NextMinute <= d.LastMinute) {
    const TLocalTime at{d.Date.Year, d.Date.Month, d.Date.Day, d.NextMinute / 60, d.NextMinute % 60, 0};
    TShadeSample sample = shade_->At(d.Place, at);
    // Only samples with a shade value are kept; the plot later dereferences Shaded without
    // checking it.
    if (sample.Shaded) d.Samples.push_back(sample);
    d.NextMinute += kStepMinutes;
    // The time check comes after each step, so a slice always advances at least one quarter hour.
    // In Slice mode it stops once 8 ms have passed; other modes run to the end of the day.
    if (work == TDayWork::Slice && std::chrono::steady_clock::now() - start >= kSlice) break;
  }
  dayComplete_ = d.NextMinute > d.LastMinute;
}

void TShadeReport::Update(TGLLayout& page, const TBTLShed& shed, const TSiteValues& site, int language,
                          TDayWork work) {
  // The design is taken on the first call and again after designChanged_ is set.
  if (designChanged_ || !shade_) TakeDesign(shed);
  const TShadePlace place = ShadePlaceOf(site);
  // The date text takes priority, with the stored date-time as fallback. When neither gives a
  // time, nothing is updated.
  std::optional<TLocalTime> chosen = ParseDateText(site.dateText);
  if (!chosen) chosen = LocalTimeOf(site.dateTime);
  if (!chosen) return;
  // A change of place, date or design generation restarts the day from sunrise.
  if (!day_ || !day_->Same(place, *chosen, generation_)) StartDay(place, *chosen);
  ComputeDay(work);

  // The chosen moment is computed again only when the generation, the place or the exact time
  // changed.
  if (!chosen_ || chosenGeneration_ != generation_ || !SamePlace(chosenPlace_, place) ||
      !SameTime(chosen_->Time, *chosen)) {
    chosen_ = shade_->At(place, *chosen);
    chosenGeneration_ = generation_;
    chosenPlace_ = place;
  }
  // Texts and plot only when something shown changed.
  const std::string key = std::to_string(language) + "/" + std::to_string(generation_) + "/" +
                          std::to_string(day_->Samples.size()) + "/" + std::to_string(dayComplete_) + "/" +
                          std::to_string(MinuteOf(*chosen)) + "/" + std::to_string(chosen_->Shaded.value_or(-1)) +
                          "/" + std::to_string(day_->Light ? day_->Light->Sunrise : -1);
  // Update can run every frame, but the widgets are rewritten only when the key changes: on a new
  // language, a new generation, more samples, completion, another minute, another shade value or
  // another sunrise.
  if (key == shownKey_) return;
  shownKey_ = key;
  Show(page, *chosen);
}

void TShadeReport::Show(TGLLayout& page, const TLocalTime& chosen) {
  // Places the value text kCaptionGap pixels after the label's printed width; it does nothing if
  // either text is missing.
  const auto placeAfter = [&page](const char* caption, const char* value, const std::string& text) {
    TGLText* label = page.FindText(caption);
    TGLText* shown = page.FindText(value);
    if (!label || !shown) return;
    shown->Caption = text;
    shown->X = label->X + static_cast<int>(PrintedWidth(label->Caption, label->Scale)) + kCaptionGap;
  };
  SetCaptionIn(&page, "LShade", Translate(kShadeCaption) + ":");
  // Without a shade value, the translated night word is shown instead of a percentage.
  placeAfter("LShade", "ShadeValue", chosen_->Shaded ? Percent(*chosen_->Shaded) : Translate(kNight));

  TGLPlot* plot = page.FindPlot("ShadePlot");
  const TDay& d = *day_;
  if (plot) {
    // The plot spans sunrise to sunset in minutes, or the whole day when there is no daylight.
    plot->From = d.Light ? d.Light->Sunrise : 0;
    plot->To = d.Light ? d.Light->Sunset : kMinutesPerDay;
    plot->Level = kShadedHalf;
    plot->Points.clear();
    for (const TShadeSample& s : d.Samples) plot->Points.push_back({static_cast<double>(MinuteOf(s.Time)), *s.Shaded});
    plot->Ticks.clear();
    for (int hour = 1; hour < 24; ++hour)
      if (hour * 60 > plot->From && hour * 60 < plot->To) plot->Ticks.push_back(hour * 60);
    plot->Marker.reset();
    const double minute = MinuteOf(chosen) + chosen.Second / 60.0;
    // The marker is set only when the chosen moment has a shade value and falls between sunrise
    // and sunset; otherwise it stays cleared.
    if (chosen_->Shaded && d.Light && minute >= d.Light->Sunrise && minute <= d.Light->Sunset) plot->Marker = minute;
  }
  SetCaptionIn(&page, "ShadeRise", d.Light ? ClockOfDay(static_cast<int>(std::lround(d.Light->Sunrise))) : "");
  if (TGLText* set = page.FindText("ShadeSet")) {
    set->Caption = d.Light ? ClockOfDay(static_cast<int>(std::lround(d.Light->Sunset))) : "";
    // Right-aligned so the sunset clock ends at the plot's right edge.
    set->X = kLeft + kPlotWidth - static_cast<int>(PrintedWidth(set->Caption, set->Scale));
  }

  std::string hours;
  if (!dayComplete_) {
    // "..." is shown while the day is still being sampled.
    hours = "...";
  } else {
    // ShadedRuns gives index pairs into Samples, and each run is printed as its first and last
    // sample time.
    for (const auto& [first, last] : ShadedRuns(d.Samples)) {
      if (!hours.empty()) hours += ", ";
      hours += ClockOfDay(MinuteOf(d.Samples[static_cast<std::size_t>(first)].Time)) + " - " +
               ClockOfDay(MinuteOf(d.Samples[static_cast<std::size_t>(last)].Time));
    }
    // A finished day with no runs shows the translated "none" text.
    if (hours.empty()) hours = Translate(kNone);
  }
  SetCaptionIn(&page, "LShadeHours", Translate(kHoursCaption) + ":");
  placeAfter("LShadeHours", "ShadeHours", hours);
  // Many short runs (a slatted wall in low sun) must stay inside the page.
  if (TGLText* shown = page.FindText("ShadeHours"))
    shown->Scale = ScaleToFit(hours, kHoursScale, kLeft + kPlotWidth - shown->X);
}

// The report is updated only while the "Time" page is among the visible layouts, found by a linear
// search.
void UpdateShadeReport(TBuildingToolLayout& tool, TDayWork work) {
  TGLLayout* page = tool.FindLayout("Time");
  if (!page) return;
  bool shown = false;
  for (int i = 0; i < tool.visibleLayouts.Count(); ++i) shown = shown || tool.visibleLayouts.Get(i) == page;
  if (shown) tool.shadeReport.Update(*page, tool.document.Shed(), tool.document.Site, tool.language, work);
}

}  // namespace quintrel
