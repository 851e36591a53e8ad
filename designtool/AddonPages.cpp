// The add-on pages: "Addons" (the switches for the whole carport) and the
// pages that choose the railing design, the louvre blinds, the side wings
// and the triangle infill, or carry only their title while slots are
// switched on the model.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/Rounding.h"
#include "designtool/DesignTool.h"
#include "designtool/ToolPages.h"
#include "geometry/SceneTexture.h"
#include "model/RailingManager.h"
#include "ui/Panels.h"

namespace quintrel {
namespace {

// The railing pictures and the design each one stands for.
struct TRailingPicture {
  // The sprite's name; a click finds its picture by this name.
  const char* Name;
  // Left edge of the picture on the page.
  int X;
  // Left edge of the picture in the railings texture; the row comes from kChosenRow or kDimmedRow.
  int SourceX;
  // Passed to SetRailingStyle, and compared with RailingStyle() to pick the lit picture.
  int Style;
};
constexpr TRailingPicture kRailingPictures[] = {{"W1", 21, 19, 2}, {"W2", 176, 265, 1}, {"W3", 341, 511, 3}};
constexpr int kRailingPictureWidth = 228;
constexpr int kRailingPictureHeight = 94;
// Pictures are shown at this scale: 228 x 94 becomes lround(148.2) x lround(61.1) = 148 x 61
// pixels.
constexpr double kRailingPictureScale = 0.65;
// The texture holds the chosen designs in one row and dimmed ones below.
constexpr int kChosenRow = 35;
constexpr int kDimmedRow = 140;

// The slat angle is chosen in twelve steps of 10 pixels on the scale.
constexpr int kBlindsSteps = 11;
constexpr int kBlindsStepPixels = 10;
// The bar's x at step 0; step 11 puts it at 362 + 110 = 472.
constexpr int kBlindsBarX = 362;

// A switch of the "Addons" page or the movable-blinds box: the carport's
// flags (with their ties), then the gutter boxes show what the ties did.
void OnAddonCheck(TBuildingToolLayout& tool, TGLCheckBox* box) {
  TBTLShed& b = tool.document.Shed();
  const bool on = box->Checked;  // the toolkit has already inverted it
  const std::string& name = box->Name;
  // Unknown names return here, so no boxes are rewritten and no change is applied.
  if (name == "D1")
    b.SetPostsByWall(on);
  else if (name == "D2")
    b.SetGuttering(on);
  else if (name == "D3")
    b.WallFlashing = on;
  else if (name == "D4")
    b.SetGutterLeft(on);
  else if (name == "D5")
    b.SetGutterRight(on);
  else if (name == "MobileBlinds")
    b.MobileBlinds = on;
  else
    return;
  // The gutter boxes are read back from the shed rather than set from `on`, so whatever the
  // setters did to the other gutter flags shows.
  TGLLayout* addons = tool.FindLayout("Addons");
  SetCheckedIn(addons, "D2", b.Guttering);
  SetCheckedIn(addons, "D4", b.GutterLeft);
  SetCheckedIn(addons, "D5", b.GutterRight);
  tool.ApplyChange(TChange::MainStructure);
}

void OnRailingPictureClick(TBuildingToolLayout& tool, const TGLObject* sprite) {
  // Without add-ons nothing happens, not even the picture refresh.
  if (!tool.document.Shed().AddOns) return;
  for (const TRailingPicture& picture : kRailingPictures) {
    // Each picture whose name matches sets its style and regenerates. All pictures are then lit
    // again from the stored style.
    if (sprite->Name != picture.Name) continue;
    tool.document.Shed().AddOns->SetRailingStyle(picture.Style);
    tool.document.Shed().Regenerate(1);
  }
  tool.RefreshRailingPictures();
}

void PlaceBlindsBar(TGLLayout* page, int step) {
  // Moves the bar to 362 + 10 x step. Nothing happens for a null page or a page without the bar.
  if (TGLSprite* bar = page ? page->FindSprite("BlindsBar") : nullptr) bar->X = kBlindsBarX + kBlindsStepPixels * step;
}

void OnBlindsBarClick(TBuildingToolLayout& tool, const TGLSprite* scale, int x) {
  // The step is the click's offset from the scale's left edge in whole 10-pixel units, clamped to
  // 0..11. A click at scale X + 57 gives step 5 and an angle of 5 x 90 / 11, about 40.9 degrees;
  // step 11 gives 90.
  const int step = std::clamp((x - scale->X) / kBlindsStepPixels, 0, kBlindsSteps);
  // The bar moves even when there are no add-ons to store the angle in.
  PlaceBlindsBar(scale->Owner, step);
  if (!tool.document.Shed().AddOns) return;
  tool.document.Shed().AddOns->BlindsAngle = step * 90.0 / kBlindsSteps;
  tool.RefreshRailingPictures();
  tool.document.Shed().Regenerate(1);
}

// The wing slider while dragged: its label and the carport's wing width.
void OnWingWidthChange(TBuildingToolLayout& tool, TGLSlider* slider) {
  const int v = slider->Value;
  if (slider->Owner) slider->Owner->SetCaption("WingWidthLabel", ShiftLabel(v, false));
  // The slider value divided by 100 and rounded to two decimals, so 250 gives 2.5. Only the width
  // changes here; the structure change is applied on release.
  tool.document.Shed().WingWidth = RoundDecimals(v / 100.0, 2);
}

// The flag can be set here but never cleared: the box stays checked.
void OnEqualWidthClick(TBuildingToolLayout& tool, TGLCheckBox* box) {
  if (box->Name != "EqWidth") return;
  tool.document.Shed().EqualWings = 1;
  box->SetChecked(true, Notify::No);
}

void OnTriangleMaterialClick(TBuildingToolLayout& tool, const TGLRadioButton* radio) {
  // TM1 sets the fill to 1 and TM2 sets it to 0. Any other button returns before the tints or the
  // structure are touched.
  if (radio->Name == "TM1")
    tool.document.Shed().TriangleFill = 1;
  else if (radio->Name == "TM2")
    tool.document.Shed().TriangleFill = 0;
  else
    return;
  // Tints are refreshed before the structure change is applied.
  tool.RefreshRoofTints();
  tool.ApplyChange(TChange::MainStructure);
}

// Every add-on page is 518 wide at x = 140, with its background height given apart from the page
// height `h`. It refreshes through RefreshAddonPages. Its handlers keep a reference to `tool`,
// which must outlive the page.
TGLLayout* AddAddonPage(TBuildingToolLayout& tool, const char* name, int y, int h, const char* background,
                        int backgroundHeight, const char* title) {
  TGLLayout* page = AddLayout(tool, name, 140, y, 518, h);
  AddBackground(*page, background, 515, backgroundHeight);
  AddTextAt(*page, "DimWidth", title, 20, 5, 1.5);
  page->OnRefresh = [&tool](TGLLayout* self) { tool.RefreshAddonPages(self); };
  return page;
}

}  // namespace

TGLLayout* BuildRailingsPage(TBuildingToolLayout& tool, int H) {
  TGLLayout* page = AddAddonPage(tool, "Railings", H - 210, 120, "RailingsSelector", 156, "Balustrady");
  TGLTexture* railings = RendererTexture(static_cast<int>(SceneTexture::Railings));
  for (const TRailingPicture& picture : kRailingPictures) {
    // Every picture starts on the dimmed row; RefreshRailingPictures lights the chosen one.
    TGLSprite* sprite = page->AddSprite(picture.Name, picture.X, 64, picture.SourceX, kDimmedRow,
                                        kRailingPictureWidth, kRailingPictureHeight, railings, 0);
    sprite->DstW = static_cast<int>(std::lround(kRailingPictureWidth * kRailingPictureScale));
    sprite->DstH = static_cast<int>(std::lround(kRailingPictureHeight * kRailingPictureScale));
    sprite->OnClickAt = [&tool](TGLObject* self, int, int, TShiftState) { OnRailingPictureClick(tool, self); };
  }
  return page;
}

TGLLayout* BuildSidesPage(TBuildingToolLayout& tool, int H) {
  return AddAddonPage(tool, "Sides", H - 130, 40, "SidesSelector", 76, "Zabudowa");
}

TGLLayout* BuildBlindsPage(TBuildingToolLayout& tool, int H) {
  TGLLayout* page = AddAddonPage(tool, "Blinds", H - 170, 0, "BlindsSelector", 116, "Zabudowa \xBF" "aluzjowa"); // Zabudowa żaluzjowa
  // With no Panels, the scale and bar sprites get a null texture.
  TGLTexture* second = Panels ? Panels->Textures[kPanelsFirstSecondAtlas] : nullptr;
  TGLSprite* scale = page->AddSprite("BlindsBarBgnd", 361, 64, 62, 417, 123, 47, second, 0);
  scale->OnClickAt = [&tool](TGLObject* self, int x, int, TShiftState) {
    OnBlindsBarClick(tool, static_cast<TGLSprite*>(self), x);
  };
  // Placed at step 0; SyncBlindsPage moves it to the stored angle.
  page->AddSprite("BlindsBar", kBlindsBarX, 62, 187, 415, 10, 35, second, 0);
  const bool mobile = tool.document.Shed().MobileBlinds;
  page->AddCheckBox("MobileBlinds", "Zabudowa ruchoma", 20, 70, 100, mobile, 1.0, 255, 255, 255, 255)->OnClick =
      [&tool](TGLCheckBox* box, bool) { OnAddonCheck(tool, box); };
  return page;
}

TGLLayout* BuildSidesPartsPage(TBuildingToolLayout& tool, int H) {
  TGLLayout* page =
      AddAddonPage(tool, "SidesParts", H - 190, 20, "SidesPartsSelector", 136, "Zabudowa skrzyd\xB3owa"); // Zabudowa skrzydłowa
  AddTextAt(*page, "WingWidthText", "Szeroko\x9C\xE6", 20, 50, 1.0); // Szerokość
  TGLSlider* wing = page->AddSlider("WingWidth", 200, 52, 180, 30, 60, 500, 1, 0, 255, 255, 255, 255);
  wing->MinorTicks = 50;
  wing->MajorTicks = 100;
  wing->OnChange = [&tool](TGLSlider* slider) { OnWingWidthChange(tool, slider); };
  // Releasing repeats the drag update and then applies the structure change once, so dragging
  // alone never applies it.
  wing->OnRelease = [&tool](TGLSlider* slider) {
    OnWingWidthChange(tool, slider);
    tool.ApplyChange(TChange::MainStructure);
  };
  AddTextAt(*page, "WingWidthLabel", "0cm", 400, 55, 0.7, kYellow);
  // A button over the value label hands the entry to ValueEntryHook when one is set; without a
  // hook the click does nothing.
  TGLButton* entry = page->AddButton("BWingWidth", 400, 55, 100, 30, 0, 0, nullptr);
  entry->EditMarker = true;
  entry->OnClickFn = [&tool](TGLButton* sender) {
    if (tool.ValueEntryHook) tool.ValueEntryHook(sender);
  };
  page->AddCheckBox("EqWidth", "Sta\xB3" "a szeroko\x9C\xE6 (dla wszystkich)", 20, 90, 100, true, 1.0, 255, 255, 255, 255)->OnClick = // Stała szerokość (dla wszystkich)
      [&tool](TGLCheckBox* box, bool) { OnEqualWidthClick(tool, box); };
  return page;
}

TGLLayout* BuildTopBeamPage(TBuildingToolLayout& tool, int H) {
  return AddAddonPage(tool, "TopBeam", H - 130, -40, "TopBeamSelector", 76, "Belka poprzeczna");
}

TGLLayout* BuildPillarPage(TBuildingToolLayout& tool, int H) {
  return AddAddonPage(tool, "Pillar", H - 130, -40, "PillarSelector", 76, "S\xB3upy"); // Słupy
}

TGLLayout* BuildTrianglesPage(TBuildingToolLayout& tool, int H) {
  TGLLayout* page = AddAddonPage(tool, "Triangles", H - 200, 30, "TrianglesSelector", 146, "Zabudowa tr\xF3jk\xB9tna"); // Zabudowa trójkątna
  AddTextAt(*page, "Triang1", "Materia\xB3 zabudowy", 20, 50, 0.8, {255, 255, 255, 180}); // Materiał zabudowy
  // Both radio buttons share one handler, which tells them apart by name.
  const auto material = [&tool](TGLRadioButton* radio) { OnTriangleMaterialClick(tool, radio); };
  page->AddRadioButton("TM1", "Panel z poliw\xEAglanu", 20, 80, 100, 3, false, 0.8, 255, 255, 255, 255)->OnClick = // Panel z poliwęglanu
      material;
  page->AddRadioButton("TM2", "Drewno", 20, 110, 100, 3, false, 0.8, 255, 255, 255, 255)->OnClick = material;
  return page;
}

TGLLayout* BuildAddonsPage(TBuildingToolLayout& tool, int H) {
  TGLLayout* page = AddLayout(tool, "Addons", 140, H - 320, 518, 230);
  AddBackground(*page, "", 515, 226);
  AddTextAt(*page, "LDod", "Dodatki", 20, 5, 1.5);
  // The boxes' checked states are read from the shed once, when the page is built.
  const TBTLShed* b = &tool.document.Shed();
  const struct {
    const char* Name;
    const char* Caption;
    int Y;
    bool Checked;
  } boxes[] = {
      {"D1", "S\xB3upki od strony \x9C" "ciany", 70, b && b->PostsByWall}, // Słupki od strony ściany
      {"D2", "Orynnowanie", 110, b && b->Guttering},
      {"D3", "Obr\xF3" "bka blacharska (od \x9C" "ciany)", 150, b && b->WallFlashing}, // Obróbka blacharska (od ściany)
      {"D4", "Orynnowanie - lewa strona", 80, b && b->GutterLeft},
      {"D5", "Orynnowanie - prawa strona", 150, b && b->GutterRight},
  };
  for (const auto& box : boxes)
    page->AddCheckBox(box.Name, box.Caption, 25, box.Y, 100, box.Checked, 1.0, 255, 255, 255, 255)->OnClick =
        [&tool](TGLCheckBox* self, bool) { OnAddonCheck(tool, self); };
  page->OnRefresh = [&tool](TGLLayout* self) { tool.RefreshAddonPages(self); };
  return page;
}

// Sets the movable-blinds box and the bar from the shed. The angle maps back to a step as angle x
// 11 / 90, so 45 degrees gives 5.5, which lround takes to step 6 at x 422. Without the page
// nothing is done; without add-ons only the box is set.
void TBuildingToolLayout::SyncBlindsPage() {
  TGLLayout* page = FindLayout("Blinds");
  if (!page) return;
  const TBTLShed& shed = document.Shed();
  SetCheckedIn(page, "MobileBlinds", shed.MobileBlinds);
  // A stored angle between two steps shows at the nearer one.
  if (shed.AddOns)
    PlaceBlindsBar(page, std::clamp(static_cast<int>(std::lround(shed.AddOns->BlindsAngle * kBlindsSteps / 90.0)), 0,
                                    kBlindsSteps));
}

void TBuildingToolLayout::RefreshRailingPictures() {
  TGLLayout* page = FindLayout("Railings");
  // Without the page or the add-ons, the sprites keep their rows and alpha.
  if (!page || !document.Shed().AddOns) return;
  const int style = document.Shed().AddOns->RailingStyle();
  for (const TRailingPicture& picture : kRailingPictures) {
    TGLSprite* sprite = page->FindSprite(picture.Name);
    if (!sprite) continue;
    // The chosen style shows from row 35 at full alpha; every other style shows from row 140 at
    // alpha 150. A missing sprite is skipped.
    const bool chosen = picture.Style == style;
    sprite->SrcY = chosen ? kChosenRow : kDimmedRow;
    sprite->Color.A = chosen ? 255 : 150;
  }
}

}  // namespace quintrel
