// The design tool's object: its lifetime, the lookups of the menu model, the
// change categories, the synchronisation of the controls with the building,
// the building's observer and the main window's actions.
#include "designtool/DesignTool.h"

#include <cstdio>

#include "core/Text.h"
#include "designtool/DesignToolHost.h"
#include "designtool/QuoteSending.h"
#include "designtool/ToolPages.h"
#include "model/BuildingParams.h"
#include "render/Renderer.h"
#include "ui/GLLayout.h"

namespace quintrel {

// The destructor sets this back to null only when it points at the instance being destroyed, so
// destroying any other instance leaves it alone.
TBuildingToolLayout* DesignTool = nullptr;

namespace {

// One shared default host for every tool built without one; as a function-local static it is made
// on first use and lasts until program exit, so host_ never dangles.
TDesignToolHost& QuietHost() {
  static TDesignToolHost host;
  return host;
}

}  // namespace

// Exact, case-sensitive match: "colors" or any unknown text gives None, which ApplyChange ignores.
TChange ChangeFromText(std::string_view category) {
  if (category == "COLORS") return TChange::Colors;
  if (category == "MAIN_STRUCTURE") return TChange::MainStructure;
  return TChange::None;
}

// Exact match, so "de" or an empty code gives 1, the same as "PL".
int LanguageNumber(std::string_view code) {
  if (code == "DE") return 3;
  if (code == "EN") return 2;
  if (code == "FR") return 4;
  return 1;
}

// LanguageCode(LanguageNumber(code)) turns any unknown code into "PL".
const char* LanguageCode(int language) {
  switch (language) {
    case 1:
      return "PL";
    case 2:
      return "EN";
    case 3:
      return "DE";
    case 4:
      return "FR";
    default:
      return "";
  }
}

// --- Construction and destruction.

TBuildingToolLayout::TBuildingToolLayout(TDesignToolHost* host) : host_(host ? host : &QuietHost()) {
  // host_ is already set by the initialiser and is never null, because a null argument falls back
  // to QuietHost().
  FillBuiltInPlaces(locations);
  // Both hooks capture this, so they are valid only while the tool lives. A null button is
  // ignored.
  ValueEntryHook = [this](TGLButton* button) {
    if (button) valueEntry.Open(*button);
  };
  SendQuoteHook = [this] { SendQuoteFromTool(*this); };
}

TBuildingToolLayout::~TBuildingToolLayout() {
  if (DesignTool == this) DesignTool = nullptr;
  // visibleLayouts holds pointers taken from layouts by ShowLayout, so it is emptied before
  // layouts.
  locations.Clear();
  // The design outlives the layouts and the tool's other members; nothing
  // may tell the tool of it any more.
  document.Shed().SetObserver(nullptr);
  visibleLayouts.Clear();
  layouts.Clear();
}

void TBuildingToolLayout::Resize(int width, int height) {
  // Without Graphics the size is dropped. Panels are laid out only once mainMenu exists.
  if (!Graphics) return;
  Graphics->Width = width;
  Graphics->Height = height;
  Graphics->UpdateViewSize();
  if (mainMenu) LayoutPanels();
}

// --- Menu model.

TGLLayout* TBuildingToolLayout::FindLayout(std::string_view name) const {
  // Linear search by name; with duplicate names the first created wins.
  for (int i = 0; i < layouts.Count(); ++i)
    if (layouts.Get(i)->Name == name) return layouts.Get(i);
  return nullptr;
}

// Unknown names are ignored, and a layout is listed at most once. A newly shown one goes last in
// drawing and pointer order.
void TBuildingToolLayout::ShowLayout(std::string_view name) {
  TGLLayout* layout = FindLayout(name);
  if (!layout) return;
  for (int i = 0; i < visibleLayouts.Count(); ++i)
    if (visibleLayouts.Get(i) == layout) return;
  visibleLayouts.Add(layout);
}

void TBuildingToolLayout::HideLayout(std::string_view name) {
  // Unknown names and layouts that are not shown change nothing.
  if (TGLLayout* layout = FindLayout(name)) visibleLayouts.Remove(layout);
}

void TBuildingToolLayout::SetLayoutItem(std::string_view layout, std::string_view item) {
  // Sets nothing when no layout has that name.
  if (TGLLayout* found = FindLayout(layout)) found->ActiveItem = std::string(item);
}

void TBuildingToolLayout::OpenMenu(std::string_view item) {
  if (!mainMenu) return;
  // The item is stored before the refresh, so RefreshMainMenu sees the new choice.
  mainMenu->ActiveItem = std::string(item);
  RefreshMainMenu();
}

void TBuildingToolLayout::ToggleMenu(std::string_view item) {
  if (!mainMenu) return;
  // With "Colors" open, ToggleMenu("Colors") passes an empty item and closes every menu;
  // ToggleMenu("Dimensions") switches to it.
  OpenMenu(mainMenu->ActiveItem == item ? std::string_view() : item);
}

const std::string& TBuildingToolLayout::OpenMenuItem() const {
  // Empty static, so the returned reference stays valid even before the main menu exists.
  static const std::string none;
  return mainMenu ? mainMenu->ActiveItem : none;
}

void TBuildingToolLayout::RefreshQuotePanel() {
  // Nothing happens without a "Quote" layout or without its refresh callback.
  if (TGLLayout* quote = FindLayout("Quote"))
    if (quote->OnRefresh) quote->OnRefresh(quote);
}

// --- Change categories.

void TBuildingToolLayout::ApplyChange(TChange change) {
  switch (change) {
    case TChange::Colors:
      // The flag is raised only around this one frame, so only that frame recompiles the lists.
      if (Graphics) Graphics->RebuildLists = 1;
      RenderFrame();
      if (Graphics) Graphics->RebuildLists = 0;
      RefreshEstimate();  // the tints are named in it
      break;
    case TChange::MainStructure:
      // Regenerate first: the sliders and controls read the regenerated building.
      document.Shed().Regenerate(1);
      document.Shed().RefreshSliders(false);
      SyncControls();
      break;
    case TChange::None:
      break;
  }
}

void TBuildingToolLayout::SyncControls() {
  const TBTLShed& b = document.Shed();
  // Each control is set from the building rather than the other way round. The header states that
  // their callbacks do not fire.
  RefreshTypePage();

  TGLLayout* addons = FindLayout("Addons");
  SetCheckedIn(addons, "D1", b.PostsByWall);
  SetCheckedIn(addons, "D2", b.Guttering);
  SetCheckedIn(addons, "D3", b.WallFlashing);
  SetCheckedIn(addons, "D4", b.GutterLeft);
  SetCheckedIn(addons, "D5", b.GutterRight);

  SetCheckedIn(FindLayout("SidesParts"), "EqWidth", b.EqualWings);

  TGLLayout* roof = FindLayout("Roof");
  SetRadioIn(roof, "M1", b.Covering == 0);
  SetRadioIn(roof, "M2", b.Covering == 1);
  SetRadioIn(roof, "M3", b.Covering == 2);
  SetRadioIn(roof, "M4", b.Covering == 4);

  if (TGLLayout* dimensions = FindLayout("Dimensions")) {
    const struct {
      const char* Slider;
      const char* Label;
      double Value;
    } rows[] = {{"Width", "WLabel", b.Width},
                {"Height", "HLabel", b.Height},
                {"Length", "LLabel", b.Length},
                {"Height2", "HLabel2", b.Height2}};
    // Each slider gets its value at scale 1000, and its caption gets a tenth of that.
    for (const auto& row : rows) {
      const auto millimetres = ToControlUnits(row.Value, 1000);
      SetSliderIn(dimensions, row.Slider, static_cast<int>(millimetres));
      dimensions->SetCaption(row.Label, DimensionLabel(millimetres / 10));
    }
  }
  // Reapplies the current post selection, so the post controls follow the new building.
  SelectPost(selectedPost);
}

// --- The building's observer.

void TBuildingToolLayout::PostSelectorsReset(const TBTLBuilding&) {
  for (const char* page : {"Beams", "RearBeams"}) {
    TGLLayout* layout = FindLayout(page);
    if (!layout) continue;
    // Notify::No moves the radio without running its callback; the post selection then goes back
    // to the first one.
    if (TGLRadioButton* first = layout->FindRadioButton("1")) first->Select(Notify::No);
  }
  SelectPost(0);
}

void TBuildingToolLayout::CameraPivotChanged(const TBTLBuilding&, double across) {
  if (Graphics) Graphics->TargetZ = across;
}

void TBuildingToolLayout::SlidersRefreshed(const TBTLBuilding& b) {
  // The wall slider's range follows the width. If widthCm is 400, the range is 280 to 385.
  const auto widthCm = ToControlUnits(b.Width, 100);
  if (TGLLayout* beams = FindLayout("Beams")) {
    if (TGLSlider* wall = beams->FindSlider("Movement2")) {
      wall->Min = static_cast<int>(widthCm - 120);
      wall->Max = static_cast<int>(widthCm - 15);
      wall->SetValue(static_cast<int>(ToControlUnits(b.WallOffset, 100)), Notify::No);
      // The caption reads wall->Value after SetValue instead of the computed offset.
      beams->SetCaption("MVLabel2", ShiftLabel(wall->Value, false));
    }
  }
  // The labels follow too: left alone they would show their "0cm" from the
  // construction until the slider is first dragged.
  const auto wingCm = ToControlUnits(b.WingWidth, 100);
  TGLLayout* wings = FindLayout("SidesParts");
  SetSliderIn(wings, "WingWidth", static_cast<int>(wingCm));
  SetCaptionIn(wings, "WingWidthLabel", ShiftLabel(wingCm, false));
  if (TGLLayout* rear = FindLayout("RearBeams")) {
    if (TGLSlider* slider = rear->FindSlider("Movement3")) {
      slider->Min = 0;
      // Unlike the wall slider, the rear slider's range is fixed at 0 to 200.
      slider->Max = 200;
      slider->SetValue(static_cast<int>(ToControlUnits(b.RearOffset, 100)), Notify::No);
      rear->SetCaption("MVLabel3", ShiftLabel(slider->Value, false));
    }
  }
}

void TBuildingToolLayout::RearBeamSlotChosen(const TBTLBuilding&, const TBTLRailing* slot) {
  // A click beside every rear-beam slot lets the post go.
  if (!slot)
    handles.HideHandles("");
  else
    CreateRailingHandles(handles, document.Shed(), *slot);
}

// --- Actions of the main window.

std::string TBuildingToolLayout::CameraParametersLine() const {
  // Without Graphics every value stays 0 and the line still has all five keys.
  double values[5] = {0, 0, 0, 0, 0};
  if (Graphics) {
    values[0] = Graphics->PanX;
    values[1] = Graphics->PanY;
    values[2] = Graphics->Distance;
    values[3] = Graphics->Rig->Angle;
    values[4] = Graphics->Rig->EyeHeight;
  }
  static const char* const kKeys[] = {"CAM.X=", "CAM.Y=", "CAM.ZOOM=", "CAM.ANGLE=", "CAM.CZ="};
  std::string line;
  for (int i = 0; i < 5; ++i) {
    char number[64];
    // "%3.3f" always prints three decimals: a PanX of 1.5 gives "CAM.X=1.500".
    std::snprintf(number, sizeof number, "%3.3f", values[i]);
    // Commas separate the pairs, which is why a decimal comma must not survive in the numbers.
    if (i > 0) line += ',';
    // The decimal point is '.' whatever locale the window system set.
    line += kKeys[i] + ReplaceChar(number, ',', '.');
  }
  return line;
}

void TBuildingToolLayout::TurnView(double degrees) {
  if (!Graphics) return;
  // Render first, then project: ProjectView uses the camera of the last frame, so the frame must
  // already show the new angle.
  Graphics->Rig->Angle += degrees;
  RenderFrame();
  ProjectView();
}

void TBuildingToolLayout::SetTwoPosts() {
  document.Shed().EnterPostCount(2);
  ShowPostCount();
  // The new count shows only after a regeneration.
  ApplyChange(TChange::MainStructure);
}

void TBuildingToolLayout::ShowBlindsPage() {
  // The menu is opened before its item is chosen, and the page is refreshed after both.
  OpenMenu("Addons");
  SetLayoutItem("Addons", "AddonsBlinds");
  RefreshAddonPages(addonsPanel);
}

void TBuildingToolLayout::SendQuote() {
  // Does nothing when the hook is empty.
  if (SendQuoteHook) SendQuoteHook();
}

TDesignDocument& TBuildingToolLayout::SyncedDocument() {
  // The camera is copied in on every call; without Graphics the document keeps the view it already
  // stored.
  if (Graphics) Graphics->StoreView(document.View);
  return document;
}

void TBuildingToolLayout::ProjectView() {
  // Without a renderer or camera the last projection stays in place.
  if (!Renderer || !Renderer->Camera) return;
  const TViewProjector projector = Renderer->Camera->Projector();
  document.Shed().Structure.ProjectAll(projector);
  document.Shed().PickGeometry.ProjectObjects(projector);
}

}  // namespace quintrel
