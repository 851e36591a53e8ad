// The site behind the options pages: the scenery switches of "Background"
// and, on "Time", the time of day and direction sliders, the place and date
// windows and the shadow switch, with the texts that show the site values.
// Sky, ground and pavement, and the model with the sun's shadow, are
// compiled into the display lists as they are at that moment: a change of
// them or of the sun redraws as a colour change does, with new lists.
#include <cmath>
#include <string_view>

#include "designtool/DesignTool.h"
#include "designtool/DesignToolHost.h"
#include "designtool/ToolPages.h"
#include "render/Renderer.h"
#include "site/SiteTexts.h"

namespace quintrel {

void TBuildingToolLayout::OnBackgroundRadio(std::string_view name) {
  if (name == "Pano0") Graphics->PanoramaMode = 0;
  if (name == "Pano1") Graphics->PanoramaMode = 1;
  if (name == "Ground0") Graphics->GroundKind = 0;
  if (name == "Ground1") Graphics->GroundKind = 1;
  if (name == "Ground2") Graphics->GroundKind = 2;
  ApplyChange(TChange::Colors);
}

void TBuildingToolLayout::OnPavementCheck(std::string_view name) {
  if (name != "Pavement") return;
  // The flag turns over whatever the box shows; the page is brought in line
  // with the flag whenever a design sets it.
  Graphics->ShowPavement = !Graphics->ShowPavement;
  ApplyChange(TChange::Colors);
}

void TBuildingToolLayout::SyncBackgroundPage() {
  TGLLayout* page = FindLayout("Background");
  const TGraphics& g = *Graphics;
  SetRadioIn(page, "Pano1", g.PanoramaMode == 1);
  SetRadioIn(page, "Pano0", g.PanoramaMode != 1);
  SetRadioIn(page, "Ground0", g.GroundKind != 1 && g.GroundKind != 2);
  SetRadioIn(page, "Ground1", g.GroundKind == 1);
  SetRadioIn(page, "Ground2", g.GroundKind == 2);
  SetCheckedIn(page, "Pavement", g.ShowPavement != 0);
}

void TBuildingToolLayout::ShowSiteTime() {
  TGLLayout* page = FindLayout("Time");
  SetCaptionIn(page, "TimeValue", ClockText(document.Site.dateTime));
  SetCaptionIn(page, "DateValue", CalendarDateText(document.Site.dateTime));
}

void TBuildingToolLayout::ApplyTimeSlider() {
  TGLLayout* page = FindLayout("Time");
  const TGLSlider* slider = page ? page->FindSlider("TimeSl") : nullptr;
  if (!slider) return;
  document.Site.ApplyTimeSlider(slider->Value);
  ShowSiteTime();
  ApplyChange(TChange::Colors);
}

void TBuildingToolLayout::ApplyAzimuthSlider() {
  TGLLayout* page = FindLayout("Time");
  const TGLSlider* slider = page ? page->FindSlider("Azimuth") : nullptr;
  if (!slider) return;
  document.Site.azimuth = slider->Value;
  SetCaptionIn(page, "AzimuthValue", AzimuthText(document.Site.azimuth));
  Graphics->GroundAngle = document.Site.azimuth;
  // The regeneration redraws with new display lists: ground, pavement and
  // panorama are compiled turned.
  document.Shed().Regenerate();
}

void TBuildingToolLayout::ChoosePlace() {
  if (host_->ChoosePlace(document.Site, locations)) dialogClosedAt = host_->TickCount();
  SetCaptionIn(FindLayout("Time"), "City", document.Site.cityName);
  ApplyChange(TChange::Colors);
}

void TBuildingToolLayout::ChooseDate() {
  double chosen = document.Site.dateTime;
  if (host_->ChooseDate(chosen) && !DateTimeText(chosen).empty()) {
    document.Site.SetDateTime(chosen);
    dialogClosedAt = host_->TickCount();
    // The slider shows the new time of day; the next move starts from it.
    SetSliderIn(FindLayout("Time"), "TimeSl", document.Site.TimeSliderMinutes());
  }
  ShowSiteTime();
  ApplyChange(TChange::Colors);
}

void TBuildingToolLayout::SetShadow(bool on) {
  document.Site.shadow = on;
  ApplyChange(TChange::Colors);
}

void TBuildingToolLayout::ShowSiteValues() {
  TGLLayout* page = FindLayout("Time");
  if (!page) return;
  SetSliderIn(page, "TimeSl", document.Site.TimeSliderMinutes());
  SetSliderIn(page, "Azimuth", document.Site.AzimuthSliderDegrees());
  SetCaptionIn(page, "City", document.Site.cityName);
  SetCaptionIn(page, "AzimuthValue", AzimuthText(document.Site.azimuth));
  SetCheckedIn(page, "Shadow", document.Site.shadow != 0);
  ShowSiteTime();
}

void TBuildingToolLayout::RefreshSitePage() {
  if (!FindLayout("Time")) return;
  ShowSiteValues();
  ApplyTimeSlider();
  ApplyAzimuthSlider();
}

}  // namespace quintrel
