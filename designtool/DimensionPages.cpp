// The construction page "Dimensions": width, length and the two heights on
// millimetre sliders, snapped to 50 mm for their labels and stored as
// decimal metres when a slider is released. The controls' names, ranges,
// steps and captions are the parameter table's; only their places are here.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Rounding.h"
#include "core/Verify.h"
#include "designtool/DesignTool.h"
#include "designtool/ToolPages.h"
#include "model/BuildingParams.h"

namespace quintrel {
namespace {

constexpr std::string_view kPage = "Dimensions";

// The parameter whose slider on this page is `slider`, or null.
const TBuildingParam* ParamOfSlider(std::string_view slider) {
  for (const TBuildingParam& param : BuildingParams())
    if (param.Panel != nullptr && param.Panel == kPage && param.Slider != nullptr && param.Slider == slider)
      return &param;
  return nullptr;
}

// The page's controls in the order they are added (which is the order they
// are drawn in): each names its parameter and the part of it shown.
enum class TPart : std::uint8_t { Caption, Label, Slider, Entry };
struct TPlace {
  const char* Param;
  TPart Part;
  int X, Y;
  int Width = 0;          // sliders
  double Scale = 1.0;     // captions
  // Labels: the slider's value rounded to the 50 mm the width and length
  // are stored in; the heights show it as it is.
  bool Snapped = false;
};

// clang-format off
constexpr TPlace kPlaces[] = {
    {"Width", TPart::Caption, 20, 5, 0, 1.5},
    {"Width", TPart::Label, 345, 18, 0, 1.0, true},
    {"Width", TPart::Slider, 20, 50, 475},
    {"Length", TPart::Caption, 20, 75, 0, 1.5},
    {"Length", TPart::Label, 345, 88, 0, 1.0, true},
    {"Length", TPart::Slider, 20, 120, 475},
    {"Height", TPart::Caption, 20, 145},
    {"Height2", TPart::Caption, 265, 145},
    {"Height", TPart::Label, 20, 173},
    {"Height2", TPart::Label, 335, 173},
    {"Height", TPart::Slider, 20, 200, 220},
    {"Height2", TPart::Slider, 275, 200, 220},
    {"Width", TPart::Entry, 335, 20},
    {"Length", TPart::Entry, 335, 90},
    {"Height", TPart::Entry, 375, 160},
    {"Height2", TPart::Entry, 335, 175},
};
// clang-format on

const TBuildingParam& ParamOf(const TPlace& place) {
  const TBuildingParam* param = FindParam(place.Param);
  QUINTREL_VERIFY(param != nullptr && param->Panel != nullptr && param->Panel == kPage && param->Slider != nullptr);
  return *param;
}

// Whether the label of `param`'s slider shows the snapped value.
bool LabelSnapped(const TBuildingParam& param) {
  for (const TPlace& place : kPlaces)
    if (place.Part == TPart::Label && place.Param == std::string_view(param.Name)) return place.Snapped;
  return false;
}

// A slider value rounded to the 50 mm its label shows.
long long Snapped50(int millimetres) { return static_cast<long long>(Snap(millimetres, 50)); }

double MetresOf(long long millimetres) { return RoundDecimals(millimetres / 1000.0, 2); }

void OnDimensionChange(TGLSlider* slider) {
  if (const TBuildingParam* param = ParamOfSlider(slider->Name))
    slider->Owner->SetCaption(param->Label, DimensionLabel(Snapped50(slider->Value) / 10));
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
  TGLLayout* page = AddLayout(tool, kPage, 140, H - 320, 518, 230);
  AddBackground(*page, "DimensionSelector", 515, 226);
  const TBTLShed& b = tool.document.Shed();
  for (const TPlace& place : kPlaces) {
    const TBuildingParam& param = ParamOf(place);
    switch (place.Part) {
      case TPart::Caption:
        AddTextAt(*page, std::string("Dim") + param.Name, param.Caption, place.X, place.Y, place.Scale);
        break;
      case TPart::Label:
        // The synchronisation at the end of the construction writes them.
        AddTextAt(*page, param.Label, "-", place.X, place.Y, 1.0, kYellow);
        break;
      case TPart::Slider: {
        const TControlRange range = SliderRange(param, b);
        const int step = static_cast<int>(ToControlUnits(param.Step, param.SliderScale));
        // Construction truncates; the synchronisation at the end of the
        // construction sets the rounded value.
        TGLSlider* slider = page->AddSlider(param.Slider, place.X, place.Y, place.Width, 30,
                                            static_cast<int>(range.Min), static_cast<int>(range.Max), step,
                                            static_cast<int>(ParamValue(b, param) * param.SliderScale), 255, 255,
                                            255, 255);
        slider->MinorTicks = step;
        slider->MajorTicks = 0;
        slider->OnChange = OnDimensionChange;
        slider->OnRelease = [&tool](TGLSlider* s) { OnDimensionRelease(tool, s); };
        break;
      }
      case TPart::Entry: {
        TGLButton* button = page->AddButton(param.Entry, place.X, place.Y, 150, 30, 0, 0, nullptr);
        button->EditMarker = true;
        button->OnClickFn = [&tool](TGLButton* sender) {
          if (tool.ValueEntryHook) tool.ValueEntryHook(sender);
        };
        break;
      }
    }
  }
  page->OnRefresh = [&tool](TGLLayout* self) { tool.RefreshDimensionPages(self); };
  return page;
}

void TBuildingToolLayout::RefreshDimensionLabels() {
  TGLLayout* page = FindLayout(kPage);
  if (!page) return;
  for (const TBuildingParam& param : BuildingParams()) {
    if (param.Panel == nullptr || param.Panel != kPage || param.Slider == nullptr) continue;
    const TGLSlider* slider = page->FindSlider(param.Slider);
    if (!slider) continue;
    const long long value = LabelSnapped(param) ? Snapped50(slider->Value) : slider->Value;
    page->SetCaption(param.Label, DimensionLabel(value / 10));
  }
}

}  // namespace quintrel
