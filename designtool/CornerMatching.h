// The photo page's "4 corners" mode: the customer clicks, on the photo behind
// the model, the four corners of a rectangle known on the ground (the
// carport's footprint unless another is typed in); the view is solved after
// the fourth click and again at once while a click is dragged. The small
// "PhotoCorners" panel beside the photo switches the mode and shows the next
// corner, the rectangle and the error that remains.
#pragma once

#include <string>

#include "site/ViewMatch.h"

namespace quintrel {

class TBuildingToolLayout;
class TGLLayout;

inline constexpr const char* kCornerPanelName = "PhotoCorners";
// A press this close to a placed click (view pixels) takes hold of it.
inline constexpr double kCornerGrabRadius = 10;
// The rectangle typed in is kept within these sides, in centimetres.
inline constexpr int kMinRectangleCm = 10;
inline constexpr int kMaxRectangleCm = 10000;

class TCornerMatching {
 public:
  explicit TCornerMatching(TBuildingToolLayout& tool) : tool_(tool) {}
  TCornerMatching(const TCornerMatching&) = delete;
  TCornerMatching& operator=(const TCornerMatching&) = delete;

  // Switches the mode; either way the clicks start again from the first
  // corner and the view stays where it is.
  void SetActive(bool on);
  bool Active() const { return active_; }

  // The pointer in view pixels, after the layouts had their turn; each
  // returns whether it took the event. Press (left button alone), while the
  // mode is on over a shown photo being matched: takes hold of the click
  // under the pointer, or places the next corner there. Move: drags the
  // click held, solving the view at once; a left-button drag never moves
  // the camera in this mode. Release: lets go; after the fourth click a
  // message says why the view could not be solved when the clicks outline
  // no rectangle (while clicks are dragged, the panel says it).
  bool Press(int x, int y);
  bool Move(int x, int y, bool leftHeld);
  bool Release();

  // The panel's rectangle button: the value entry, prefilled with the
  // rectangle in centimetres ("532 x 345"). AcceptRectangle takes the typed
  // "LENGTH x WIDTH" (whole centimetres, kept within the limits above; an
  // empty text goes back to the carport's footprint) and solves again; a
  // text it cannot read is named and keeps the entry open.
  void OpenRectangleEntry();
  bool AcceptRectangle(const std::string& typed);

  // The rectangle in metres: the one typed in, else the carport's Length by
  // its TotalWidth (all modules of "T3"), centred where it stands.
  double RectangleLength() const;
  double RectangleWidth() const;

  int ClickCount() const { return count_; }
  const TCornerClicks& Clicks() const { return clicks_; }
  // Why the last four clicks gave no view (None once one was found).
  TMatchProblem Problem() const { return problem_; }
  // The largest distance between a click and its corner in the view found.
  double ResidualPx() const { return residual_; }

  // The panel's captions for the state and the interface language.
  void RefreshPanel();
  // Over the model (3D pass): the rectangle on the ground with the next
  // corner marked. Over the view (2D pass): the clicks and the corners'
  // numbers where the view shows them.
  void DrawGroundMarks() const;
  void DrawClicks() const;

 private:
  // The mode is on and there is a photo shown and being matched.
  bool Engaged() const;
  // The view for the four clicks; a refusal leaves the view as it was.
  void Solve();
  void Redraw() const;

  TBuildingToolLayout& tool_;
  bool active_ = false;
  int count_ = 0;
  TCornerClicks clicks_{};
  int held_ = -1;
  // The click held is the fourth, just placed.
  bool placedLast_ = false;
  bool typedRectangle_ = false;
  double typedLength_ = 0;
  double typedWidth_ = 0;
  TMatchProblem problem_ = TMatchProblem::None;
  double residual_ = 0;
};

// The panel, appended to the tool's layouts; shown with the photo menu.
TGLLayout* BuildCornerPanel(TBuildingToolLayout& tool);

}  // namespace quintrel
