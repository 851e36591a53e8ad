// The construction page "Dimensions": width, length and the two heights on
// millimetre sliders, snapped to 50 mm for their labels and stored as
// decimal metres when a slider is released.
#include <string>

#include "core/Rounding.h"
#include "designtool/DesignTool.h"
#include "designtool/ToolPages.h"
#include "model/BuildingParams.h"

namespace quintrel {
namespace {

// The label beside each dimension slider.
const char* LabelOf(const std::string& slider) {
  if (slider == "Width") return "WLabel";
  if (slider == "Length") return "LLabel";
  if (slider == "Height") return "HLabel";
  if (slider == "Height2") return "HLabel2";
  return nullptr;
}

// A slider value rounded to the 50 mm its label shows.
long long Snapped50(int millimetres) { return static_cast<long long>(Snap(millimetres, 50)); }

double MetresOf(long long millimetres) { return RoundDecimals(millimetres / 1000.0, 2); }

void OnDimensionChange(TGLSlider* slider) {
  if (const char* label = LabelOf(slider->Name))
    slider->Owner->SetCaption(label, DimensionLabel(Snapped50(slider->Value) / 10));
}

void OnDimensionRelease(TBuildingToolLayout& tool, TGLSlider* slider) {
  TBTLShed& b = tool.document.Shed();
  b.SetAddBeams(false);
  SetCheckedIn(tool.FindLayout("Beams"), "AddBeams", false);

  const long long v = Snapped50(slider->Value);
  OnDimensionChange(slider);
  const std::string& name = slider->Name;
  if (name == "Width") {
    b.Width = MetresOf(v);
    b.WallOffset = RoundDecimals(b.Width - (b.Model2 ? 0.35 : 0.25), 2);
  } else if (name == "Length") {
    b.TwoPostDefault = 0;
    b.AutoPosts = 1;
    b.Length = MetresOf(v);
  } else if (name == "Height") {
    b.Height = MetresOf(v);
  } else if (name == "Height2") {
    b.Height2 = MetresOf(v);
    // The roof end at the wall stays at least 0.70 m above the front; this
    // is enforced here only, not when the front height changes later.
    // Compared in whole millimetres, so 2.75 against 2.05 is not a near miss.
    if (ToControlUnits(b.Height2, 1000) - 700 < ToControlUnits(b.Height, 1000)) {
      b.Height2 = RoundDecimals(b.Height + 0.70, 2);
      const long long shown = static_cast<long long>(Snap(static_cast<double>(ToControlUnits(b.Height2, 1000)), 50));
      slider->Owner->SetCaption("HLabel2", DimensionLabel(shown / 10));
    }
  }
  tool.ApplyChange(TChange::MainStructure);
}

}  // namespace

TGLLayout* BuildDimensionsPage(TBuildingToolLayout& tool, int H) {
  TGLLayout* page = AddLayout(tool, "Dimensions", 140, H - 320, 518, 230);
  AddBackground(*page, "DimensionSelector", 515, 226);
  const TBTLShed* b = &tool.document.Shed();
  const auto addSlider = [&](const char* name, int x, int y, int w, int min, int max, double metres) {
    // Construction truncates; the synchronisation at the end of the
    // construction sets the rounded value.
    TGLSlider* slider = page->AddSlider(name, x, y, w, 30, min, max, 100, static_cast<int>(metres * 1000), 255,
                                        255, 255, 255);
    slider->MinorTicks = 100;
    slider->MajorTicks = 0;
    slider->OnChange = OnDimensionChange;
    slider->OnRelease = [&tool](TGLSlider* s) { OnDimensionRelease(tool, s); };
    return slider;
  };
  const auto addEntry = [&](const char* name, int x, int y) {
    TGLButton* button = page->AddButton(name, x, y, 150, 30, 0, 0, nullptr);
    button->EditMarker = true;
    button->OnClickFn = [&tool](TGLButton* sender) {
      if (tool.ValueEntryHook) tool.ValueEntryHook(sender);
    };
  };

  AddTextAt(*page, "DimWidth", "Szeroko\x9C\xE6", 20, 5, 1.5); // Szerokość
  AddTextAt(*page, "WLabel", "-", 345, 18, 1.0, kYellow);
  addSlider("Width", 20, 50, 475, 2000, 9800, b ? b->Width : 0);
  AddTextAt(*page, "DimLength", "D\xB3ugo\x9C\xE6", 20, 75, 1.5); // Długość
  AddTextAt(*page, "LLabel", "-", 345, 88, 1.0, kYellow);
  addSlider("Length", 20, 120, 475, 3000, 18000, b ? b->Length : 0);
  AddTextAt(*page, "DimHeight", "Wysoko\x9C\xE6", 20, 145, 1.0); // Wysokość
  AddTextAt(*page, "DimHeight2", "Wysoko\x9C\xE6 (od \x9C" "ciany)", 265, 145, 1.0); // Wysokość (od ściany)
  AddTextAt(*page, "HLabel", "-", 20, 173, 1.0, kYellow);
  AddTextAt(*page, "HLabel2", "3000 cm", 335, 173, 1.0, kYellow);
  addSlider("Height", 20, 200, 220, 1800, 3000, b ? b->Height : 0);
  addSlider("Height2", 275, 200, 220, 2500, 3500, b ? b->Height2 : 0);
  addEntry("BWidth", 335, 20);
  addEntry("BLength", 335, 90);
  addEntry("BHeight", 375, 160);
  addEntry("BHeight2", 335, 175);
  page->OnRefresh = [&tool](TGLLayout* self) { tool.RefreshDimensionPages(self); };
  return page;
}

void TBuildingToolLayout::RefreshDimensionLabels() {
  TGLLayout* page = FindLayout("Dimensions");
  if (!page) return;
  const struct {
    const char* Slider;
    const char* Label;
    bool Snapped;
  } rows[] = {{"Width", "WLabel", true}, {"Length", "LLabel", true}, {"Height", "HLabel", false},
              {"Height2", "HLabel2", false}};
  for (const auto& row : rows) {
    const TGLSlider* slider = page->FindSlider(row.Slider);
    if (!slider) continue;
    const long long value = row.Snapped ? Snapped50(slider->Value) : slider->Value;
    page->SetCaption(row.Label, DimensionLabel(value / 10));
  }
}

}  // namespace quintrel
