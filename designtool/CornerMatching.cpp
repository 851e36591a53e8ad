// The "4 corners" mode of photo matching: clicks on the photo, the view
// solved from them, the rectangle's value entry, the panel and the marks
// drawn over the model and the photo.
#include "designtool/CornerMatching.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Messages.h"
#include "designtool/DesignTool.h"
#include "designtool/DesignToolHost.h"
#include "designtool/ToolPages.h"
#include "designtool/ValueEntry.h"
#include "i18n/Localisation.h"
#include "render/Renderer.h"
#include "render/scene/BuildingOverlays.h"
#include "ui/GLText.h"

namespace quintrel {
namespace {

// Texts of the panel and the value entry (Polish keys).
constexpr const char* kModeText = "4 naro\xBFniki";                          // 4 narożniki
constexpr const char* kNextCornerText = "Kliknij naro\xBFnik";               // Kliknij narożnik
constexpr const char* kDragText = "Przeci\xB9gnij naro\xBFnik, aby poprawi\xE6";  // Przeciągnij narożnik, aby poprawić
constexpr const char* kRectangleText = "Prostok\xB9t";                      // Prostokąt
constexpr const char* kErrorText = "B\xB3\xB9" "d dopasowania";             // Błąd dopasowania
constexpr const char* kEntryLabelText = "D\xB3ugo\x9C\xE6 x szeroko\x9C\xE6";  // Długość x szerokość
constexpr const char* kEntryCaptionText = "Wprowad\x9F warto\x9C\xE6";       // Wprowadź wartość
constexpr const char* kBadRectangleText = "Wpisz d\xB3ugo\x9C\xE6 i szeroko\x9C\xE6 w cm, np. 500 x 300";  // Wpisz długość i szerokość w cm, np. 500 x 300

// The panel in the free strip left of the photo, below the "Remove" button.
constexpr int kPanelX = 2, kPanelY = 45, kPanelWidth = 141, kPanelHeight = 165;
// Captions start 7 px in, so this leaves the same margin on the right: 141 - 14 = 127 px for
// fitted text.
constexpr int kTextWidth = kPanelWidth - 14;

// The marks: the rectangle's outline, and the next corner in magenta.
constexpr double kOutline[3] = {1, 1, 0};
constexpr double kNext[3] = {1, 0, 1};
constexpr double kMarkArm = 0.35;     // metres, the cross on the ground
constexpr double kMarkHeight = 1.5;   // metres, the pole standing on it
// The step line is drawn in kStepColor and switches to kProblemColor while the last solve reported
// a problem.
constexpr TColor4 kStepColor{255, 255, 0, 255};
constexpr TColor4 kProblemColor{255, 120, 80, 255};

// Rounds to the nearest whole centimetre, so 3.456 m gives 346.
long long Centimetres(double metres) { return std::llround(metres * 100); }

// For example, 5.32 by 3.45 metres reads "532 x 345 cm".
std::string RectangleCaption(double length, double width) {
  return std::to_string(Centimetres(length)) + " x " + std::to_string(Centimetres(width)) + " cm";
}

// One decimal with a point whatever the locale, so a residual of 12.04 shows as "12.0 px".
std::string PixelCaption(double pixels) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f px", pixels);
  for (char& c : text)
    if (c == ',') c = '.';  // whatever decimal separator the locale has
  return text;
}

// Sets the caption and shrinks its scale with ScaleToFit until it fits `width`; does nothing when
// the panel or the named text is missing.
void SetFittedCaption(TGLLayout* panel, const char* name, const std::string& caption, double scale,
                      double width = kTextWidth) {
  if (!panel) return;
  if (TGLText* text = panel->FindText(name)) {
    text->Caption = caption;
    text->Scale = ScaleToFit(caption, scale, width);
  }
}

// A temporary text placed at the rounded pixel position and drawn at once, for use in the 2D pass
// only.
void DrawText2D(const std::string& caption, double x, double y, double scale, TColor4 color) {
  TGLText text("", static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), scale);
  text.Caption = caption;
  text.Color = color;
  text.Draw();
}

// A ring of eight sides around (x, y), dark under light.
void DrawRing(double x, double y, double radius, double r, double g, double b) {
  // Nine points for eight sides: the point for i = 8 lies at a full turn, on the first point, so
  // the polyline closes.
  TPoint3D ring[9];
  for (int i = 0; i <= 8; ++i) {
    const double a = i * 3.14159265358979 / 4;
    ring[i] = {x + radius * std::cos(a), y + radius * std::sin(a), 0};
  }
  // Black at width 4 first, then the colour at width 2 over it, which leaves a dark edge on both
  // sides.
  Renderer->DrawPolyline(ring, 9, 0, 4, 0, 0, 0);
  Renderer->DrawPolyline(ring, 9, 0, 2, r, g, b);
}

}  // namespace

bool TCornerMatching::Engaged() const {
  const TBTLPhotoList& photos = tool_.document.Photos;
  // Graphics is checked too, so nothing here touches the view before the surface exists.
  return active_ && photos.photoMatching && photos.photoShown && photos.currentPhoto && Graphics;
}

double TCornerMatching::RectangleLength() const {
  if (typedRectangle_) return typedLength_;
  return tool_.document.Shed().Length;
}

double TCornerMatching::RectangleWidth() const {
  if (typedRectangle_) return typedWidth_;
  return tool_.document.Shed().TotalWidth;
}

// Clears the clicks, the hold, the problem and the residual; a typed rectangle is kept across
// switches.
void TCornerMatching::SetActive(bool on) {
  active_ = on;
  count_ = 0;
  held_ = -1;
  placedLast_ = false;
  problem_ = TMatchProblem::None;
  residual_ = 0;
  SetCheckedIn(tool_.FindLayout(kCornerPanelName), "Corners", on);
  RefreshPanel();
  Redraw();
}

// Any press while engaged is taken (returns true), so the left button never reaches the camera in
// this mode.
bool TCornerMatching::Press(int x, int y) {
  if (!Engaged()) return false;
  // The nearest click within reach: a corrected click may come to lie
  // beside a wrong one.
  int nearest = -1;
  double nearestGap = kCornerGrabRadius;
  for (int i = 0; i < count_; ++i) {
    const double gap = std::hypot(clicks_[i].x - x, clicks_[i].y - y);
    // With `<=`, a later click at the same distance wins; with clicks 8 px and 6 px away, the one
    // at 6 px is held.
    if (gap <= nearestGap) {
      nearest = i;
      nearestGap = gap;
    }
  }
  if (nearest >= 0) {
    held_ = nearest;
    return true;
  }
  // With all four placed, a press elsewhere does nothing: only dragging
  // corrects a click.
  if (count_ == kCornerCount) return true;
  // The new click is held at once, so the same press can go on into a drag that places it
  // precisely.
  held_ = count_;
  clicks_[count_++] = {static_cast<double>(x), static_cast<double>(y)};
  // Marks the fourth click so that its Release, and no later one, reports a problem in a message.
  placedLast_ = count_ == kCornerCount;
  if (count_ == kCornerCount)
    Solve();
  else
    Redraw();
  RefreshPanel();
  return true;
}

bool TCornerMatching::Move(int x, int y, bool leftHeld) {
  // Returns true whenever the left button is held over an engaged photo, even with nothing held,
  // which keeps the drag from the camera.
  if (!leftHeld || !Engaged()) return false;
  if (held_ >= 0) {
    clicks_[held_] = {static_cast<double>(x), static_cast<double>(y)};
    // Fewer than four clicks give no view to solve, so they are only redrawn where they now lie.
    if (count_ == kCornerCount)
      Solve();
    else
      Redraw();
    RefreshPanel();
  }
  return true;
}

bool TCornerMatching::Release() {
  // False when nothing was held, leaving the release to whoever took the press.
  if (held_ < 0) return false;
  held_ = -1;
  // Told in a message once the fourth click is let go; while clicks are
  // dragged right one after another the panel says it.
  if (placedLast_ && Engaged() && problem_ != TMatchProblem::None) ShowMessage(Translate(MatchProblemText(problem_)));
  placedLast_ = false;
  return true;
}

void TCornerMatching::Solve() {
  TGraphics& g = *Graphics;
  // The frame carries the present view size, target and ground angle, which MatchView takes as
  // given; only the pose comes back.
  TViewFrame frame;
  frame.ViewWidth = g.ViewWidth;
  frame.ViewHeight = g.ViewHeight;
  frame.TargetY = g.TargetY;
  frame.TargetZ = g.TargetZ;
  frame.GroundAngle = g.GroundAngle;
  const TViewMatch match = MatchView(clicks_, RectangleLength(), RectangleWidth(), frame);
  problem_ = match.Problem;
  // On a problem the camera and the previous residual stay as they were; RefreshPanel then hides
  // the error row.
  if (problem_ != TMatchProblem::None) {
    Redraw();
    return;
  }
  residual_ = match.ResidualPx;
  // The pose is written straight into the rig and the graphics, then ProjectView follows the new
  // camera.
  g.Rig->Angle = match.Pose.Angle;
  g.Rig->EyeHeight = match.Pose.EyeHeight;
  g.Distance = match.Pose.Distance;
  g.PanX = match.Pose.PanX;
  g.PanY = match.Pose.PanY;
  Redraw();
  tool_.ProjectView();
}

void TCornerMatching::Redraw() const {
  if (Graphics) RenderFrame();
}

void TCornerMatching::OpenRectangleEntry() {
  TValueEntryTexts texts;
  texts.Caption = Translate(kEntryCaptionText);
  texts.Label = Translate(kEntryLabelText) + " [cm]";
  // Prefilled in whole centimetres, e.g. "532 x 345", the same form AcceptRectangle reads back.
  texts.Value = std::to_string(Centimetres(RectangleLength())) + " x " + std::to_string(Centimetres(RectangleWidth()));
  texts.Accept = Translate("Akceptuj");
  texts.Cancel = Translate("Anuluj");
  // The entry calls AcceptRectangle with the typed text, and a false result keeps it open.
  tool_.Host()->ShowValueEntry(texts, [this](const std::string& typed) { return AcceptRectangle(typed); });
}

bool TCornerMatching::AcceptRectangle(const std::string& typed) {
  if (typed.find_first_not_of(" \t") == std::string::npos) {
    typedRectangle_ = false;
  } else {
    // "x", "X", "*" or the multiplication sign between the two sides.
    const std::size_t by = typed.find_first_of("xX*\xD7");
    int length = 0, width = 0;
    if (by == std::string::npos || !ParseTypedInteger(typed.substr(0, by), length) ||
        !ParseTypedInteger(typed.substr(by + 1), width) || length <= 0 || width <= 0) {
      ShowMessage(Translate(kBadRectangleText));
      return false;
    }
    typedRectangle_ = true;
    // Sides are clamped before the conversion to metres: 20000 becomes 10000, i.e. 100 m, and 5
    // becomes 10, i.e. 0.1 m.
    typedLength_ = std::clamp(length, kMinRectangleCm, kMaxRectangleCm) / 100.0;
    typedWidth_ = std::clamp(width, kMinRectangleCm, kMaxRectangleCm) / 100.0;
  }
  // A new rectangle is solved again only when all four clicks are there; otherwise it applies to
  // the next solve.
  if (Engaged() && count_ == kCornerCount) Solve();
  RefreshPanel();
  Redraw();
  return true;
}

void TCornerMatching::RefreshPanel() {
  TGLLayout* panel = tool_.FindLayout(kCornerPanelName);
  if (!panel) return;
  if (TGLCheckBox* box = panel->FindCheckBox("Corners")) {
    box->Caption = Translate(kModeText);
    box->SetChecked(active_, Notify::No);
  }
  std::string step;
  // A problem outranks the progress text: with two clicks placed and no problem the line reads the
  // next-corner text with "3/4", and with the mode off it is empty.
  if (active_ && problem_ != TMatchProblem::None)
    step = Translate(MatchProblemText(problem_));
  else if (active_ && count_ < kCornerCount)
    step = Translate(kNextCornerText) + " " + std::to_string(count_ + 1) + "/" + std::to_string(kCornerCount);
  else if (active_)
    step = Translate(kDragText);
  SetFittedCaption(panel, "CornersStep", step, 0.6);
  if (TGLText* text = panel->FindText("CornersStep"))
    text->Color = problem_ != TMatchProblem::None ? kProblemColor : kStepColor;
  SetFittedCaption(panel, "CornersRectCaption", Translate(kRectangleText), 0.6);
  // Clear of the typed-value marker at the row's right end.
  SetFittedCaption(panel, "CornersRect", RectangleCaption(RectangleLength(), RectangleWidth()), 0.7,
                   kTextWidth - TGLButton::kEditMarkerSize - 4);
  // The error row shows only for a solved view, since residual_ is stale after a refused solve.
  const bool solved = active_ && count_ == kCornerCount && problem_ == TMatchProblem::None;
  SetFittedCaption(panel, "CornersErrorCaption", solved ? Translate(kErrorText) : std::string(), 0.6);
  SetFittedCaption(panel, "CornersError", solved ? PixelCaption(residual_) : std::string(), 0.7);
}

void TCornerMatching::DrawGroundMarks() const {
  if (!Engaged()) return;
  const TGroundCorners corners = GroundCorners(RectangleLength(), RectangleWidth());
  // Lines are lifted by kOverlayLift above the ground plane they lie on.
  const auto lifted = [](TPoint3D p) {
    p.y += kOverlayLift;
    return p;
  };
  TOverlayPicture picture;
  for (int i = 0; i < kCornerCount; ++i)
    picture.Lines.push_back({lifted(corners[i]), lifted(corners[(i + 1) % kCornerCount]), 2, false, kOutline[0],
                             kOutline[1], kOutline[2], 0.9});
  // Once all four are placed there is no next corner, so only the outline is drawn.
  if (count_ < kCornerCount) {
    const TPoint3D c = lifted(corners[count_]);
    // A cross of two arms along x and z on the ground, plus a pole up y, marks the next corner.
    for (const TPoint3D arm : {TPoint3D{kMarkArm, 0, 0}, TPoint3D{0, 0, kMarkArm}})
      picture.Lines.push_back({c - arm, c + arm, 4, false, kNext[0], kNext[1], kNext[2], 1});
    picture.Lines.push_back({c, c + TPoint3D{0, kMarkHeight, 0}, 3, false, kNext[0], kNext[1], kNext[2], 1});
  }
  DrawOverlayPicture(picture, nullptr);
}

void TCornerMatching::DrawClicks() const {
  if (!Engaged() || !Renderer || !Renderer->Camera) return;
  // The corners' numbers where the view shows them, the next one large.
  const TGroundCorners corners = GroundCorners(RectangleLength(), RectangleWidth());
  for (int i = 0; i < kCornerCount; ++i) {
    // Only corners in front of the eye are projected and labelled.
    if (Dot(corners[i] - Renderer->Camera->Eye, Renderer->Camera->Forward) <= 0) continue;
    TPoint2D shown;
    Renderer->Camera->ProjectPoint(corners[i], shown);
    const bool next = i == count_;
    // The next corner's number is larger and set higher (34 px against 24) so it stands out.
    DrawText2D(std::to_string(i + 1), shown.x + 6, shown.y - (next ? 34 : 24), next ? 1.0 : 0.6,
               next ? TColor4{255, 0, 255, 255} : TColor4{255, 255, 0, 230});
  }
  for (int i = 0; i < count_; ++i) {
    const bool held = i == held_;
    // The held click's ring turns orange; the others are white.
    DrawRing(clicks_[i].x, clicks_[i].y, 6, 1, held ? 0.5 : 1, held ? 0 : 1);
    DrawText2D(std::to_string(i + 1), clicks_[i].x - 16, clicks_[i].y + 2, 0.6, TColor4{255, 255, 255, 255});
  }
}

TGLLayout* BuildCornerPanel(TBuildingToolLayout& tool) {
  TGLLayout* panel = AddLayout(tool, kCornerPanelName, kPanelX, kPanelY, kPanelWidth, kPanelHeight);
  AddBackground(*panel, "CornersPanel", kPanelWidth, kPanelHeight);
  panel->AddCheckBox("Corners", kModeText, 4, 5, kPanelWidth - 8, false, 0.7, 255, 255, 255, 255)->OnClick =
      [&tool](TGLCheckBox* box, bool) { tool.cornerMatching.SetActive(box->Checked); };
  AddTextAt(*panel, "CornersStep", "", 7, 42, 0.6);
  AddTextAt(*panel, "CornersRectCaption", "", 7, 70, 0.6);
  AddTextAt(*panel, "CornersRect", "", 7, 90, 0.7, kYellow);
  // A button with no picture over the rectangle row (y 85 to 115, around the text at 90) makes the
  // whole row open the value entry.
  TGLButton* entry = panel->AddButton("CornersRectValue", 4, 85, kPanelWidth - 8, 30, 0, 0, nullptr);
  entry->EditMarker = true;
  entry->OnClickFn = [&tool](TGLButton*) { tool.cornerMatching.OpenRectangleEntry(); };
  AddTextAt(*panel, "CornersErrorCaption", "", 7, 122, 0.6);
  AddTextAt(*panel, "CornersError", "", 7, 140, 0.7, kYellow);
  panel->OnRefresh = [&tool](TGLLayout*) { tool.cornerMatching.RefreshPanel(); };
  // Fills the captions now, before the first refresh of the layout.
  tool.cornerMatching.RefreshPanel();
  return panel;
}

}  // namespace quintrel
