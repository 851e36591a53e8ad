// The menu layer: the main menu bar and its sub-menus (dimensions, add-ons,
// colouring, options, photo matching), the start, information and quote
// panels, and the refresh routines that turn the layouts' active items into
// the list of visible layouts.
#include <span>
#include <string>

#include "core/Text.h"
#include "designtool/DesignTool.h"
#include "designtool/DesignToolHost.h"
#include "designtool/ToolPages.h"
#include "i18n/Localisation.h"
#include "model/Parameters.h"
#include "model/RailingManager.h"
#include "render/Renderer.h"
#include "ui/InfoLinks.h"

namespace quintrel {
namespace {

// Renders a frame with Lists::Rebuild, whereas RefreshMainMenu's own RenderFrame() call passes
// nothing; the main-menu click and the option-page refresh end with this call.
void RedrawWithLists() {
  RenderFrame(Lists::Rebuild);
}

// Skips null layouts and layouts with no OnRefresh, so a FindLayout result can be passed straight
// in.
void RunRefresh(TGLLayout* layout) {
  if (layout && layout->OnRefresh) layout->OnRefresh(layout);
}

// --- Click routines of the menu buttons.

void OnMainMenuClick(TBuildingToolLayout& tool, TGLButton* button) {
  // Without a "MainMenu" layout the click does nothing at all.
  TGLLayout* menu = tool.FindLayout("MainMenu");
  if (!menu) return;
  // A second click on the open menu's button closes it.
  menu->ActiveItem = menu->ActiveItem != button->Name ? button->Name : std::string();
  // The refresh makes the visible layouts follow the new ActiveItem. The customer form opens only
  // on the click that opens Quote; the closing click leaves ActiveItem empty.
  tool.RefreshMainMenu();
  if (menu->ActiveItem == "Quote") tool.OpenCustomerForm();
  RedrawWithLists();
}

// Switches the Dimensions holder's page and runs its refresh; the beams page also moves the
// camera.
void OnDimensionsMenuClick(TBuildingToolLayout& tool, TGLButton* button) {
  TGLLayout* page = tool.FindLayout("Dimensions");
  if (!page) return;
  page->ActiveItem = button->Name;
  RunRefresh(page);
  // With no Graphics the page still switches, but the camera and the structure change are skipped.
  if (button->Name == "BeamsDim" && Graphics) {
    // Looking at the posts from the front.
    Graphics->Rig->Angle = 0.0;
    // The eye sits at half the shed's height; with a shed 2.5 high it is at 1.25.
    Graphics->Rig->EyeHeight = tool.document.Shed().Height / 2;
    Graphics->Distance = 7.0;
    Graphics->PanX = 0.0;
    Graphics->PanY = 0.0;
    // ApplyChange runs after the camera values are set.
    tool.ApplyChange(TChange::MainStructure);
  }
}

void OnSubMenuClick(TBuildingToolLayout& tool, const char* holder, TGLButton* button) {
  TGLLayout* page = tool.FindLayout(holder);
  if (!page) return;
  page->ActiveItem = button->Name;
  RunRefresh(page);
}

void OnMeasureClick(TBuildingToolLayout& tool) {
  // A reference, so the toggle writes straight into the document's view state.
  std::uint8_t& shown = tool.document.View.dimensionsShown;
  // The negation stores 0 or 1, whatever non-zero value was there before.
  shown = !shown;
  // Records the host's tick count when dimensions were last toggled.
  tool.dimensionsToggledAt = tool.Host()->TickCount();
}

// Every menu button is made this way. Captureless lambdas in the builders convert to the plain
// function pointer `click`.
TGLButton* AddMenuButton(TBuildingToolLayout& tool, TGLLayout& menu, const char* name, int x, int y, int w, int h,
                         int u, int v, TGLTexture* atlas, void (*click)(TBuildingToolLayout&, TGLButton*)) {
  TGLButton* button = AddAtlasButton(menu, name, x, y, w, h, u, v, atlas);
  // The handler captures `tool` by reference, so the tool must outlive the button.
  button->OnClickFn = [&tool, click](TGLButton* sender) { click(tool, sender); };
  return button;
}

// A button of a sub-menu's column (at x = 2 until the placement moves it).
struct TPageButton {
  const char* Name;
  int Y, U, V;
};

void AddPageButtons(TBuildingToolLayout& tool, TGLLayout& menu, std::span<const TPageButton> buttons, int w, int h,
                    TGLTexture* atlas, void (*click)(TBuildingToolLayout&, TGLButton*)) {
  // Every button of the column gets x = 2 and the same size, atlas and click routine.
  for (const TPageButton& b : buttons) AddMenuButton(tool, menu, b.Name, 2, b.Y, w, h, b.U, b.V, atlas, click);
}

// --- The photo menu's buttons.

void ChoosePhotoAdjustment(TBuildingToolLayout& tool, TGLButton* button) {
  // Without a photo menu the click is ignored.
  if (!tool.photoMenu) return;
  tool.photoMenu->ActiveItem = button->Name;
  RunRefresh(tool.photoMenu);
}

void OnPhotoCancel(TBuildingToolLayout& tool, TGLButton*) {
  // StoreView copies the renderer's view into document.View before Photos.Cancel gets it, and
  // ApplyView then hands the result back to the renderer.
  Graphics->StoreView(tool.document.View);
  tool.document.Photos.Cancel(tool.document.View);
  Graphics->ApplyView(tool.document.View);
  tool.SetPhotoMatching(false);
}

void OnPhotoAccept(TBuildingToolLayout& tool, TGLButton*) {
  // Unlike Cancel, nothing is applied back, so the renderer keeps its current view.
  Graphics->StoreView(tool.document.View);
  tool.document.Photos.Accept(tool.document.View);
  tool.SetPhotoMatching(false);
}

void OnPhotoRemove(TBuildingToolLayout& tool, TGLButton*) {
  // The picture's texture goes with the photo.
  tool.document.Photos.RemoveCurrent();
  // Cancel, Accept and Remove each end photo matching.
  tool.SetPhotoMatching(false);
}

}  // namespace

// --- Builders.

TGLLayout* BuildMainMenu(TBuildingToolLayout& tool) {
  TGLLayout* menu = AddLayout(tool, "MainMenu", 0, 0, 0, 0);
  TGLTexture* atlas = InterfaceAtlas();
  // The right-hand column starts 137 px from the right edge, leaving 2 px beside the 135 px
  // buttons; a 1024 px view puts it at x = 887.
  const int M = Graphics->ViewWidth;
  // The large buttons stack 82 px apart (81 high plus a 1 px gap): 5, 87, 169, 251. The two 33 px
  // buttons follow at 333 and 367.
  AddMenuButton(tool, *menu, "Type", M - 137, 5, 135, 81, 0, 0, atlas, OnMainMenuClick);
  AddMenuButton(tool, *menu, "Dimensions", M - 137, 87, 135, 81, 0, 82, atlas, OnMainMenuClick);
  AddMenuButton(tool, *menu, "Roof", M - 137, 169, 135, 81, 0, 164, atlas, OnMainMenuClick);
  AddMenuButton(tool, *menu, "Colors", M - 137, 251, 135, 81, 0, 246, atlas, OnMainMenuClick);
  AddMenuButton(tool, *menu, "Addons", M - 137, 333, 135, 33, 0, 328, atlas, OnMainMenuClick);
  AddMenuButton(tool, *menu, "Quote", M - 137, 367, 135, 33, 0, 362, atlas, OnMainMenuClick);
  // AddPhoto and Measure have their own handlers, so clicking them leaves the main menu's
  // ActiveItem unchanged.
  AddMenuButton(tool, *menu, "AddPhoto", 94, 5, 132, 33, 136, 378, atlas,
                [](TBuildingToolLayout& t, TGLButton*) { t.AddPhoto(); });
  AddMenuButton(tool, *menu, "Options", 2, 5, 85, 33, 136, 344, atlas, OnMainMenuClick);
  AddMenuButton(tool, *menu, "Measure", M - 205, 5, 66, 33, 272, 68, atlas,
                [](TBuildingToolLayout& t, TGLButton*) { OnMeasureClick(t); });
  menu->AddText("BType", 240, 5, 1.2, 255, 255, 100, 200);
  AddStepButtons(tool, *menu, atlas);
  // The refresh captures `tool` by reference and rebuilds the whole visible set.
  menu->OnRefresh = [&tool](TGLLayout*) { tool.RefreshMainMenu(); };
  return menu;
}

TGLLayout* BuildPhotoMenu(TBuildingToolLayout& tool) {
  TGLLayout* menu = AddLayout(tool, "PhotoMatchingMenu", 0, 0, 0, 0);
  // Translate is the adjustment chosen at first; the refresh at the end of the builder marks its
  // button.
  menu->ActiveItem = "Translate";
  TGLTexture* atlas = InterfaceAtlas();
  const int M = Graphics->ViewWidth;
  AddMenuButton(tool, *menu, "Translate", M - 137, 5, 135, 81, 640, 0, atlas, ChoosePhotoAdjustment);
  AddMenuButton(tool, *menu, "Rotate", M - 137, 87, 135, 81, 640, 82, atlas, ChoosePhotoAdjustment);
  AddMenuButton(tool, *menu, "Scale", M - 137, 169, 135, 81, 640, 164, atlas, ChoosePhotoAdjustment);
  AddMenuButton(tool, *menu, "Cancel", M - 137, 382, 135, 33, 640, 327, atlas, OnPhotoCancel);
  AddMenuButton(tool, *menu, "Accept", M - 137, 418, 135, 81, 640, 246, atlas, OnPhotoAccept);
  AddMenuButton(tool, *menu, "Remove", 5, 5, 85, 33, 136, 413, atlas, OnPhotoRemove);
  menu->OnRefresh = RefreshPhotoMenu;
  RefreshPhotoMenu(menu);
  return menu;
}

void RefreshPhotoMenu(TGLLayout* menu) {
  if (!menu) return;
  // Marks exactly the button named by ActiveItem among the three adjustments; Cancel, Accept and
  // Remove are never marked.
  for (const char* name : {"Translate", "Rotate", "Scale"})
    if (TGLButton* button = menu->FindButton(name)) button->Selected = menu->ActiveItem == name;
}

TGLLayout* BuildDimensionsMenu(TBuildingToolLayout& tool) {
  TGLLayout* menu = AddLayout(tool, "DimensionsMenu", 0, 0, 0, 0);
  // Both buttons take the interface atlas, while the rear-beams button takes the second atlas.
  AddMenuButton(tool, *menu, "MainDim", 2, 45, 135, 81, 136, 102, InterfaceAtlas(), OnDimensionsMenuClick);
  AddMenuButton(tool, *menu, "BeamsDim", 2, 127, 135, 81, 136, 184, InterfaceAtlas(), OnDimensionsMenuClick);
  // The pages do not exist yet: the refresh finds nothing to show or hide.
  tool.RefreshDimensionPages(menu);
  AddMenuButton(tool, *menu, "RearBeamsDim", 2, 209, 135, 81, 0, 246, SecondAtlas(), OnDimensionsMenuClick);
  tool.RefreshDimensionPages(menu);
  return menu;
}

TGLLayout* BuildAddonsMenu(TBuildingToolLayout& tool) {
  TGLLayout* menu = AddLayout(tool, "AddonsMenu", 0, 0, 0, 0);
  // Each row names a button, its top edge and its atlas position; the icons are 70 px square.
  static constexpr TPageButton kButtons[] = {
      {"AddonsCommon", 45, 0, 0},     {"AddonsRailings", 80, 0, 70},    {"AddonsSides", 115, 0, 140},
      {"AddonsBlinds", 150, 140, 0},  {"AddonsSidesParts", 185, 70, 0}, {"AddonsTopBeam", 220, 70, 70},
      {"AddonsPillar", 255, 70, 140}, {"AddonsTriangles", 290, 140, 70},
  };
  // Clicks set the ActiveItem of the "Addons" layout, not of this menu, and then run that layout's
  // refresh.
  AddPageButtons(tool, *menu, kButtons, 70, 70, IconAtlas(),
                 [](TBuildingToolLayout& t, TGLButton* sender) { OnSubMenuClick(t, "Addons", sender); });
  tool.RefreshAddonPages(menu);
  return menu;
}

TGLLayout* BuildColoringMenu(TBuildingToolLayout& tool) {
  TGLLayout* menu = AddLayout(tool, "ColoringMenu", 0, 0, 0, 0);
  // Steps of 82 px, the same spacing as the main menu's large buttons.
  static constexpr TPageButton kButtons[] = {{"RoofTop", 45, 272, 280},
                                             {"Beams", 127, 272, 116},
                                             {"Guttering", 209, 272, 198},
                                             {"Flashing", 291, 272, 362},
                                             // Until the first language switch gives it the second atlas.
                                             {"Sides", 373, 140, 82}};
  AddPageButtons(tool, *menu, kButtons, 135, 81, InterfaceAtlas(),
                 [](TBuildingToolLayout& t, TGLButton* sender) { OnSubMenuClick(t, "Coloring", sender); });
  return menu;
}

TGLLayout* BuildOptionsMenu(TBuildingToolLayout& tool) {
  TGLLayout* menu = AddLayout(tool, "OptionsMenu", 0, 0, 0, 0);
  // The choice goes to the "Options" layout's ActiveItem, which RefreshOptionPages reads.
  const auto click = [](TBuildingToolLayout& t, TGLButton* sender) { OnSubMenuClick(t, "Options", sender); };
  AddMenuButton(tool, *menu, "Background", 0, 40, 56, 56, 408, 114, InterfaceAtlas(), click);
  AddMenuButton(tool, *menu, "Time", 0, 96, 56, 56, 408, 170, InterfaceAtlas(), click);
  return menu;
}

TGLLayout* BuildStartPanel(TBuildingToolLayout& tool, int H) {
  TGLLayout* panel = AddLayout(tool, "Start", 0, H - 460, 658, 370);
  AddBackground(*panel, "StartPanel", 655, 366);
  // One top edge per start line, 13 in all, matching the loop bound.
  const int lineY[] = {5, 45, 65, 95, 115, 135, 165, 185, 220, 245, 275, 295, 315};
  for (int i = 0; i < 13; ++i) {
    // Appended: "L" + std::to_string(…) draws a false -Wrestrict from gcc 12 at -O2.
    const std::string name = std::string("L").append(std::to_string(i + 1));
    const double scale = i == 0 ? 1.2 : i == 9 ? 0.9 : 0.7;
    const TRgbaBytes color = i == 8 ? TRgbaBytes{255, 255, 120, 255} : i == 9 ? kYellow : kWhite;
    AddTextAt(*panel, name, kStartLines[i], i == 8 ? 120 : 20, lineY[i], scale, color);
  }
  AddTextAt(*panel, "L135", "", 20, 335, 0.7);
  TGLButton* cancel = AddAtlasButton(*panel, "Cancel", 503, 284, 133, 33, 135, 276, InterfaceAtlas());
  cancel->OnClickFn = [&tool](TGLButton*) {
    // The renderer's Closing flag is set before the host is asked to close the window.
    Graphics->Closing = 1;
    tool.Host()->CloseWindow();
  };
  TGLButton* accept = AddAtlasButton(*panel, "Accept", 503, 325, 133, 33, 135, 310, InterfaceAtlas());
  // Accept leaves the start panel by way of AcceptStart.
  accept->OnClickFn = [&tool](TGLButton*) { tool.AcceptStart(); };
  AddTextAt(*panel, "L14", kStartHint, 55, 340, 0.7, kHintYellow);
  // An empty refresh, so RunRefresh from RefreshMainMenu finds a handler and does nothing.
  panel->OnRefresh = [](TGLLayout*) {};
  return panel;
}

TGLLayout* BuildInfoPanel(TBuildingToolLayout& tool, int H) {
  // The same position and size as the start panel.
  TGLLayout* panel = AddLayout(tool, "Info", 0, H - 460, 658, 370);
  AddBackground(*panel, "InfoPanel", 655, 366);
  const TRgbaBytes cyan{0, 255, 255, 255};
  AddTextAt(*panel, "L1", "Obs\xB3uga obraz\xF3w:", 20, 245, 0.9, kYellow); // Obsługa obrazów:
  AddTextAt(*panel, "L11", "Ten program korzysta z biblioteki graficznej DLL FreeImage.", 20, 275, 0.7);
  // Link callbacks ignore the text and the click coordinates.
  panel->AddLink("L12", "Licencja FreeImage w wersji FIPL znajduje si\xEA tutaj.", 20, 295, 0.7, 255, 255, 255, 255, // Licencja FreeImage w wersji FIPL znajduje się tutaj.
                 [](TGLText*, int, int) { ShowImageLibraryLicence(); });
  panel->AddLink("L13", "Wi\xEA" "cej informacji o FreeImage na stronie:", 20, 315, 0.7, 255, 255, 255, 255, // Więcej informacji o FreeImage na stronie:
                 [](TGLText*, int, int) { OpenImageLibrarySite(); });
  panel->AddLink("L14", ImageLibrarySiteAddress(), 425, 317, 0.6, 255, 255, 255, 255,
                 [](TGLText*, int, int) { OpenImageLibrarySite(); });
  AddTextAt(*panel, "L2", "Silnik aplikacji:", 20, 170, 0.9, kYellow);
  panel->AddLink("L21", kEngineCredit, 20, 200, 0.7, 255, 255, 255, 255,
                 [](TGLText*, int, int) { OpenDeveloperSite(); });
  AddTextAt(*panel, "L22", "Aplikacja korzysta z renderera 3D OpenGL w wersji 1.2.", 20, 220, 0.7);
  AddTextAt(*panel, "L3", "VELMORA", 170, 20, 1.3, cyan);
  AddTextAt(*panel, "L4", "QUINTREL", 200, 60, 1.3, cyan);
  AddTextAt(*panel, "L5", "v.4.05", 280, 100, 1.0);
  AddTextAt(*panel, "L6", "Wykorzystane technologie:", 20, 140, 0.8, kYellow);
  // The panel's upper part closes it.
  panel->AddButton("CloseStart", 30, 30, 600, 150, 0, 0, nullptr)->OnClickFn = [&tool](TGLButton*) {
    // An empty item closes whatever menu is open.
    tool.OpenMenu("");
  };
  return panel;
}

TGLLayout* BuildQuotePanel(TBuildingToolLayout& tool, int H) {
  TGLLayout* panel = AddLayout(tool, "Quote", 80, H - 320, 518, 230);
  AddBackground(*panel, "QuoteSelector", 515, 226);
  AddTextAt(*panel, "AFQ", Translate("Zapytanie o wycen\xEA"), 20, 5, 1.5); // Zapytanie o wycenę
  AddTextAt(*panel, "TF", Translate("dla"), 20, 64, 0.8);
  const TRgbaBytes light{255, 255, 128, 255};
  AddTextAt(*panel, "A1", Translate("[kliknij i wype\xB3nij dane]"), 80, 60, 1.0, light); // [kliknij i wypełnij dane]
  AddTextAt(*panel, "A2", "[-]", 80, 100, 1.0, light);
  TGLCheckBox* confirm = panel->AddCheckBox("SendMail", "Potwierdzenie na maila", 20, 140, 200, true, 1.0, 255,
                                            255, 255, 255);
  // Only a click copies the box's Checked state into tool.sendConfirmation.
  confirm->OnClick = [&tool](TGLCheckBox* box, bool) { tool.sendConfirmation = box->Checked; };
  AddAtlasButton(*panel, "Send", 430, 150, 67, 67, 270, 444, InterfaceAtlas())->OnClickFn =
      [&tool](TGLButton*) { tool.SendQuote(); };
  // Over the two customer lines: a click there opens the customer form.
  panel->AddButton("", 80, 60, 320, 80, 0, 0, nullptr)->OnClickFn = [&tool](TGLButton*) {
    tool.OpenCustomerForm();
  };
  AddCopyLinkEntry(tool, *panel);
  panel->OnRefresh = [&tool](TGLLayout* quote) { tool.RefreshQuote(quote); };
  // Fills the captions from the quote form at once instead of waiting for the first refresh.
  tool.RefreshQuote(panel);
  return panel;
}

TGLLayout* BuildQuoteProgress(TBuildingToolLayout& tool, int H) {
  TGLLayout* panel = AddLayout(tool, "QuoteProgress", 80, H - 320, 518, 140);
  AddBackground(*panel, "QuoteSelector2", 515, 226);
  AddTextAt(*panel, "ZW", "Wys\xB3" "ano", 20, 5, 1.2); // Wysłano
  return panel;
}

// --- Refresh routines.

void TBuildingToolLayout::RefreshMainMenu() {
  // Without a main menu nothing is refreshed.
  if (!mainMenu) return;
  // The empty filter is passed to hide the handles before the menus change.
  handles.HideHandles("");
  // A page opened anew starts without a chosen slot (the rear-post page
  // would otherwise mark the post chosen there last).
  if (document.Shed().AddOns) document.Shed().AddOns->ClearLastSlot();
  // The frame is drawn and the view projected before the visible layouts are rebuilt.
  RenderFrame();
  ProjectView();

  // Copies the item, because MarkStarted and the page refreshes below run while it is in use.
  const std::string item = mainMenu->ActiveItem;
  SelectOnlyButton(mainMenu, item);
  // The visible list is rebuilt from scratch: only the layouts shown below stay visible.
  visibleLayouts.Clear();
  // Photo matching overrides every menu; the main menu itself is left hidden.
  if (document.Photos.photoMatching) {
    ShowLayout("PhotoMatchingMenu");
    ShowLayout(kCornerPanelName);
    cornerMatching.RefreshPanel();
    return;
  }
  // The start panel disables the main menu; any other menu (an action can
  // open one while the start panel shows) must not leave it disabled, and
  // whatever leaves the panel that way accepts it as its button does.
  if (!mainMenu->Enabled && item != "Start") MarkStarted();
  // The main menu is disabled only while the start panel is the open item.
  mainMenu->Enabled = item != "Start";
  ShowLayout("MainMenu");
  // Each item shows its menu and page and then refreshes them. An empty or unknown item shows only
  // the main menu.
  if (item == "Colors") {
    ShowLayout("ColoringMenu");
    ShowLayout("Coloring");
    RefreshColoring();
  } else if (item == "Dimensions") {
    ShowLayout("DimensionsMenu");
    ShowLayout("Dimensions");
    RefreshDimensionPages(FindLayout("Dimensions"));
  } else if (item == "Addons") {
    ShowLayout("Addons");
    ShowLayout("AddonsMenu");
    // Addon pages are refreshed through addonsPanel, not through a FindLayout lookup.
    RefreshAddonPages(addonsPanel);
  } else if (item == "Options") {
    ShowLayout("OptionsMenu");
    ShowLayout("Options");
    RunRefresh(FindLayout("Options"));
  } else if (item == "Type") {
    ShowLayout("Type");
  } else if (item == "Roof") {
    ShowLayout("Roof");
  } else if (item == "Quote") {
    ShowLayout("Quote");
    ShowLayout("Estimate");
    RunRefresh(FindLayout("Quote"));
  } else if (item == "Start") {
    ShowLayout("Start");
    RunRefresh(FindLayout("Start"));
  } else if (item == "Info") {
    ShowLayout("Info");
  }
}

void TBuildingToolLayout::RefreshDimensionPages(TGLLayout* page) {
  // Marks the button of the page's ActiveItem even when Dimensions is not open; a null page
  // selects none.
  SelectOnlyButton(FindLayout("DimensionsMenu"), page ? page->ActiveItem : std::string());
  // Showing and hiding pages happens only while Dimensions is the open main item.
  if (OpenMenuItem() != "Dimensions") return;
  const TGLLayout* holder = FindLayout("Dimensions");
  const std::string item = holder ? holder->ActiveItem : std::string();
  // Exactly one of the three pages is shown. An unknown item leaves the pages as they are.
  if (item == "MainDim") {
    HideLayout("Beams");
    HideLayout("RearBeams");
    ShowLayout("Dimensions");
  } else if (item == "BeamsDim") {
    HideLayout("Dimensions");
    HideLayout("RearBeams");
    ShowLayout("Beams");
  } else if (item == "RearBeamsDim") {
    HideLayout("Dimensions");
    HideLayout("Beams");
    ShowLayout("RearBeams");
    TBTLShed& shed = document.Shed();
    // Both main-beam handles get the shed's rear offset in slot 0 before the handles are hidden
    // again.
    shed.Store.Set(kMainBeamHandleA, 0, shed.RearOffset);
    shed.Store.Set(kMainBeamHandleB, 0, shed.RearOffset);
    handles.HideHandles("");
  }
}

void TBuildingToolLayout::RefreshAddonPages(TGLLayout* page) {
  SelectOnlyButton(FindLayout("AddonsMenu"), page ? page->ActiveItem : std::string());
  if (OpenMenuItem() != "Addons") return;
  static const struct {
    const char* Item;
    const char* Page;
  } kPages[] = {{"AddonsCommon", "Addons"}, {"AddonsRailings", "Railings"},     {"AddonsSides", "Sides"},
                {"AddonsBlinds", "Blinds"}, {"AddonsSidesParts", "SidesParts"}, {"AddonsTopBeam", "TopBeam"},
                {"AddonsTriangles", "Triangles"}, {"AddonsPillar", "Pillar"}};
  // The loop hides every page but the chosen one; an unknown or empty item hides them all.
  // "Addons" is both holder and page: choosing AddonsSides hides "Addons" and shows "Sides".
  const std::string item = addonsPanel ? addonsPanel->ActiveItem : std::string();
  const char* shown = nullptr;
  for (const auto& row : kPages) {
    if (item == row.Item)
      shown = row.Page;
    else
      HideLayout(row.Page);
  }
  // Showing comes after the loop, so no hide in the loop can undo it.
  if (shown) ShowLayout(shown);
}

void TBuildingToolLayout::RefreshOptionPages(TGLLayout* page) {
  SelectOnlyButton(FindLayout("OptionsMenu"), page ? page->ActiveItem : std::string());
  if (OpenMenuItem() != "Options") return;
  const TGLLayout* holder = FindLayout("Options");
  const std::string item = holder ? holder->ActiveItem : std::string();
  // "Options" is likewise both holder and page, so choosing Background hides the "Options" layout
  // itself.
  for (const char* name : {"Options", "Background", "Time"}) {
    if (item == name)
      ShowLayout(name);
    else
      HideLayout(name);
  }
  RedrawWithLists();
}

void TBuildingToolLayout::RefreshQuote(TGLLayout* quote) {
  if (!quote) return;
  // A filled-in form shows name and e-mail; otherwise the placeholder and an empty second line.
  if (document.QuoteForm.IsFilledIn()) {
    quote->SetCaption("A1", document.QuoteForm.Name);
    quote->SetCaption("A2", document.QuoteForm.Email);
  } else {
    quote->SetCaption("A1", Translate("[kliknij i wype\xB3nij dane]")); // [kliknij i wypełnij dane]
    quote->SetCaption("A2", "");
  }
  // The fixed captions are translated again on every refresh, so a language change shows on the
  // next refresh.
  quote->SetCaption("TF", Translate("dla"));
  quote->SetCaption("AFQ", Translate("Zapytanie o wycen\xEA")); // Zapytanie o wycenę
  RefreshLinkEntry(quote);
  // The mounting chosen on the customer form is part of the estimate.
  RefreshEstimate();
}

void TBuildingToolLayout::OpenCustomerForm() {
  host_->ShowCustomerForm(document.QuoteForm.Name, document.QuoteForm.Email);
}

void TBuildingToolLayout::AcceptStart() {
  // Clearing ActiveItem closes the start panel. If the main menu was disabled, RefreshMainMenu
  // already calls MarkStarted, and the call below then returns at once.
  if (mainMenu) mainMenu->ActiveItem.clear();
  RefreshMainMenu();
  MarkStarted();
  // Enables every layout the refresh just made visible.
  for (int i = 0; i < visibleLayouts.Count(); ++i) visibleLayouts.Get(i)->Enabled = true;
}

void TBuildingToolLayout::MarkStarted() {
  // Runs once: later calls leave started and helpCard untouched.
  if (started) return;
  started = 1;
  helpCard = 1;
}

// Opening Info while it is open closes it instead.
void TBuildingToolLayout::ToggleInfoPanel() { OpenMenu(OpenMenuItem() == "Info" ? std::string() : "Info"); }

}  // namespace quintrel
