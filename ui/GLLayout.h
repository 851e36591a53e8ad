// TGLLayout: a named, positioned group of interface elements (one menu, one
// page, one strip of buttons). It creates and owns its elements, finds them
// by name, shows and hides them, sets their captions, draws them and offers
// them pointer events relative to its own position.
//
// Routing (MouseDown, MouseMove, MouseUp, Wheel), with x, y in overlay pixels:
//   1. a layout that is not Enabled takes nothing (false);
//   2. each element, in creation order, gets the event at (x - X, y - Y),
//      both truncated toward zero; the first that takes it ends the routing
//      (true) and later elements never see it;
//   3. otherwise the layout takes the event when the point lies in its own
//      area (X <= x <= X + W, Y <= y <= Y + H): clicks on the empty part of
//      a page never reach the layouts behind it or the 3D view.
// Creation order is also the drawing order.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/MKList.h"
#include "ui/GLButton.h"
#include "ui/GLCheckBox.h"
#include "ui/GLObject.h"
#include "ui/GLPanel.h"
#include "ui/GLPlot.h"
#include "ui/GLRadioButton.h"
#include "ui/GLSlider.h"
#include "ui/GLSprite.h"
#include "ui/GLText.h"

namespace quintrel {

class TGLLayout {
 public:
  using RefreshFn = std::function<void(TGLLayout* layout)>;

  // An empty layout at (0, 0) with no area, enabled.
  explicit TGLLayout(std::string name);
  ~TGLLayout() = default;
  TGLLayout(const TGLLayout&) = delete;
  TGLLayout& operator=(const TGLLayout&) = delete;

  // The entry currently chosen in the layout (a menu's open page); kept by
  // the design tool, empty at construction.
  std::string ActiveItem;
  // The elements in creation order (owned).
  TMKList<TGLObject> Elements;
  std::string Name;
  // Origin in overlay pixels (the 3D viewport, y downwards) and the area
  // that swallows pointer events; a width or height <= 0 swallows nothing
  // outside the elements.
  double X = 0, Y = 0, W = 0, H = 0;
  RefreshFn OnRefresh;  // set and run by the design tool
  // A disabled layout is still drawn but takes no pointer events.
  bool Enabled = true;

  // --- Factory operations: create the element, give it its name (and
  // colour, caption, state), append it and make this layout its owner.
  // Colours are 0 .. 255 per channel. Textures are not owned.
  TGLButton* AddButton(std::string_view name, int x, int y, int w, int h, int col, int row, TGLTexture* texture);
  TGLPanel* AddPanel(std::string_view name, int w, int h, int r, int g, int b, int a);
  TGLSprite* AddSprite(std::string_view name, int x, int y, int srcX, int srcY, int srcW, int srcH, TGLTexture* texture,
                       int turned);
  TGLSlider* AddSlider(std::string_view name, int x, int y, int w, int h, int min, int max, int step, int value, int r,
                       int g, int b, int a);
  // A text with an empty caption.
  TGLText* AddText(std::string_view name, int x, int y, double scale, int r, int g, int b, int a);
  TGLText* AddCaption(std::string_view name, std::string_view caption, int x, int y, double scale, int r, int g, int b,
                      int a);
  // A clickable text (drawn light yellow).
  TGLText* AddLink(std::string_view name, std::string_view caption, int x, int y, double scale, int r, int g, int b,
                   int a, TGLText::ClickFn onClick);
  TGLCheckBox* AddCheckBox(std::string_view name, std::string_view caption, int x, int y, int w, bool checked,
                           double scale, int r, int g, int b, int a);
  TGLRadioButton* AddRadioButton(std::string_view name, std::string_view caption, int x, int y, int w, int group,
                                 bool checked, double scale, int r, int g, int b, int a);
  TGLPlot* AddPlot(std::string_view name, int x, int y, int w, int h);

  // --- Lookups: the first element in creation order with that exact name
  // and that kind, or null (a text named "x" is no button named "x").
  TGLSprite* FindSprite(std::string_view name) const;
  TGLText* FindText(std::string_view name) const;
  TGLButton* FindButton(std::string_view name) const;
  TGLPanel* FindPanel(std::string_view name) const;
  TGLSlider* FindSlider(std::string_view name) const;
  TGLCheckBox* FindCheckBox(std::string_view name) const;
  TGLRadioButton* FindRadioButton(std::string_view name) const;
  TGLPlot* FindPlot(std::string_view name) const;
  // The first element with that name, of any kind, or null.
  TGLObject* FindElement(std::string_view name) const;

  // --- Changes by name; a name no element has changes nothing.
  // Every text, check box and radio button with that name gets the caption.
  bool SetCaption(std::string_view name, std::string_view caption);
  // Every element with that name, of any kind.
  void SetVisible(std::string_view name, bool visible);
  // SetVisible for each name of a comma-separated list (see SplitNameList).
  bool SetVisibleList(std::string_view names, bool visible);
  // Clears Checked of every radio button of the group.
  void UncheckGroup(int group);
  // SetTexture on every element: re-skins the buttons that have a picture.
  void SetTexture(TGLTexture* texture);
  // The first text with that name, else the first check box with it, gets
  // the scale for the interface language `language` (1 Polish, 2 English,
  // 3 German, 4 French; anything else counts as Polish).
  void SetScaleByLanguage(std::string_view name, double frScale, double deScale, double enScale, double plScale,
                          int language);

  // --- Routing (see the top of this file); x, y in overlay pixels.
  bool MouseDown(int x, int y, TShiftState shift);
  bool MouseMove(int x, int y, TShiftState shift);
  bool MouseUp(int x, int y, TShiftState shift);
  bool Wheel(int delta, int x, int y);
  // The layout's own area, border included.
  bool Contains(double x, double y) const;

  // --- Drawing: every visible element in creation order. The design tool
  // draws all visible layouts first, then their hover passes, so that tips
  // appear above every element.
  void Draw();
  void DrawHover();

  // The integer offset drawing and routing both use: X and Y truncated.
  int OffsetX() const { return TruncateToInt(X); }
  int OffsetY() const { return TruncateToInt(Y); }

 private:
  template <typename T>
  T* Adopt(T* element, std::string_view name);
  template <typename T>
  T* FindOfKind(std::string_view name, TElementKind kind) const;
  template <typename Offer>
  bool Route(int x, int y, Offer offer);
};

// --- A list of layouts shown together (the design tool's visible layouts),
// first entry first: each event goes to the layouts in list order until one
// takes it. The result is the layout that took it, or null.
TGLLayout* OfferMouseDown(const TMKList<TGLLayout>& layouts, int x, int y, TShiftState shift);
TGLLayout* OfferMouseMove(const TMKList<TGLLayout>& layouts, int x, int y, TShiftState shift);
TGLLayout* OfferMouseUp(const TMKList<TGLLayout>& layouts, int x, int y, TShiftState shift);
TGLLayout* OfferWheel(const TMKList<TGLLayout>& layouts, int delta, int x, int y);
// Draw of every layout in list order, then DrawHover of every layout, so
// that hover tips lie above all elements of all layouts.
void DrawLayouts(const TMKList<TGLLayout>& layouts);

// The names of a comma-separated list, each trimmed of spaces; the list ends
// at the first empty name and after at most kMaxNameListLength names
// ("a,,b" gives only "a").
std::vector<std::string> SplitNameList(std::string_view names);
inline constexpr int kMaxNameListLength = 100;

}  // namespace quintrel
