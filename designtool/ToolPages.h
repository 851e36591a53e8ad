// Inside the design tool: the builders of its layouts (one file per page or
// menu family), the lookups every page routine uses, and the texts the pages
// compose. Not for the layers outside designtool/.
#pragma once

#include <string>
#include <string_view>

#include "ui/GLLayout.h"

namespace quintrel {

class TBuildingToolLayout;
class TGraphics;
struct TGLTexture;

// --- Colours of the pages (red, green, blue, alpha).
struct TRgbaBytes {
  int R, G, B, A;
};
inline constexpr TRgbaBytes kWhite{255, 255, 255, 255};
inline constexpr TRgbaBytes kYellow{255, 255, 0, 255};
inline constexpr TRgbaBytes kPanelColor{50, 50, 50, 128};
inline constexpr TRgbaBytes kDimWhite{255, 255, 255, 220};
inline constexpr TRgbaBytes kHintYellow{255, 255, 0, 100};

// --- Atlases: the current interface atlas (1), its second atlas (11), the
// language-neutral icons (12); null while `Panels` does not exist.
TGLTexture* InterfaceAtlas();
TGLTexture* SecondAtlas();
TGLTexture* IconAtlas();
// A scene texture of the renderer (railing pictures, roof samples, flags).
TGLTexture* RendererTexture(int index);

// --- The undo and redo buttons of the main menu and the quote panel's
// entry that copies the design link.
void AddStepButtons(TBuildingToolLayout& tool, TGLLayout& menu, TGLTexture* atlas);
void AddCopyLinkEntry(TBuildingToolLayout& tool, TGLLayout& quote);

// --- Layouts: a new layout appended to the tool's list of all layouts.
TGLLayout* AddLayout(TBuildingToolLayout& tool, std::string_view name, double x, double y, double w, double h);
// The background panel every page starts with, in the panel colour.
TGLPanel* AddBackground(TGLLayout& page, std::string_view name, int w, int h);
// A button whose picture is the pixels at (u, v) of `atlas`.
TGLButton* AddAtlasButton(TGLLayout& layout, std::string_view name, int x, int y, int w, int h, int u, int v,
                          TGLTexture* atlas);
TGLText* AddTextAt(TGLLayout& layout, std::string_view name, std::string_view caption, int x, int y, double scale,
                   TRgbaBytes color = kWhite);

// --- Null-safe changes of a page's controls by name: a missing layout or
// element changes nothing.
void SetCaptionIn(TGLLayout* layout, std::string_view name, std::string_view caption);
void SetVisibleIn(TGLLayout* layout, std::string_view name, bool visible);
void SetCheckedIn(TGLLayout* layout, std::string_view name, bool checked);
void SetRadioIn(TGLLayout* layout, std::string_view name, bool checked);
void SetSliderIn(TGLLayout* layout, std::string_view name, int value);
void MoveTextIn(TGLLayout* layout, std::string_view name, int x, int y);
void MoveButtonIn(TGLLayout* layout, std::string_view name, int x, int y);
void SetTextScaleIn(TGLLayout* layout, std::string_view name, double scale);
// Only the named button of the layout is shown selected (none for "").
void SelectOnlyButton(TGLLayout* layout, std::string_view name);
// How wide a text prints in the screen font at `scale` (0 without a
// renderer): what the pages need to keep a translation clear of its
// neighbour.
double PrintedWidth(std::string_view text, double scale);
// The scale at which the text prints at most `width` pixels wide, never
// larger than `scale`.
double ScaleToFit(std::string_view text, double scale, double width);

// --- Texts the pages compose.
// "345 cm": a dimension label, centimetres with a blank.
std::string DimensionLabel(long long centimetres);
// "+35cm", "-35cm", "0cm": a post shift, with the plus sign when `signed`.
std::string ShiftLabel(long long centimetres, bool withPlus);

// --- Placement.
// The height the pages are placed from (their bottoms stand a fixed number
// of pixels above it): the drawing surface's in the full window; in the
// framed window the surface less its 32-pixel title strip, since the pages
// are drawn in the 408-pixel view and were laid out for a 468-pixel surface.
inline constexpr int kFramedTitleRows = 32;
int PlacementHeight(const TGraphics& g);

// --- Builders, in the order of the construction sequence.
TGLLayout* BuildMainMenu(TBuildingToolLayout& tool);
TGLLayout* BuildPhotoMenu(TBuildingToolLayout& tool);
TGLLayout* BuildDimensionsMenu(TBuildingToolLayout& tool);
TGLLayout* BuildAddonsMenu(TBuildingToolLayout& tool);
TGLLayout* BuildColoringMenu(TBuildingToolLayout& tool);
TGLLayout* BuildColoringPage(TBuildingToolLayout& tool, int H);
TGLLayout* BuildDimensionsPage(TBuildingToolLayout& tool, int H);
TGLLayout* BuildBeamsPage(TBuildingToolLayout& tool, int H);
TGLLayout* BuildRearBeamsPage(TBuildingToolLayout& tool, int H);
TGLLayout* BuildRailingsPage(TBuildingToolLayout& tool, int H);
TGLLayout* BuildSidesPage(TBuildingToolLayout& tool, int H);
TGLLayout* BuildBlindsPage(TBuildingToolLayout& tool, int H);
TGLLayout* BuildSidesPartsPage(TBuildingToolLayout& tool, int H);
TGLLayout* BuildTopBeamPage(TBuildingToolLayout& tool, int H);
TGLLayout* BuildPillarPage(TBuildingToolLayout& tool, int H);
TGLLayout* BuildTrianglesPage(TBuildingToolLayout& tool, int H);
TGLLayout* BuildTypePage(TBuildingToolLayout& tool, int H);
TGLLayout* BuildAddonsPage(TBuildingToolLayout& tool, int H);
TGLLayout* BuildRoofPage(TBuildingToolLayout& tool, int H);
TGLLayout* BuildOptionsMenu(TBuildingToolLayout& tool);
TGLLayout* BuildOptionsPage(TBuildingToolLayout& tool, int H);
TGLLayout* BuildBackgroundPage(TBuildingToolLayout& tool, int H);
TGLLayout* BuildTimePage(TBuildingToolLayout& tool, int H);
TGLLayout* BuildStartPanel(TBuildingToolLayout& tool, int H);
TGLLayout* BuildInfoPanel(TBuildingToolLayout& tool, int H);
TGLLayout* BuildQuotePanel(TBuildingToolLayout& tool, int H);
TGLLayout* BuildQuoteProgress(TBuildingToolLayout& tool, int H);
TGLLayout* BuildEstimatePanel(TBuildingToolLayout& tool, int H);

// The photo menu's refresh: the chosen adjustment shown pressed.
void RefreshPhotoMenu(TGLLayout* menu);

// The Polish source texts of the start panel's lines "L1" .. "L13", in order
// (the language switch translates them again).
inline constexpr std::string_view kStartLines[] = {
    "Witaj w Quintrel!",
    "Klikaj\xB9" "c w poszczeg\xF3lne przyciski uruchomisz", // Klikając w poszczególne przyciski uruchomisz
    "odpowiednie tryby pracy programu.",
    "Przycisk WPASUJ ZDJ\xCA" "CIE pozwala na dodanie zdj.,", // Przycisk WPASUJ ZDJĘCIE pozwala na dodanie zdj.,
    "w kt\xF3re b\xEA" "dzie mo\xBFna wpasowa\xE6 widok 3D wiaty.", // w które będzie można wpasować widok 3D wiaty.
    "Mo\xBF" "esz doda\xE6 max. 7 zdj\xEA\xE6.", // Możesz dodać max. 7 zdjęć.
    "Zalecamy prac\xEA w trybie pe\xB3noekranowym (kliknij", // Zalecamy pracę w trybie pełnoekranowym (kliknij
    "przycisk z okienkiem w prawym g\xF3rnym rogu).", // przycisk z okienkiem w prawym górnym rogu).
    "\xBFyczymy przyjemnej pracy z programem", // życzymy przyjemnej pracy z programem
    "Uwagi licencyjne:",
    "Program s\xB3u\xBFy jedynie do przybli\xBFonej wizualizacji", // Program służy jedynie do przybliżonej wizualizacji
    "wiat i zadasze\xF1 - wygl\xB9" "d wiaty w rzeczywisto\x9C" "ci", // wiat i zadaszeń - wygląd wiaty w rzeczywistości
    "mo\xBF" "e si\xEA r\xF3\xBFni\xE6 od wizualizacji komputerowej.", // może się różnić od wizualizacji komputerowej.
};
// The information panel's credit line for the program's engine libraries.
inline constexpr std::string_view kEngineCredit = "Silnik Brondel 3D Engine i biblioteki Brondel GL Toolkit";
inline constexpr std::string_view kStartHint = "Kliknij aby rozpocz\xB9\xE6 prac\xEA z programem"; // Kliknij aby rozpocząć pracę z programem

}  // namespace quintrel
