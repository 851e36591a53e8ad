// Where the window controls, logos, flags, information icon and help card
// are drawn, and so where they are clicked: one rectangle per control, used
// by the drawing and the hit tests alike.
#pragma once

#include "assets/AtlasLayout.h"

namespace quintrel {

using TPixelRect = assets::Rect;

// A point inside the rectangle's pixels: x from r.x to r.x + w - 1.
inline bool Inside(const TPixelRect& r, int x, int y) { return x >= r.x && x < r.Right() && y >= r.y && y < r.Bottom(); }

// The drawing surface the chrome is measured on: the whole client area.
struct TSurface {
  int Width = 0;          // W
  int Height = 0;         // H
  bool FullWindow = false;
  int ViewWidth = 0;      // the 3D viewport
  int ViewHeight = 0;
};

// The 3D viewport in client pixels (y down): framed at (26, H - 429),
// full-window at (0, 66); view pixels are measured from its corner.
TPixelRect ViewportInClient(const TSurface& surface);

enum class TChromeControl {
  Minimise,
  Close,
  FullScreen,
  ClientLogo,
  MakerLogo,  // the developer's credit in the footer strip
  Info,
  FlagFrench,
  FlagEnglish,
  FlagGerman,
  FlagPolish,
};

// Where the control is drawn, in client pixels. The frame pictures show
// the controls there; the hover pictures are drawn over them.
TPixelRect ChromeRect(TChromeControl control, const TSurface& surface);

// Whether a press at client pixel (x, y) grabs the window to move it: in
// the framed layout, the header strip above the view outside every window
// control. The full-window layout fills the screen and has none.
bool InWindowMoveArea(const TSurface& surface, int x, int y);

// The language a flag switches to (1 Polish, 2 English, 3 German, 4 French),
// 0 for the other controls.
int FlagLanguage(TChromeControl control);

// --- The help card, hanging from the top of the view (view pixels).
// Its x offset: -50 in the framed window, -80 in the full-window layout
// (clear of the sub-menu and add-on columns).
int CardOffsetX(const TSurface& surface);

struct THelpCardPicture {
  TPixelRect Source;  // in the interface atlas
  TPixelRect Screen;  // in view pixels
  const assets::HelpCardAreas* Areas;
};
// 0 folded (only the tabs reach into the view), 1 mouse page, 2 keys page.
THelpCardPicture HelpCardPicture(int card, const TSurface& surface);

// The card a click at view pixel (x, y) asks for: 1 or 2 for a tab, 0 for
// the close mark of an open card; -1 when the click misses them.
int HelpCardClick(int card, const TSurface& surface, int x, int y);

}  // namespace quintrel
