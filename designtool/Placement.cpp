// Where the menus and pages stand: the placement for the window mode and
// surface size, and the placement of the post and add-on pages after every
// regeneration (their widths follow the surface, their post rows the model).
#include <string>

#include "designtool/DesignTool.h"
#include "designtool/ToolPages.h"
#include "render/Renderer.h"

namespace quintrel {
namespace {

// These are the widths used when the matching button cannot be found.
constexpr int kMenuButtonWidth = 135;
constexpr int kAddonButtonWidth = 70;
// The menu column at the right edge of the view.
int MenuColumnX(int viewWidth) { return viewWidth - 137; }

// Only X changes. A missing layout or button is skipped.
void MoveButtons(TGLLayout* layout, std::initializer_list<const char*> names, int x) {
  if (!layout) return;
  for (const char* name : names)
    if (TGLButton* button = layout->FindButton(name)) button->X = x;
}

void MoveLayout(TGLLayout* layout, double x, double y, double w, double h) {
  if (!layout) return;
  layout->X = x;
  layout->Y = y;
  layout->W = w;
  layout->H = h;
}

}  // namespace

// In the framed window the title rows are taken off the height, so everything placed from H stays
// above them.
int PlacementHeight(const TGraphics& g) { return g.FullWindow ? g.Height : g.Height - kFramedTitleRows; }

void TBuildingToolLayout::LayoutPanels() {
  // Nothing is placed until the graphics and the main menu exist. The view size is refreshed
  // first, so ViewWidth is current.
  if (!Graphics || !mainMenu) return;
  Graphics->UpdateViewSize();
  const bool full = Graphics->FullWindow != 0;
  const int W = Graphics->Width;
  const int H = PlacementHeight(*Graphics);
  const int M = Graphics->ViewWidth;
  const int column = MenuColumnX(M);

  // The menu column starts 137 pixels from the view's right edge. For example, M = 1000 gives x
  // 863.
  MoveButtons(mainMenu, {"Type", "Dimensions", "Colors", "Roof", "Addons", "Quote"}, column);
  MoveButtons(mainMenu, {"Measure"}, M - 205);

  MoveButtons(photoMenu, {"Translate", "Scale", "Rotate", "Cancel", "Accept"}, column);
  if (photoMenu) {
    TGLButton* cancel = photoMenu->FindButton("Cancel");
    TGLButton* accept = photoMenu->FindButton("Accept");
    // The full-screen variant is a taller picture of the same button: it gets a new height and a
    // different atlas cell through Col and Row.
    if (cancel) {
      // Full screen has room for the tall picture of the same button.
      cancel->Y = full ? H - 255 : 284;
      cancel->H = full ? 81 : 33;
      cancel->Col = full ? -136 : -640;
      cancel->Row = full ? 0 : -327;
    }
    if (accept) accept->Y = full ? H - 173 : 318;
  }

  const int acceptWidth = photoMenu && photoMenu->FindButton("Accept") ? photoMenu->FindButton("Accept")->W
                                                                       : kMenuButtonWidth;
  // In full screen the submenus stand left of the menu column, one Accept width plus 10 pixels
  // further left. For example, 863 - 145 = 718. In the window they start at x 2.
  const int c = full ? column - (acceptWidth + 10) : 2;
  MoveButtons(FindLayout("ColoringMenu"), {"RoofTop", "Beams", "Guttering", "Flashing", "Sides"}, c);
  MoveButtons(FindLayout("DimensionsMenu"), {"MainDim", "BeamsDim", "RearBeamsDim"}, c);
  // The two add-on columns swap sides between the modes.
  const int columnA = full ? c + 70 : c - 5;
  const int columnB = full ? c - 5 : c + 70;
  TGLLayout* addonsMenu = FindLayout("AddonsMenu");
  MoveButtons(addonsMenu, {"AddonsCommon", "AddonsSides", "AddonsSidesParts", "AddonsPillar"}, columnA);
  MoveButtons(addonsMenu, {"AddonsRailings", "AddonsBlinds", "AddonsTopBeam", "AddonsTriangles"}, columnB);

  const TGLButton* pillar = addonsMenu ? addonsMenu->FindButton("AddonsPillar") : nullptr;
  // In full screen the page column is W - button width - 528; for example, W = 1280 with a 70-wide
  // button gives 682. In the window it is 140.
  const int a = full ? W - (pillar ? pillar->W : kAddonButtonWidth) - 528 : 140;
  for (const char* name :
       {"Dimensions", "Beams", "Roof", "Addons", "Railings", "Type", "Coloring", "Quote", "Time", "Background"}) {
    if (TGLLayout* page = FindLayout(name)) {
      page->X = a;
      // Each page's bottom edge sits 90 pixels above H.
      page->Y = H - page->H - 90;
    }
  }
  // The progress panel takes the quote panel's place while a request posts.
  if (TGLLayout* progress = FindLayout("QuoteProgress"))
    if (const TGLLayout* quote = FindLayout("Quote")) {
      // This must follow the page loop above, so it copies the Quote page's new position.
      progress->X = quote->X;
      progress->Y = quote->Y;
    }
  for (const char* name : {"Start", "Info"}) {
    TGLLayout* panel = FindLayout(name);
    if (!panel) continue;
    // In full screen the panels are centred as 658 × 370; in the window they stand at x 0 and 460
    // above H.
    panel->X = full ? (W - 658) / 2.0 : 0;
    panel->Y = full ? (H - 370) / 2.0 : H - 460;
  }
  // In the window the check box lies outside the surface, where it can be
  // neither seen nor clicked.
  if (TGLLayout* beams = FindLayout("Beams"))
    if (TGLCheckBox* extra = beams->FindCheckBox("AddBeams")) extra->X = full ? 648 : 1648;

  // Runs only after every element has been placed.
  ApplyChange(TChange::MainStructure);
}

void TBuildingToolLayout::Regenerated(const TBTLBuilding&) {
  shadeReport.DesignChanged();
  RefreshRailingPictures();
  // RebuildLists is set only for this one RenderFrame and then cleared, so later frames do not
  // rebuild again.
  if (Graphics) Graphics->RebuildLists = 1;
  RenderFrame();
  if (Graphics) Graphics->RebuildLists = 0;
  // The view is projected and the pages are placed before the estimate is refreshed.
  ProjectView();
  PlaceAfterRegeneration();
  RefreshEstimate();
}

void TBuildingToolLayout::PlaceAfterRegeneration() {
  TGLLayout* beams = FindLayout("Beams");
  TGLLayout* rear = FindLayout("RearBeams");
  TGLLayout* dimensionsMenu = FindLayout("DimensionsMenu");
  // Not while the building is made, before its pages exist.
  if (!Graphics || !beams || !rear || !dimensionsMenu || !dimensionsMenu->FindButton("BeamsDim") ||
      !beams->FindPanel("BeamsSelector") || !rear->FindPanel("RearBeamsSelector"))
    return;
  // The code below reads these pages and their selector panels without further checks, which is
  // why the early return comes first.
  const TBTLShed& b = document.Shed();
  const int W = Graphics->Width;
  const int H = PlacementHeight(*Graphics);
  const bool full = Graphics->FullWindow != 0;
  // P is the lower pages' width. For example, W = 1280 gives P = 1070, selector panels 1067 wide,
  // a Movement slider 740 wide and Movement2 and Movement3 sliders 540 wide.
  const int P = W - 210;

  // Both post pages share one rectangle, 160 high, with its top at H - 290.
  MoveLayout(beams, 10, H - 160 - 90 - 40, P, 160);
  MoveLayout(rear, 10, H - 160 - 90 - 40, P, 160);
  const TGLLayout* addonsMenu = FindLayout("AddonsMenu");
  const TGLButton* addonButton = addonsMenu ? addonsMenu->FindButton("AddonsRailings") : nullptr;
  // This follows the page column of LayoutPanels, but measures the AddonsRailings button.
  const int x = full ? W - (addonButton ? addonButton->W : kAddonButtonWidth) - 528 : 140;
  MoveLayout(FindLayout("Railings"), x, H - 160 - 90, P, 160);
  const struct {
    const char* Name;
    int Height;
  } lower[] = {{"Sides", 40}, {"TopBeam", 40}, {"Pillar", 40}, {"SidesParts", 100}, {"Triangles", 110},
               {"Blinds", 80}};
  // Each lower page keeps its bottom edge 130 pixels above H, whatever its height.
  for (const auto& page : lower) MoveLayout(FindLayout(page.Name), x, H - page.Height - 130, P, page.Height);

  beams->FindPanel("BeamsSelector")->W = P - 3;
  rear->FindPanel("RearBeamsSelector")->W = P - 3;

  const auto buttonWidth = [](TGLLayout* layout, const char* name) {
    const TGLButton* button = layout->FindButton(name);
    return button ? button->W : 100;
  };
  const int shiftWidth = buttonWidth(beams, "BMovement");
  const int wallWidth = buttonWidth(beams, "BMovement2");
  // The shift buttons are right-aligned to x W - 230, and their labels share the buttons' left
  // edges.
  MoveButtonIn(beams, "BMovement", W - 230 - shiftWidth, beams->FindButton("BMovement")->Y);
  MoveButtonIn(beams, "BMovement2", W - 230 - wallWidth, beams->FindButton("BMovement2")->Y);
  if (TGLButton* rearButton = rear->FindButton("BMovement3")) rearButton->X = W - 230 - rearButton->W;
  if (TGLText* label = beams->FindText("MVLabel")) label->X = W - 230 - shiftWidth;
  if (TGLText* label = beams->FindText("MVLabel2")) label->X = W - 230 - wallWidth;
  if (TGLText* label = rear->FindText("MVLabel3")) label->X = W - 230 - wallWidth;
  if (TGLSlider* slider = beams->FindSlider("Movement")) slider->W = P - 330;
  if (TGLSlider* slider = beams->FindSlider("Movement2")) slider->W = P - 530;
  if (TGLSlider* slider = rear->FindSlider("Movement3")) slider->W = P - 530;

  // Only TypeCode "T1" shows the second and third movement controls.
  const bool semiDetached = b.TypeCode == "T1";
  beams->SetVisibleList("BMovement2, MVLabel2, Movement2, LMov2", semiDetached);
  rear->SetVisibleList("BMovement3, MVLabel3, Movement3, LMov3", semiDetached);

  // One post radio and one wall-post box per post, as far as the arrays go;
  // the window has room for five.
  const int limit = full ? 100 : 5;
  // Post controls are named "1", "2" and so on. For example, with 7 effective posts the window
  // shows posts 1 to 5 and full screen shows 1 to 7. Every wall-post box, even a hidden one, is
  // synced from WallPost without notifying.
  for (int k = 0; k < TBTLBuilding::ArrayCount; ++k) {
    const std::string name = std::to_string(k + 1);
    const bool shown = k < limit && k < b.EffectivePosts;
    if (TGLRadioButton* radio = beams->FindRadioButton(name)) radio->Visible = shown;
    if (TGLCheckBox* box = rear->FindCheckBox(name)) {
      box->SetChecked(b.WallPost[k] != 0, Notify::No);
      box->Visible = shown;
    }
  }
  // The module count is written into the Type page after each regeneration.
  SetCaptionIn(FindLayout("Type"), "NModsCaption", std::to_string(b.ModuleCount));
}

}  // namespace quintrel
