// The shade report of the "Time" page: the share of the parking area in the
// carport's shadow at the chosen time, a plot of the day from sunrise to
// sunset with that time marked, and the times with half the area or more in
// shade. It follows the design, the site and the language lazily: every
// frame drawn with the page shown brings it in line, and a large carport's
// day is computed a slice per frame so that the page stays live meanwhile.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shade/CarportShade.h"

namespace quintrel {

class TBTLShed;
class TGLLayout;
class TBuildingToolLayout;
struct TSiteValues;

// How much of the day's samples an update may compute.
enum class TDayWork {
  Slice,  // as many as fit in a few milliseconds; the next frame goes on
  Whole,  // all of them now
};

class TShadeReport {
 public:
  TShadeReport();
  ~TShadeReport();
  TShadeReport(const TShadeReport&) = delete;
  TShadeReport& operator=(const TShadeReport&) = delete;

  // Makes the "Time" page taller and adds the report's texts and plot under
  // its other controls.
  static void AddTo(TGLLayout& page);

  // The carport was regenerated: what casts is looked at again.
  void DesignChanged() { designChanged_ = true; }

  // Brings the page's texts and plot in line with the carport, the site and
  // the interface language (1 Polish .. 4 French).
  void Update(TGLLayout& page, const TBTLShed& shed, const TSiteValues& site, int language, TDayWork work);

  // The share at the chosen time as last shown; none at night.
  std::optional<double> Shaded() const { return chosen_ ? chosen_->Shaded : std::nullopt; }
  // All samples of the day are in.
  bool DayComplete() const { return dayComplete_; }

 private:
  struct TDay;
  void TakeDesign(const TBTLShed& shed);
  void StartDay(const TShadePlace& place, const TLocalTime& date);
  void ComputeDay(TDayWork work);
  void Show(TGLLayout& page, const TLocalTime& chosen);

  std::unique_ptr<TCarportShade> shade_;
  std::uint64_t designKey_ = 0;
  bool designChanged_ = true;
  // Whatever changed since the last update: the day and the chosen time
  // are computed again for a new design.
  std::uint64_t generation_ = 0;

  std::unique_ptr<TDay> day_;
  bool dayComplete_ = false;

  std::optional<TShadeSample> chosen_;
  TShadePlace chosenPlace_;
  std::uint64_t chosenGeneration_ = 0;
  std::string shownKey_;
};

// The design tool's "Time" page, when it is shown, brought in line (each
// frame, before the layouts are drawn).
void UpdateShadeReport(TBuildingToolLayout& tool, TDayWork work);

// Hours and minutes as "hh:nn".
std::string ClockOfDay(int minutes);

}  // namespace quintrel
