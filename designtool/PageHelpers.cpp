// The lookups and small texts every page routine of the design tool shares.
#include <string>

#include "designtool/DesignTool.h"
#include "designtool/ToolPages.h"
#include "render/Font.h"
#include "render/Renderer.h"
#include "ui/Panels.h"

namespace quintrel {

// Each atlas getter returns null until Panels exists, so callers must cope with a missing texture.
TGLTexture* InterfaceAtlas() { return Panels ? Panels->Textures[kPanelsCurrentAtlas] : nullptr; }
TGLTexture* SecondAtlas() { return Panels ? Panels->Textures[kPanelsCurrentSecondAtlas] : nullptr; }
TGLTexture* IconAtlas() { return Panels ? Panels->Textures[kPanelsIcons] : nullptr; }

// Measures with the renderer's first font and returns 0 when there is no renderer or font. For
// example, a measured width of 200 at scale 0.6 prints 200 × 0.6 × 0.5 = 60 pixels wide.
double PrintedWidth(std::string_view text, double scale) {
  const TGLFont* font = Renderer ? Renderer->Fonts[0].get() : nullptr;
  if (!font) return 0;
  double width = 0, height = 0;
  MeasureText(*font, text, width, height);
  return width * scale * 0.5;  // the font prints at half its scale
}

// Shrinks the scale in proportion so the text fits the width. For example, at scale 1.0 a text
// printing 150 wide in a width of 100 gets scale 100/150 ≈ 0.67. Text that already fits, or
// measures 0, keeps its scale.
double ScaleToFit(std::string_view text, double scale, double width) {
  const double printed = PrintedWidth(text, scale);
  return printed > width ? scale * width / printed : scale;
}

TGLTexture* RendererTexture(int index) {
  // A missing renderer or an index outside 0 to kSceneTextureCount - 1 gives null rather than an
  // out-of-range read.
  if (!Renderer || index < 0 || index >= kSceneTextureCount) return nullptr;
  return Renderer->Textures[static_cast<std::size_t>(index)].get();
}

TGLLayout* AddLayout(TBuildingToolLayout& tool, std::string_view name, double x, double y, double w, double h) {
  auto* layout = new TGLLayout(std::string(name));
  layout->X = x;
  layout->Y = y;
  layout->W = w;
  layout->H = h;
  // The layout joins tool.layouts at once, so it exists before any of its controls are added to
  // it.
  tool.layouts.Add(layout);
  return layout;
}

TGLPanel* AddBackground(TGLLayout& page, std::string_view name, int w, int h) {
  // Every page background is filled with the shared kPanelColor.
  return page.AddPanel(name, w, h, kPanelColor.R, kPanelColor.G, kPanelColor.B, kPanelColor.A);
}

TGLButton* AddAtlasButton(TGLLayout& layout, std::string_view name, int x, int y, int w, int h, int u, int v,
                          TGLTexture* atlas) {
  // Negative column and row select the pixel offset; (0, 0) is the same
  // pixel read as the first cell.
  return layout.AddButton(name, x, y, w, h, -u, -v, atlas);
}

TGLText* AddTextAt(TGLLayout& layout, std::string_view name, std::string_view caption, int x, int y, double scale,
                   TRgbaBytes color) {
  return layout.AddCaption(name, caption, x, y, scale, color.R, color.G, color.B, color.A);
}

// These setters do nothing when the layout is null, so callers can run before a page has been
// built.
void SetCaptionIn(TGLLayout* layout, std::string_view name, std::string_view caption) {
  if (layout) layout->SetCaption(name, caption);
}

void SetVisibleIn(TGLLayout* layout, std::string_view name, bool visible) {
  if (layout) layout->SetVisible(name, visible);
}

void SetCheckedIn(TGLLayout* layout, std::string_view name, bool checked) {
  if (!layout) return;
  // Notify::No changes the box without running its handler, so setting it from the document does
  // not call back into the tool.
  if (TGLCheckBox* box = layout->FindCheckBox(name)) box->SetChecked(checked, Notify::No);
}

void SetRadioIn(TGLLayout* layout, std::string_view name, bool checked) {
  if (!layout) return;
  if (TGLRadioButton* radio = layout->FindRadioButton(name)) {
    // Only the one radio changes: the others of its group keep their state,
    // as the pages set every radio of a group in turn.
    radio->Checked = checked;
  }
}

void SetSliderIn(TGLLayout* layout, std::string_view name, int value) {
  if (!layout) return;
  // The slider's value is set without notifying, for the same reason as the check boxes: no
  // handler runs.
  if (TGLSlider* slider = layout->FindSlider(name)) slider->SetValue(value, Notify::No);
}

void MoveTextIn(TGLLayout* layout, std::string_view name, int x, int y) {
  if (!layout) return;
  // A missing layout or element is skipped; only the position changes.
  if (TGLText* text = layout->FindText(name)) {
    text->X = x;
    text->Y = y;
  }
}

void MoveButtonIn(TGLLayout* layout, std::string_view name, int x, int y) {
  if (!layout) return;
  if (TGLButton* button = layout->FindButton(name)) {
    button->X = x;
    button->Y = y;
  }
}

void SetTextScaleIn(TGLLayout* layout, std::string_view name, double scale) {
  if (!layout) return;
  if (TGLText* text = layout->FindText(name)) text->Scale = scale;
}

// Clears Selected on every button of the layout, then selects the named one. An empty name, or a
// name not found, leaves no button selected.
void SelectOnlyButton(TGLLayout* layout, std::string_view name) {
  if (!layout) return;
  for (int i = 0; i < layout->Elements.Count(); ++i) {
    TGLObject* element = layout->Elements.Get(i);
    if (element->IsButton()) static_cast<TGLButton*>(element)->Selected = false;
  }
  if (name.empty()) return;
  if (TGLButton* button = layout->FindButton(name)) button->Selected = true;
}

// Produces a space before the unit, for example 250 gives "250 cm".
std::string DimensionLabel(long long centimetres) { return std::to_string(centimetres) + " cm"; }

std::string ShiftLabel(long long centimetres, bool withPlus) {
  // Appended: a literal + std::to_string(…) draws a false -Wrestrict from gcc 12 at -O2.
  std::string label = withPlus && centimetres > 0 ? "+" : "";
  // Produces no space before the unit, and a plus only for positive values when withPlus is set:
  // (5, true) gives "+5cm", (0, true) gives "0cm", (-5, true) gives "-5cm".
  return label.append(std::to_string(centimetres)).append("cm");
}

}  // namespace quintrel
