// The options pages: "Background" (panorama or gradient sky, ground and
// pavement), "Time" (the simulated sun: time, date, place, direction and
// shadow) and the title-only "Options".
#include <string>

#include "designtool/DesignTool.h"
#include "designtool/ToolPages.h"

namespace quintrel {
namespace {

TGLLayout* AddOptionPage(TBuildingToolLayout& tool, const char* name, double x, double y) {
  TGLLayout* page = AddLayout(tool, name, x, y, 518, 230);
  AddBackground(*page, "OptionsSelector", 515, 226);
  // The handler captures the tool by reference, so the tool must outlive this page. Refreshing any
  // option page goes through the tool's RefreshOptionPages with that page.
  page->OnRefresh = [&tool](TGLLayout* self) { tool.RefreshOptionPages(self); };
  return page;
}

TGLRadioButton* AddRadio(TBuildingToolLayout& tool, TGLLayout& page, const char* name, const char* caption, int x,
                         int y, int group, bool checked) {
  // Each radio is 100 wide, at scale 1.0, in opaque white. The group number ties radios together:
  // the backdrop radios use group 1 and the ground radios group 2.
  TGLRadioButton* radio = page.AddRadioButton(name, caption, x, y, 100, group, checked, 1.0, 255, 255, 255, 255);
  // Only the radio's name reaches the tool, so OnBackgroundRadio tells the choices apart by names
  // such as "Pano0" or "Ground2". Renaming a radio here means changing the tool as well.
  radio->OnClick = [&tool](TGLRadioButton* self) { tool.OnBackgroundRadio(self->Name); };
  return radio;
}

}  // namespace

// The title-only page is 230 high and placed at H - 230, so its bottom meets H. ActiveItem starts
// at "Background"; the frame drawing compares it with "Time" to decide whether the time page is
// shown.
TGLLayout* BuildOptionsPage(TBuildingToolLayout& tool, int H) {
  TGLLayout* page = AddOptionPage(tool, "Options", 80, H - 230);
  page->ActiveItem = "Background";
  AddTextAt(*page, "OPT", "Options", 20, 5, 1.5);
  return page;
}

TGLLayout* BuildBackgroundPage(TBuildingToolLayout& tool, int H) {
  // This position is only the first one: LayoutPanels later moves the "Background" and "Time"
  // pages to its shared page column.
  TGLLayout* page = AddOptionPage(tool, "Background", 140, H - 320);
  AddTextAt(*page, "LBack", "T\xB3o", 20, 5, 1.5); // Tło
  AddRadio(tool, *page, "Pano1", "Panorama 360\xB0 (\xB3\xB9ka)", 20, 60, 1, true); // Panorama 360° (łąka)
  AddRadio(tool, *page, "Pano0", "Brak (gradient)", 20, 100, 1, false);
  AddTextAt(*page, "LBack2", "Ziemia", 20, 135, 1.5);
  AddRadio(tool, *page, "Ground1", "Trawa", 20, 190, 2, true);
  AddRadio(tool, *page, "Ground2", "Beton", 180, 190, 2, false);
  AddRadio(tool, *page, "Ground0", "Brak", 350, 190, 2, false);
  // The handler ignores the new state and passes only the box's name, so OnPavementCheck has to
  // read the box itself.
  page->AddCheckBox("Pavement", "Posadzka", 298, 144, 100, true, 1.0, 255, 255, 255, 255)->OnClick =
      [&tool](TGLCheckBox* box, bool) { tool.OnPavementCheck(box->Name); };
  return page;
}

TGLLayout* BuildTimePage(TBuildingToolLayout& tool, int H) {
  TGLLayout* page = AddOptionPage(tool, "Time", 140, H - 320);
  AddTextAt(*page, "LSunPos", "Pozycja S\xB3o\xF1" "ca", 20, 5, 1.2); // Pozycja Słońca
  // The slider runs from 0 to kTimeSliderLast in steps of 1, starts at 720 and has a minor tick
  // every 60 steps.
  TGLSlider* time = page->AddSlider("TimeSl", 20, 80, 470, 30, 0, kTimeSliderLast, 1, 720, 255, 255, 255, 255);
  time->MinorTicks = 60;
  // Both dragging and releasing call ApplyTimeSlider, so the value is applied while moving and
  // once more at the final position.
  time->OnChange = time->OnRelease = [&tool](TGLSlider*) { tool.ApplyTimeSlider(); };
  TGLSlider* azimuth = page->AddSlider("Azimuth", 280, 145, 210, 30, kAzimuthSliderMin, kAzimuthSliderMax, 10, 0,
                                       255, 255, 255, 255);
  azimuth->MinorTicks = 10;
  azimuth->OnChange = azimuth->OnRelease = [&tool](TGLSlider*) { tool.ApplyAzimuthSlider(); };
  // Any non-zero site shadow value starts the box checked. A click hands the box's new Checked
  // state to SetShadow.
  const bool shadow = tool.document.Site.shadow != 0;
  page->AddCheckBox("Shadow", "Cie\xF1", 380, 15, 100, shadow, 0.6, 255, 255, 255, 255)->OnClick = // Cień
      [&tool](TGLCheckBox* box, bool) { tool.SetShadow(box->Checked); };
  AddTextAt(*page, "L1", "Czas", 20, 50, 1.0);
  AddTextAt(*page, "L2", "Data", 250, 50, 1.0);
  AddTextAt(*page, "L3", "Lokacja:", 20, 110, 1.0);
  // The city name is copied from the site once, when the page is built. Nothing in this routine
  // updates it later.
  AddTextAt(*page, "City", tool.document.Site.cityName, 140, 110, 1.0, kYellow);
  AddTextAt(*page, "L4", "Azymut:", 20, 140, 1.0);
  AddTextAt(*page, "AzimuthValue", "0\xB0 [N]", 140, 140, 1.0, kYellow); // 0° [N]
  AddTextAt(*page, "TimeValue", "12:00", 155, 50, 1.0, kYellow);
  AddTextAt(*page, "DateValue", "Dzi\x9C", 360, 50, 1.0, kYellow); // Dziś
  AddTextAt(*page, "L5", "[wybierz]", 390, 115, 0.6);
  // Without picture or marker: they make the place and the date clickable.
  page->AddButton("SetLocation", 390, 115, 100, 30, 0, 0, nullptr)->OnClickFn = [&tool](TGLButton*) {
    tool.ChoosePlace();
  };
  page->AddButton("BDate", 340, 50, 160, 30, 0, 0, nullptr)->OnClickFn = [&tool](TGLButton*) { tool.ChooseDate(); };
  AddTextAt(*page, "P1", "Pozycja S\xB3o\xF1" "ca jest automatycznie wyznaczana", 40, 170, 0.7, kHintYellow); // Pozycja Słońca jest automatycznie wyznaczana
  AddTextAt(*page, "P2", "na podstawie po\xB3o\xBF" "enia, kierunku oraz daty/czasu", 25, 190, 0.7, kHintYellow); // na podstawie położenia, kierunku oraz daty/czasu
  // The Shadow box's scale is picked from four per-language values according to tool.language.
  page->SetScaleByLanguage("Shadow", 1.0, 0.7, 0.7, 1.0, tool.language);
  TShadeReport::AddTo(*page);
  return page;
}

}  // namespace quintrel
