// The colour page "Coloring": for the part chosen in the colouring menu, its
// title, the current colour and one swatch per colour the part may take; a
// click on a swatch writes the part's colour slot and only recompiles the
// display lists. The roof's translucent tints follow the covering.
#include <string>

#include "designtool/DesignTool.h"
#include "designtool/ToolPages.h"
#include "geometry/SceneTexture.h"
#include "i18n/Localisation.h"
#include "document/RoofTints.h"

namespace quintrel {
namespace {

constexpr int kSwatchSize = 35;
// The plain swatch square and the textured roof samples of "COLORS".
constexpr int kSwatchU = 350;
constexpr int kSwatchV = 0;

struct TSwatchLayout {
  int W, H, V;       // swatch size and extra vertical offset
  int Textured;      // 0 plain, 1 solid-sheet samples, 2 multiwall samples
};

// The swatch size by how many colours the group offers; the roof's tints
// show as larger samples of the sheet itself.
TSwatchLayout SwatchLayoutFor(int n, std::int32_t covering, bool roofLike) {
  if (n == 4 && covering == 0 && roofLike) return {106, 62, 10, 1};
  if (n == 3 && covering != 0 && roofLike) return {142, 77, 0, covering != 4 ? 2 : 0};
  if (n == 3) return {142, 62, 10, 0};
  if (n == 8) return {50, 75, 0, 0};
  if (n == 6) return {69, 75, 0, 0};
  if (n <= 5) return {75, 75, 0, 0};
  return {29, 35, 0, 0};
}

// Source pictures of the textured samples in "COLORS", by swatch.
constexpr struct {
  int X, Y, W, H;
} kSolidSamples[] = {{370, 65, 142, 62}, {370, 132, 142, 62}, {370, 0, 142, 62}, {220, 0, 142, 62}},
  kMultiwallSamples[] = {{0, 152, 124, 77}, {124, 152, 124, 77}, {248, 152, 124, 77}};

std::string SwatchName(int k) { return "Color" + std::to_string(k + 1); }

}  // namespace

TGLLayout* BuildColoringPage(TBuildingToolLayout& tool, int H) {
  TGLLayout* page = AddLayout(tool, "Coloring", 140, H - 320, 518, 230);
  page->ActiveItem = "RoofTop";
  AddBackground(*page, "ColorSelector", 515, 226);
  TGLTexture* atlas = InterfaceAtlas();
  // The frame behind the swatches lies turned in the atlas.
  page->AddSprite("", 11, 14, 463, 5, 488, 169, atlas, 1);
  page->AddSprite("ColorSample", 40, 17, 278, 0, 63, 63, atlas, 0);
  page->AddText("ColorTitle", 115, 5, 1.5, 255, 255, 255, 255);
  page->AddText("ColorName", 120, 59, 0.9, 255, 255, 255, 255);
  AddTextAt(*page, "DESC", "Kliknij na pr\xF3" "bce aby zmieni\xE6 kolor elementu", 35, 190, 0.7, kHintYellow); // Kliknij na próbce aby zmienić kolor elementu
  AddTextAt(*page, "DESC1", "", 35, 180, 0.7, kHintYellow);
  AddTextAt(*page, "DESC2", "", 35, 200, 0.7, kHintYellow);
  for (int k = 0; k < TBuildingToolLayout::kSwatchCount; ++k) {
    TGLSprite* swatch = page->AddSprite(SwatchName(k), 41 + (k % 13) * 39, 103 + (k / 13) * 39, kSwatchU, kSwatchV,
                                        kSwatchSize, kSwatchSize, atlas, 0);
    swatch->OnClickAt = [&tool, k](TGLObject*, int, int, TShiftState) { tool.OnSwatchClick(k); };
  }
  page->AddSprite("ColorPicker", 41, 103, 388, 3, 28, 35, atlas, 0);
  page->OnRefresh = [&tool](TGLLayout*) { tool.RefreshColoring(); };
  tool.RefreshColoring();
  return page;
}

void TBuildingToolLayout::RefreshColoring() {
  TGLLayout* page = FindLayout("Coloring");
  if (!page) return;
  const std::string item = page->ActiveItem;
  SelectOnlyButton(FindLayout("ColoringMenu"), item);

  TBTLColor* current = document.Colors().GetSlot(item);
  const TColorMenu* menu = FindColorMenu(item);
  page->SetCaption("ColorTitle", menu ? Translate(menu->Caption) : std::string());
  // A title longer than its language's scale allows is made smaller to end
  // inside the panel (from 115 to the panel's 515, less a margin).
  const double titleScale = language == 4 ? 1.2 : item == "Guttering" ? 1.4 : 1.5;
  SetTextScaleIn(page, "ColorTitle", ScaleToFit(menu ? Translate(menu->Caption) : std::string(), titleScale, 385));
  page->SetCaption("ColorName", current ? current->Name : std::string());

  const TBTLColorGroup* group = menu ? document.Catalog().FindGroup(menu->Group) : nullptr;
  page->SetVisible("ColorPicker", false);
  swatchColors_.fill(nullptr);
  int n = 0;
  for (int k = 0; k < kSwatchCount; ++k) {
    page->SetVisible(SwatchName(k), false);
    const TBTLColor* member = group ? group->Colors.Get(k) : nullptr;
    if (member && member->Enabled) ++n;
  }

  const std::int32_t covering = document.Shed().Covering;
  const bool roofLike = item != "Guttering" && item != "Flashing";
  const TSwatchLayout layout = SwatchLayoutFor(n, covering, roofLike);
  TGLTexture* samples = RendererTexture(static_cast<int>(SceneTexture::Colors));
  for (int k = 0; k < kSwatchCount; ++k) {
    TGLSprite* swatch = page->FindSprite(SwatchName(k));
    if (!swatch) continue;
    const bool solid = layout.Textured == 1 && k < 4;
    const bool multiwall = layout.Textured == 2 && k < 3;
    if (solid || multiwall) {
      const auto& source = solid ? kSolidSamples[k] : kMultiwallSamples[k];
      swatch->Texture = samples;
      swatch->SrcX = source.X;
      swatch->SrcY = source.Y;
      swatch->SrcW = source.W;
      swatch->SrcH = source.H;
    } else {
      swatch->Texture = InterfaceAtlas();
      swatch->SrcX = kSwatchU;
      swatch->SrcY = kSwatchV;
      swatch->SrcW = kSwatchSize;
      swatch->SrcH = kSwatchSize;
    }
    swatch->DstW = layout.W;
    swatch->DstH = layout.H;
    const int x = 41 + (k % 13) * (layout.W + 4);
    const int row = 103 + (k / 13) * (layout.H + 4);
    swatch->X = x;
    swatch->Y = row + layout.V;

    TBTLColor* color = NthEnabled(group, k);
    if (!color || !color->Enabled) continue;
    swatchColors_[static_cast<std::size_t>(k)] = color;
    if (solid || multiwall)
      SetColor(*swatch, 255, 255, 255, 255);
    else
      SetColor(*swatch, color->Rgba.r, color->Rgba.g, color->Rgba.b, 255);
    swatch->Visible = true;
    if (color == current) {
      // The marker sits on the row without the extra offset.
      if (TGLSprite* picker = page->FindSprite("ColorPicker")) {
        picker->X = x + (layout.W - 28) / 2;
        picker->Y = row + (layout.H - 35) / 2;
        picker->Visible = true;
      }
    }
  }

  TGLSprite* sample = page->FindSprite("ColorSample");
  if (current) {
    if (sample) {
      SetColor(*sample, current->Rgba.r, current->Rgba.g, current->Rgba.b, 255);
      sample->Visible = true;
    }
  } else {
    page->SetCaption("ColorName", "");
    if (sample) sample->Visible = false;
    page->SetVisible("ColorPicker", false);
  }
}

void TBuildingToolLayout::OnSwatchClick(int index) {
  TGLLayout* page = FindLayout("Coloring");
  if (!page || index < 0 || index >= kSwatchCount) return;
  TBTLColor* color = swatchColors_[static_cast<std::size_t>(index)];
  if (!color) return;
  // A part without a slot of its own (the downpipes) changes nothing.
  document.Colors().SetSlot(page->ActiveItem, color);
  RefreshColoring();
  ApplyChange(TChange::Colors);
}

void TBuildingToolLayout::RefreshRoofTints() {
  AlignRoofTints(document.Catalog(), document.Colors(), document.Shed().Covering);
  RefreshColoring();
}

}  // namespace quintrel
