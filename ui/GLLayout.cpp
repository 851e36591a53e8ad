// The layout: element factory, lookups by name, visibility and captions,
// event routing and the drawing order.
#include "ui/GLLayout.h"

namespace quintrel {

// Splits a comma-separated list of element names, trimming the spaces around each one, and keeps
// at most kMaxNameListLength names. A name that is empty or only spaces ends the list: " a , b,,c"
// gives "a" and "b", and an empty string gives none.
std::vector<std::string> SplitNameList(std::string_view names) {
  std::vector<std::string> result;
  std::size_t start = 0;
  while (static_cast<int>(result.size()) < kMaxNameListLength) {
    const std::size_t comma = names.find(',', start);
    std::string_view name =
        names.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    const std::size_t first = name.find_first_not_of(' ');
    if (first == std::string_view::npos) break;  // an empty name ends the list
    // first is not npos here, so find_last_not_of finds a character at or after it and the trimmed
    // name is at least one character long.
    name = name.substr(first, name.find_last_not_of(' ') - first + 1);
    result.emplace_back(name);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return result;
}

TGLLayout::TGLLayout(std::string name) : Name(std::move(name)) {}

// Gives a new element its name and owner and appends it to Elements; its place in the list then
// sets both its turn for events and its drawing order.
template <typename T>
T* TGLLayout::Adopt(T* element, std::string_view name) {
  // This name replaces any the constructor was given, which is how buttons, built without one, get
  // theirs.
  element->Name = std::string(name);
  element->Owner = this;
  Elements.Add(element);
  return element;
}

TGLButton* TGLLayout::AddButton(std::string_view name, int x, int y, int w, int h, int col, int row,
                                TGLTexture* texture) {
  return Adopt(new TGLButton(x, y, w, h, col, row, texture), name);
}

TGLPanel* TGLLayout::AddPanel(std::string_view name, int w, int h, int r, int g, int b, int a) {
  // The colour is set after Adopt, through the same SetColor each coloured kind uses.
  TGLPanel* panel = Adopt(new TGLPanel(w, h), name);
  SetColor(*panel, r, g, b, a);
  return panel;
}

TGLSprite* TGLLayout::AddSprite(std::string_view name, int x, int y, int srcX, int srcY, int srcW, int srcH,
                                TGLTexture* texture, int turned) {
  return Adopt(new TGLSprite(std::string(name), x, y, srcX, srcY, srcW, srcH, texture, turned), name);
}

TGLSlider* TGLLayout::AddSlider(std::string_view name, int x, int y, int w, int h, int min, int max, int step,
                                int value, int r, int g, int b, int a) {
  TGLSlider* slider = Adopt(new TGLSlider(std::string(name), x, y, w, h, min, max, step, value), name);
  SetColor(*slider, r, g, b, a);
  return slider;
}

TGLText* TGLLayout::AddText(std::string_view name, int x, int y, double scale, int r, int g, int b, int a) {
  TGLText* text = Adopt(new TGLText(std::string(name), x, y, scale), name);
  SetColor(*text, r, g, b, a);
  return text;
}

TGLText* TGLLayout::AddCaption(std::string_view name, std::string_view caption, int x, int y, double scale, int r,
                               int g, int b, int a) {
  TGLText* text = AddText(name, x, y, scale, r, g, b, a);
  text->Caption = std::string(caption);
  return text;
}

TGLText* TGLLayout::AddLink(std::string_view name, std::string_view caption, int x, int y, double scale, int r, int g,
                            int b, int a, TGLText::ClickFn onClick) {
  TGLText* text = AddCaption(name, caption, x, y, scale, r, g, b, a);
  text->OnClick = std::move(onClick);
  return text;
}

TGLCheckBox* TGLLayout::AddCheckBox(std::string_view name, std::string_view caption, int x, int y, int w, bool checked,
                                    double scale, int r, int g, int b, int a) {
  TGLCheckBox* box = Adopt(new TGLCheckBox(std::string(name), x, y, w, scale), name);
  box->Caption = std::string(caption);
  box->Checked = checked;
  SetColor(*box, r, g, b, a);
  return box;
}

TGLRadioButton* TGLLayout::AddRadioButton(std::string_view name, std::string_view caption, int x, int y, int w,
                                          int group, bool checked, double scale, int r, int g, int b, int a) {
  TGLRadioButton* button = Adopt(new TGLRadioButton(std::string(name), x, y, w, scale), name);
  button->Caption = std::string(caption);
  button->Group = group;
  button->Checked = checked;
  SetColor(*button, r, g, b, a);
  return button;
}

// Returns the first element, in insertion order, that has both the name and the kind, or null. The
// kind check is what makes the static_cast valid, and it lets elements of different kinds share a
// name.
template <typename T>
T* TGLLayout::FindOfKind(std::string_view name, TElementKind kind) const {
  for (int i = 0; i < Elements.Count(); ++i) {
    TGLObject* element = Elements.Get(i);
    if (element->Kind == kind && element->Name == name) return static_cast<T*>(element);
  }
  return nullptr;
}

TGLSprite* TGLLayout::FindSprite(std::string_view name) const {
  return FindOfKind<TGLSprite>(name, TElementKind::Sprite);
}
TGLText* TGLLayout::FindText(std::string_view name) const { return FindOfKind<TGLText>(name, TElementKind::Text); }
TGLButton* TGLLayout::FindButton(std::string_view name) const {
  return FindOfKind<TGLButton>(name, TElementKind::Button);
}
TGLPanel* TGLLayout::FindPanel(std::string_view name) const { return FindOfKind<TGLPanel>(name, TElementKind::Panel); }
TGLSlider* TGLLayout::FindSlider(std::string_view name) const {
  return FindOfKind<TGLSlider>(name, TElementKind::Slider);
}
TGLCheckBox* TGLLayout::FindCheckBox(std::string_view name) const {
  return FindOfKind<TGLCheckBox>(name, TElementKind::CheckBox);
}
TGLRadioButton* TGLLayout::FindRadioButton(std::string_view name) const {
  return FindOfKind<TGLRadioButton>(name, TElementKind::RadioButton);
}

TGLPlot* TGLLayout::AddPlot(std::string_view name, int x, int y, int w, int h) {
  return Adopt(new TGLPlot(std::string(name), x, y, w, h), name);
}
TGLPlot* TGLLayout::FindPlot(std::string_view name) const { return FindOfKind<TGLPlot>(name, TElementKind::Plot); }

// Matches the name alone, of any kind, and returns the first in insertion order or null.
TGLObject* TGLLayout::FindElement(std::string_view name) const {
  for (int i = 0; i < Elements.Count(); ++i)
    if (Elements.Get(i)->Name == name) return Elements.Get(i);
  return nullptr;
}

// Sets the caption on every element with this name that carries one (text, check box or radio
// button). Elements of other kinds with the same name are left as they are.
bool TGLLayout::SetCaption(std::string_view name, std::string_view caption) {
  for (int i = 0; i < Elements.Count(); ++i) {
    TGLObject* element = Elements.Get(i);
    if (element->Name != name) continue;
    switch (element->Kind) {
      case TElementKind::Text: static_cast<TGLText*>(element)->Caption = std::string(caption); break;
      case TElementKind::CheckBox: static_cast<TGLCheckBox*>(element)->Caption = std::string(caption); break;
      case TElementKind::RadioButton: static_cast<TGLRadioButton*>(element)->Caption = std::string(caption); break;
      default: break;
    }
  }
  return true;
}

// Every element with the name changes, of any kind, not only the first.
void TGLLayout::SetVisible(std::string_view name, bool visible) {
  for (int i = 0; i < Elements.Count(); ++i)
    if (Elements.Get(i)->Name == name) Elements.Get(i)->Visible = visible;
}

bool TGLLayout::SetVisibleList(std::string_view names, bool visible) {
  // Applies SetVisible to each name SplitNameList yields, so names after an empty one in the list
  // are not touched.
  for (const std::string& name : SplitNameList(names)) SetVisible(name, visible);
  return true;
}

// Writes Checked directly on every radio button of the group, so no click handler runs.
void TGLLayout::UncheckGroup(int group) {
  for (int i = 0; i < Elements.Count(); ++i) {
    TGLObject* element = Elements.Get(i);
    if (element->Kind == TElementKind::RadioButton && static_cast<TGLRadioButton*>(element)->Group == group)
      static_cast<TGLRadioButton*>(element)->Checked = false;
  }
}

// Passes the texture to each element and lets each kind decide; a button made without a picture
// keeps none.
void TGLLayout::SetTexture(TGLTexture* texture) {
  for (int i = 0; i < Elements.Count(); ++i) Elements.Get(i)->SetTexture(texture);
}

void TGLLayout::SetScaleByLanguage(std::string_view name, double frScale, double deScale, double enScale,
                                   double plScale, int language) {
  // Language 2 picks enScale, 3 deScale and 4 frScale; any other value picks plScale.
  const double scale = language == 2 ? enScale : language == 3 ? deScale : language == 4 ? frScale : plScale;
  // A text element with the name takes the scale; a check box of the same name gets it only when
  // no text has that name, and other kinds never do.
  if (TGLText* text = FindText(name)) {
    text->Scale = scale;
  } else if (TGLCheckBox* box = FindCheckBox(name)) {
    box->Scale = scale;
  }
}

// Offers an event to the elements in list order with the point made relative to the layout, and
// the first that returns true takes it. When none does, the layout still claims the event if the
// point lies inside its own rectangle, so the layouts after it are not offered it.
template <typename Offer>
bool TGLLayout::Route(int x, int y, Offer offer) {
  // A disabled layout takes nothing and lets the event pass on to the layouts after it.
  if (!Enabled) return false;
  // The same truncated offset as drawing, so the hit areas sit exactly under
  // the pictures even when the layout stands at a fractional position.
  const int localX = TruncateToInt(static_cast<double>(x) - OffsetX());
  const int localY = TruncateToInt(static_cast<double>(y) - OffsetY());
  // By index, re-reading the count: a callback may add elements (never
  // remove them: the layout owns its elements for its whole life).
  for (int i = 0; i < Elements.Count(); ++i)
    if (offer(*Elements.Get(i), localX, localY)) return true;
  // Tested on the untranslated point, since X, Y, W and H place the layout itself.
  return Contains(x, y);
}

bool TGLLayout::MouseDown(int x, int y, TShiftState shift) {
  // Each of these four routes one kind of event through Route with the shift state or wheel delta
  // carried along.
  return Route(x, y, [shift](TGLObject& e, int lx, int ly) { return e.MouseDown(lx, ly, shift); });
}

bool TGLLayout::MouseMove(int x, int y, TShiftState shift) {
  return Route(x, y, [shift](TGLObject& e, int lx, int ly) { return e.MouseMove(lx, ly, shift); });
}

bool TGLLayout::MouseUp(int x, int y, TShiftState shift) {
  return Route(x, y, [shift](TGLObject& e, int lx, int ly) { return e.MouseUp(lx, ly, shift); });
}

bool TGLLayout::Wheel(int delta, int x, int y) {
  return Route(x, y, [delta](TGLObject& e, int lx, int ly) { return e.Wheel(delta, lx, ly); });
}

// Both edges count as inside: with X 0 and W 100, x 0 and x 100 both hit.
bool TGLLayout::Contains(double x, double y) const { return X <= x && x <= X + W && Y <= y && y <= Y + H; }

// List order, so later elements paint over earlier ones, while Route offers events to the earlier
// ones first.
void TGLLayout::Draw() {
  for (int i = 0; i < Elements.Count(); ++i)
    if (Elements.Get(i)->Visible) Elements.Get(i)->Draw();
}

// Only visible elements get a hover pass, matching Draw.
void TGLLayout::DrawHover() {
  for (int i = 0; i < Elements.Count(); ++i)
    if (Elements.Get(i)->Visible) Elements.Get(i)->DrawHover();
}

namespace {
// Returns the first layout that takes the event, or null when none does; the layouts after the
// taker are not offered it.
template <typename Offer>
TGLLayout* OfferInOrder(const TMKList<TGLLayout>& layouts, Offer offer) {
  for (int i = 0; i < layouts.Count(); ++i)
    if (offer(*layouts.Get(i))) return layouts.Get(i);
  return nullptr;
}
}  // namespace

// The four Offer functions differ only in which method they call on each layout.
TGLLayout* OfferMouseDown(const TMKList<TGLLayout>& layouts, int x, int y, TShiftState shift) {
  return OfferInOrder(layouts, [&](TGLLayout& l) { return l.MouseDown(x, y, shift); });
}

TGLLayout* OfferMouseMove(const TMKList<TGLLayout>& layouts, int x, int y, TShiftState shift) {
  return OfferInOrder(layouts, [&](TGLLayout& l) { return l.MouseMove(x, y, shift); });
}

TGLLayout* OfferMouseUp(const TMKList<TGLLayout>& layouts, int x, int y, TShiftState shift) {
  return OfferInOrder(layouts, [&](TGLLayout& l) { return l.MouseUp(x, y, shift); });
}

TGLLayout* OfferWheel(const TMKList<TGLLayout>& layouts, int delta, int x, int y) {
  return OfferInOrder(layouts, [&](TGLLayout& l) { return l.Wheel(delta, x, y); });
}

// Every layout draws before any hover tip, so a tip lies over the layouts drawn after its own.
// Later layouts paint over earlier ones, while OfferInOrder offers events to the earlier ones
// first.
void DrawLayouts(const TMKList<TGLLayout>& layouts) {
  for (int i = 0; i < layouts.Count(); ++i) layouts.Get(i)->Draw();
  for (int i = 0; i < layouts.Count(); ++i) layouts.Get(i)->DrawHover();
}

}  // namespace quintrel
