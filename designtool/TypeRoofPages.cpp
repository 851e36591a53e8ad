// The construction pages "Type" (construction type, model, module count)
// and "Roof" (roof shape and covering), and how the pages follow a type
// change.
#include <string>

#include "designtool/DesignTool.h"
#include "designtool/ToolPages.h"

namespace quintrel {
namespace {

// The type page's radios: what each one chooses.
struct TModelRadio {
  const char* Name;
  std::uint8_t Model2;
  bool ArchedRoof;  // the freestanding and modular models come arched
  const char* TypeCode;
  bool Model3;
};
constexpr TModelRadio kModelRadios[] = {
    {"TP1", 0, false, "T1", false}, {"TP2", 1, false, "T1", false}, {"TP7", 0, false, "T1", true},
    {"TP3", 0, true, "T2", false},  {"TP4", 1, true, "T2", false},  {"TP8", 0, true, "T2", true},
    {"TP5", 0, true, "T3", false},  {"TP6", 1, true, "T3", false},  {"TP9", 0, true, "T3", true},
};

// The covering each roof radio chooses.
struct TCoveringRadio {
  const char* Name;
  std::int32_t Covering;
};
constexpr TCoveringRadio kCoveringRadios[] = {{"M1", 0}, {"M2", 1}, {"M3", 2}, {"M4", 4}};

// What the front height's caption ("DimHeight" on "Dimensions") must end
// before: the wall height's caption beside it (semi-detached), else the
// height's label on its row; and the space left before them.
constexpr int kWallHeightCaptionX = 265;
constexpr int kFrontHeightLabelX = 345;
constexpr int kCaptionGap = 10;

void SelectModel(TBuildingToolLayout& tool, const std::string& name) {
  for (const TModelRadio& row : kModelRadios) {
    if (name != row.Name) continue;
    TBTLShed& b = tool.document.Shed();
    b.Model2 = row.Model2;
    if (row.ArchedRoof) b.Arched = 1;
    b.SetType(row.TypeCode, true, row.Model3);
    tool.ApplyChange(TChange::MainStructure);
    return;
  }
}

void OnRoofShapeClick(TBuildingToolLayout& tool, const std::string& name) {
  TBTLShed& b = tool.document.Shed();
  b.Arched = name != "K2";
  b.Wavy = name == "K3" ? 1 : 0;
  tool.ApplyChange(TChange::MainStructure);
}

void OnCoveringClick(TBuildingToolLayout& tool, const std::string& name) {
  for (const TCoveringRadio& row : kCoveringRadios) {
    if (name != row.Name) continue;
    tool.document.Shed().Covering = row.Covering;
    tool.RefreshRoofTints();
    tool.ApplyChange(TChange::MainStructure);
    return;
  }
}

TGLRadioButton* AddRadio(TGLLayout& page, const char* name, const char* caption, int x, int y, int group,
                         bool checked) {
  return page.AddRadioButton(name, caption, x, y, 100, group, checked, 0.8, 255, 255, 255, 255);
}

}  // namespace

TGLLayout* BuildTypePage(TBuildingToolLayout& tool, int H) {
  TGLLayout* page = AddLayout(tool, "Type", 140, H - 350, 518, 260);
  AddBackground(*page, "TypeSelector", 515, 256);
  AddTextAt(*page, "PK", "Projekt konstrukcji", 20, 5, 1.5);
  AddTextAt(*page, "P1", "Przy\x9C" "cienne:", 20, 50, 0.8, kDimWhite); // Przyścienne:
  AddTextAt(*page, "P2", "Wolnostoj\xB9" "ce:", 20, 110, 0.8, kDimWhite); // Wolnostojące:
  AddTextAt(*page, "P3", "Modu\xB3owe:", 20, 185, 0.8, kDimWhite); // Modułowe:
  AddTextAt(*page, "P4", "Ilo\x9C\xE6 modu\xB3\xF3w:", 230, 185, 0.8, kDimWhite); // Ilość modułów:
  AddTextAt(*page, "NModsCaption", "8", 410, 185, 0.8, kDimWhite);
  TGLButton* modules = page->AddButton("NMods", 350, 185, 120, 30, 0, 0, nullptr);
  modules->EditMarker = true;
  modules->OnClickFn = [&tool](TGLButton* button) {
    if (tool.ValueEntryHook) tool.ValueEntryHook(button);
  };

  const struct {
    const char* Name;
    const char* Caption;
    int X, Y;
    bool Shown, Checked;
  } radios[] = {
      // The first model of each type is reached only through a file name, a
      // design link or a project: its radio is never shown.
      {"TP1", "Model P1", 20, 80, false, false},  {"TP3", "Model W3", 20, 140, false, false},
      {"TP5", "Model M5", 20, 215, false, false}, {"TP2", "Model P2", 180, 80, true, false},
      {"TP4", "Model W4", 180, 140, true, true},  {"TP6", "Model M6", 180, 215, true, false},
      {"TP7", "Model P3", 350, 80, true, false},  {"TP8", "Model W5", 350, 140, true, false},
      {"TP9", "Model M7", 350, 215, true, false},
  };
  for (const auto& r : radios) {
    TGLRadioButton* radio = AddRadio(*page, r.Name, r.Caption, r.X, r.Y, 2, r.Checked);
    radio->Visible = r.Shown;
    radio->OnClick = [&tool](TGLRadioButton* button) { SelectModel(tool, button->Name); };
  }
  return page;
}

TGLLayout* BuildRoofPage(TBuildingToolLayout& tool, int H) {
  TGLLayout* page = AddLayout(tool, "Roof", 140, H - 320, 518, 230);
  AddBackground(*page, "RoofSelector", 515, 226);
  AddTextAt(*page, "RPitch", "Konstrukcja dachu", 20, 5, 1.5);
  const auto shape = [&tool](TGLRadioButton* button) { OnRoofShapeClick(tool, button->Name); };
  AddRadio(*page, "K1", "\xB3ukowa", 20, 55, 2, false)->OnClick = shape; // łukowa
  TGLRadioButton* straight = AddRadio(*page, "K2", "prosta", 190, 55, 2, false);
  straight->Visible = false;
  straight->OnClick = shape;
  AddRadio(*page, "K3", "falista", 360, 55, 2, false)->OnClick = shape;
  AddTextAt(*page, "RPitch2", "Materia\xB3 pokrycia", 20, 85, 1.5); // Materiał pokrycia
  const auto covering = [&tool](TGLRadioButton* button) { OnCoveringClick(tool, button->Name); };
  AddRadio(*page, "M1", "Panel z poliw\xEAglanu litego Quick Click", 20, 135, 3, false)->OnClick = covering; // Panel z poliwęglanu litego Quick Click
  AddRadio(*page, "M2", "P\xB3yta z poliw\xEAglanu komorowego 10mm", 20, 195, 3, false)->OnClick = covering; // Płyta z poliwęglanu komorowego 10mm
  AddRadio(*page, "M3", "Poliw\xEAglan lity", 20, 150, 3, false)->OnClick = covering; // Poliwęglan lity
  AddRadio(*page, "M4", "P\xB3yta z poliw\xEAglanu litego 8mm", 20, 165, 3, false)->OnClick = covering; // Płyta z poliwęglanu litego 8mm
  return page;
}

void TBuildingToolLayout::RefreshTypePage() {
  const TBTLShed& b = document.Shed();
  if (TGLLayout* type = FindLayout("Type")) {
    for (const TModelRadio& row : kModelRadios) {
      // Model2 and Model3 together (possible only from a file) match none.
      SetRadioIn(type, row.Name,
                 b.TypeCode == row.TypeCode && b.Model2 == row.Model2 && (b.Model3 != 0) == row.Model3);
    }
  }
  if (TGLLayout* roof = FindLayout("Roof")) {
    roof->SetVisible("K2", true);
    roof->SetVisible("M3", false);
    roof->SetVisible("M2", b.Model3 != 0);
    roof->SetVisible("M4", b.Model3 != 0);
    roof->SetVisible("M1", true);
  }
}

void TBuildingToolLayout::ScaleFrontHeightCaption() {
  TGLLayout* dimensions = FindLayout("Dimensions");
  TGLText* caption = dimensions ? dimensions->FindText("DimHeight") : nullptr;
  if (!caption) return;
  const bool semiDetached = document.Shed().TypeCode == "T1";
  const bool french = language == 4;
  const double scale = semiDetached ? (french ? 0.85 : 1.0) : (french ? 1.1 : 1.3);
  // Only a translation longer than the room keeps it smaller.
  const int end = semiDetached ? kWallHeightCaptionX : kFrontHeightLabelX;
  caption->Scale = ScaleToFit(caption->Caption, scale, end - kCaptionGap - caption->X);
}

void TBuildingToolLayout::TypeChanged(const TBTLBuilding&) {
  const TBTLShed& b = document.Shed();
  const bool semiDetached = b.TypeCode == "T1";

  SetCheckedIn(FindLayout("Beams"), "AddBeams", b.AddBeams);
  TGLLayout* roof = FindLayout("Roof");
  for (const TCoveringRadio& row : kCoveringRadios) SetRadioIn(roof, row.Name, b.Covering == row.Covering);
  TGLLayout* triangles = FindLayout("Triangles");
  SetRadioIn(triangles, "TM1", b.TriangleFill == 1);
  SetRadioIn(triangles, "TM2", b.TriangleFill == 0);
  // The regeneration that makes the type visible is the caller's
  // ("MAIN_STRUCTURE" after SetType), so that a type change regenerates once.
  ShowPostCount();

  if (TGLLayout* dimensions = FindLayout("Dimensions")) {
    dimensions->SetVisibleList("DimHeight2, HLabel2, Height2, BHeight2", semiDetached);
    TGLSlider* height = dimensions->FindSlider("Height");
    if (semiDetached) {
      MoveTextIn(dimensions, "DimHeight", 20, 145);
      MoveTextIn(dimensions, "HLabel", 20, 173);
      if (height) height->W = 220;
      MoveButtonIn(dimensions, "BHeight", 20, 173);
    } else {
      MoveTextIn(dimensions, "DimHeight", 20, 150);
      MoveTextIn(dimensions, "HLabel", kFrontHeightLabelX, 158);
      if (height) height->W = 475;
      MoveButtonIn(dimensions, "BHeight", 335, 160);
    }
  }
  ScaleFrontHeightCaption();

  if (TGLLayout* addons = FindLayout("Addons")) {
    addons->SetVisibleList("D1, D2, D3", semiDetached);
    addons->SetVisibleList("D4, D5", !semiDetached);
  }
  SetVisibleIn(FindLayout("ColoringMenu"), "Flashing", semiDetached);

  SetVisibleIn(roof, "K3", semiDetached);
  SetRadioIn(roof, "K3", b.Wavy == 1 && b.Arched);
  SetRadioIn(roof, "K1", b.Arched && b.Wavy == 0);
  SetRadioIn(roof, "K2", !b.Arched);

  TGLLayout* coloring = FindLayout("Coloring");
  if (!semiDetached && coloring && coloring->ActiveItem == "Flashing") coloring->ActiveItem = "RoofTop";

  RefreshRoofTints();
  RefreshTypePage();
}

}  // namespace quintrel
