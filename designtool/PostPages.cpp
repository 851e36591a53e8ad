// The construction pages "Beams" (front posts: count, the shift of the
// selected post, the post row's distance from the wall) and "RearBeams"
// (posts along the house wall and their distance from it).
#include <algorithm>
#include <charconv>
#include <string>

#include "core/Rounding.h"
#include "designtool/DesignTool.h"
#include "designtool/ToolPages.h"
#include "model/BuildingParams.h"

namespace quintrel {
namespace {

// One radio button or check box for each entry of the building's arrays; posts at or beyond this
// count get no control.
constexpr int kPostControls = TBTLBuilding::ArrayCount;

// Post radios and check boxes are named "1" .. "10"; a name that is not a
// number counts as the first post.
int PostIndexOf(const std::string& name) {
  // from_chars must consume the whole name. For example, "10" gives index 9, while "7x" fails the
  // end check and gives 0.
  int number = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  if (error != std::errc() || end != name.data() + name.size()) return 0;
  return number - 1;
}

// Slider centimetres to metres, rounded to two decimals; for example, 125 becomes 1.25.
double CentimetresToMetres(int centimetres) { return RoundDecimals(centimetres / 100.0, 2); }

void OnPostShiftChange(TBuildingToolLayout& tool, TGLSlider* slider) {
  // The slider value is in centimetres. The model is written live on each change, and the
  // structure is rebuilt only on release.
  const int v = slider->Value;
  slider->Owner->SetCaption("MVLabel", ShiftLabel(v, true));
  // The post chosen last by SelectPost.
  const int post = tool.selectedPost;
  // Posts beyond the arrays have no shift of their own.
  if (post >= 0 && post < kPostControls) tool.document.Shed().PostShift[post] = CentimetresToMetres(v);
}

void OnWallOffsetChange(TBuildingToolLayout& tool, TGLSlider* slider) {
  slider->Owner->SetCaption("MVLabel2", ShiftLabel(slider->Value, false));
  // Written on every slider change. Rebuilding waits for OnRelease in BuildBeamsPage.
  tool.document.Shed().WallOffset = CentimetresToMetres(slider->Value);
}

void OnRearOffsetChange(TBuildingToolLayout& tool, TGLSlider* slider) {
  tool.handles.HideHandles("");
  slider->Owner->SetCaption("MVLabel3", ShiftLabel(slider->Value, false));
  // Written live; the rebuild waits for the slider's release.
  tool.document.Shed().RearOffset = CentimetresToMetres(slider->Value);
}

void OnWallPostClick(TBuildingToolLayout& tool, TGLCheckBox* box) {
  TBTLShed& b = tool.document.Shed();
  const bool on = box->Checked;  // the toolkit has already inverted it
  if (box->Name == "All") {
    // Each post as SetWallPost does it, with a single regeneration at the end.
    const int posts = std::min<int>(b.PostCount, kPostControls);
    for (int i = 0; i < posts; ++i) b.SetWallPost(i, on);
    // The "D1" box on the "Addons" page mirrors PostsByWall after all the changes.
    SetCheckedIn(tool.FindLayout("Addons"), "D1", b.PostsByWall);
    b.Regenerate();
  } else {
    // A numbered box changes one post through the tool, which regenerates after that single
    // change.
    tool.SetWallPost(PostIndexOf(box->Name), on);
  }
}

void OnAutoPostsClick(TBuildingToolLayout& tool, TGLCheckBox* box) {
  // After the structure is rebuilt, the post is selected again so the shift controls show its
  // stored value, and the count is shown again.
  tool.document.Shed().SetAutoPosts(box->Checked);
  tool.ApplyChange(TChange::MainStructure);
  tool.SelectPost(tool.selectedPost);
  tool.ShowPostCount();
}

void OnAddBeamsClick(TBuildingToolLayout& tool, TGLCheckBox* box) {
  // The same follow-up as the auto-posts box: rebuild, select the post again and show the count.
  tool.document.Shed().SetAddBeams(box->Checked);
  tool.ApplyChange(TChange::MainStructure);
  tool.SelectPost(tool.selectedPost);
  tool.ShowPostCount();
}

TGLSlider* AddShiftSlider(TGLLayout& page, const char* name, int x, int y, int min, int max, int minor,
                          int major) {
  // Every shift slider is 180 by 30; only the range and the tick spacing vary.
  TGLSlider* slider = page.AddSlider(name, x, y, 180, 30, min, max, 1, 0, 255, 255, 255, 255);
  slider->MinorTicks = minor;
  slider->MajorTicks = major;
  return slider;
}

void AddEntryButton(TBuildingToolLayout& tool, TGLLayout& page, const char* name, int x, int y) {
  // The click is passed to ValueEntryHook with the button as sender when a hook is set; otherwise
  // it does nothing.
  TGLButton* button = page.AddButton(name, x, y, 100, 30, 0, 0, nullptr);
  button->EditMarker = true;
  // The lambdas capture the tool by reference, so the tool must outlive the page and its controls.
  button->OnClickFn = [&tool](TGLButton* sender) {
    if (tool.ValueEntryHook) tool.ValueEntryHook(sender);
  };
}

}  // namespace

TGLLayout* BuildBeamsPage(TBuildingToolLayout& tool, int H) {
  TGLLayout* page = AddLayout(tool, "Beams", 140, H - 250, 518, 160);
  AddBackground(*page, "BeamsSelector", 515, 196);
  AddTextAt(*page, "DimWidth", "Przesuni\xEA" "cie s\xB3upk\xF3w", 20, 5, 1.5); // Przesunięcie słupków
  AddTextAt(*page, "CntColumn", "Ilo\x9C\xE6 s\xB3upk\xF3w", 20, 54, 1.0); // Ilość słupków
  page->AddCheckBox("CntColumnAuto", "Domy\x9Clnie", 398, 54, 100, true, 1.0, 255, 255, 255, 255)->OnClick = // Domyślnie
      [&tool](TGLCheckBox* box, bool) { OnAutoPostsClick(tool, box); };
  page->AddCheckBox("AddBeams", "Dodatkowe el. no\x9Cne", 398, 54, 100, false, 1.0, 255, 255, 255, 255)->OnClick = // Dodatkowe el. nośne
      [&tool](TGLCheckBox* box, bool) { OnAddBeamsClick(tool, box); };
  // Placeholder text; ShowPostCount writes the real count.
  AddTextAt(*page, "CntColumnValueLabel", "12", 240, 54, 0.9, kYellow);
  // The entry button lies over the count label, so a click on the number goes to the value entry
  // hook.
  AddEntryButton(tool, *page, "CntColumnValue", 230, 54);
  AddTextAt(*page, "LColumn", "Kolumna", 20, 90, 1.0);
  // Radio k + 1 sits at x = 160 + 70·k. Only the first radio starts checked.
  for (int k = 0; k < kPostControls; ++k) {
    const std::string name = std::to_string(k + 1);
    TGLRadioButton* radio =
        page->AddRadioButton(name, name, 160 + 70 * k, 90, 70, 2, k == 0, 1.0, 255, 255, 255, 255);
    // The radio's name is parsed back to a zero-based post index.
    radio->OnClick = [&tool](TGLRadioButton* button) { tool.SelectPost(PostIndexOf(button->Name)); };
  }
  AddTextAt(*page, "LMov", "Przesuni\xEA" "cie", 20, 120, 1.0); // Przesunięcie
  // The post shift ranges from -130 to 130 cm.
  TGLSlider* shift = AddShiftSlider(*page, "Movement", 200, 122, -130, 130, 10, 50);
  shift->OnChange = [&tool](TGLSlider* s) { OnPostShiftChange(tool, s); };
  // OnChange only updates the label and the model. OnRelease also rebuilds the structure once, so
  // dragging the slider never regenerates at each step.
  shift->OnRelease = [&tool](TGLSlider* s) {
    OnPostShiftChange(tool, s);
    tool.ApplyChange(TChange::MainStructure);
    tool.SelectPost(tool.selectedPost);
  };
  AddTextAt(*page, "MVLabel", "0cm", 400, 125, 0.7, kYellow);
  AddEntryButton(tool, *page, "BMovement", 400, 125);
  AddTextAt(*page, "LMov2", "Przesuni\xEA" "cie (od \x9C" "ciany)", 20, 150, 1.0); // Przesunięcie (od ściany)
  // The distance from the wall ranges from 0 to 430 cm.
  TGLSlider* wall = AddShiftSlider(*page, "Movement2", 400, 152, 0, 430, 100, 5);
  wall->OnChange = [&tool](TGLSlider* s) { OnWallOffsetChange(tool, s); };
  wall->OnRelease = [&tool](TGLSlider* s) {
    OnWallOffsetChange(tool, s);
    tool.ApplyChange(TChange::MainStructure);
    // After the rebuild, the stored offset is written back to the slider and its label.
    tool.RefreshWallOffset();
  };
  AddTextAt(*page, "MVLabel2", "0cm", 400, 155, 0.7, kYellow);
  AddEntryButton(tool, *page, "BMovement2", 400, 155);
  page->OnRefresh = [&tool](TGLLayout* self) { tool.RefreshDimensionPages(self); };
  return page;
}

TGLLayout* BuildRearBeamsPage(TBuildingToolLayout& tool, int H) {
  TGLLayout* page = AddLayout(tool, "RearBeams", 140, H - 250, 518, 160);
  AddBackground(*page, "RearBeamsSelector", 515, 196);
  AddTextAt(*page, "DimWidth", "S\xB3upki przy\x9C" "cienne", 20, 5, 1.5); // Słupki przyścienne
  // One handler serves "All" and every numbered box; OnWallPostClick tells them apart by name.
  const auto wallPost = [&tool](TGLCheckBox* box, bool) { OnWallPostClick(tool, box); };
  page->AddCheckBox("All", "W\xB3\xB9" "cz/wy\xB3\xB9" "cz wszystkie", 160, 110, 70, false, 1.0, 255, 255, 255, 255)->OnClick = // Włącz/wyłącz wszystkie
      wallPost;
  AddTextAt(*page, "LMov3", "Przesuni\xEA" "cie (od \x9C" "ciany)", 20, 150, 1.0); // Przesunięcie (od ściany)
  TGLSlider* rear = AddShiftSlider(*page, "Movement3", 400, 152, 0, 430, 100, 5);
  rear->OnChange = [&tool](TGLSlider* s) { OnRearOffsetChange(tool, s); };
  rear->OnRelease = [&tool](TGLSlider* s) {
    OnRearOffsetChange(tool, s);
    tool.ApplyChange(TChange::MainStructure);
    tool.RefreshWallOffset();
  };
  AddTextAt(*page, "MVLabel3", "0cm", 400, 155, 0.7, kYellow);
  AddEntryButton(tool, *page, "BMovement3", 400, 155);
  AddTextAt(*page, "RLColumn", "Kolumna", 20, 60, 1.0);
  for (int k = 0; k < kPostControls; ++k) {
    const std::string name = std::to_string(k + 1);
    // Each numbered box starts checked and calls the shared handler.
    page->AddCheckBox(name, name, 160 + 70 * k, 60, 70, true, 1.0, 255, 255, 255, 255)->OnClick = wallPost;
  }
  page->OnRefresh = [&tool](TGLLayout* self) { tool.RefreshDimensionPages(self); };
  return page;
}

void TBuildingToolLayout::SelectPost(int index) {
  // The index is stored even when there is no Beams page.
  selectedPost = index;
  if (TGLLayout* beams = FindLayout("Beams"); beams) {
    // An index outside the arrays shows a shift of 0.
    const double shift = index >= 0 && index < kPostControls ? document.Shed().PostShift[index] : 0.0;
    // Metres to slider centimetres, rounded half up; for example, 0.355 m becomes 35.5 and then
    // 36.
    const int v = static_cast<int>(RoundHalfUp(shift * 100));
    beams->SetCaption("MVLabel", ShiftLabel(v, true));
    SetSliderIn(beams, "Movement", v);
  }
  // The count is refreshed on every selection.
  ShowPostCount();
}

void TBuildingToolLayout::ShowPostCount() {
  TGLLayout* beams = FindLayout("Beams");
  // Nothing to update without the Beams page.
  if (!beams) return;
  beams->SetCaption("CntColumnValueLabel", std::to_string(document.Shed().PostCount));
  SetCheckedIn(beams, "CntColumnAuto", document.Shed().AutoPosts);
}

void TBuildingToolLayout::SetWallPost(int index, bool on) {
  // Unlike the "All" box, which regenerates once after switching many posts, this regenerates
  // after each single post.
  document.Shed().SetWallPost(index, on);
  SetCheckedIn(FindLayout("Addons"), "D1", document.Shed().PostsByWall);
  document.Shed().Regenerate();
}

void TBuildingToolLayout::RefreshWallOffset() {
  TGLLayout* beams = FindLayout("Beams");
  if (!beams) return;
  // The stored metres are scaled by 100 into the slider's units.
  const int v = static_cast<int>(ToControlUnits(document.Shed().WallOffset, 100));
  beams->SetCaption("MVLabel2", ShiftLabel(v, false));
  SetSliderIn(beams, "Movement2", v);
}

}  // namespace quintrel
