// Synthetic pointer input for tests: find an element by name, press and
// release on it (or drag across it) through the same routing as real input,
// so a test exercises exactly what a user's click does.
#pragma once

#include <string_view>

#include "core/MKList.h"
#include "ui/GLLayout.h"

namespace quintrel {

// The centre of the named element's Bounds() in overlay pixels (the layout's
// truncated offset added). False when the layout has no element by that name.
bool ElementCentre(const TGLLayout& layout, std::string_view name, int& x, int& y);

// A press with `buttons` held at (x, y), then the release (no buttons held),
// offered to `layouts` in order. Returns the layout that took the press, or
// null.
TGLLayout* ClickAt(const TMKList<TGLLayout>& layouts, int x, int y, TShiftState buttons = kLeftButton);

// ClickAt the centre of the named element of `layout`, offered to `layouts`
// (which need not contain `layout`: it is found among them by the routing).
// Null also when no element has the name.
TGLLayout* ClickElement(const TMKList<TGLLayout>& layouts, const TGLLayout& layout, std::string_view name,
                        TShiftState buttons = kLeftButton);

// The same for a single layout: true when the layout took the press.
bool ClickElement(TGLLayout& layout, std::string_view name, TShiftState buttons = kLeftButton);

// A left-button drag on one layout from (x0, y) through each x of `path` to
// a release at the last one, in overlay pixels.
void DragAlong(TGLLayout& layout, int x0, int y, std::initializer_list<int> path);

}  // namespace quintrel
