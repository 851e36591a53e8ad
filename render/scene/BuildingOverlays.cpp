// Layout and drawing of the per-frame overlays of the carport: slot
// markers, post lines, dimension chains with labels, hover outline.
#include "render/scene/BuildingOverlays.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "model/RailingManager.h"
#include "model/Shed.h"
#include "render/Font.h"
#include "render/scene/ElementDrawing.h"

namespace quintrel {
namespace {

// Length of the dimension chains' fade in or out, in the same milliseconds as the tick counts
// DimensionFade is given.
constexpr double kFadeMilliseconds = 1000;
// With stipple factor 1, the low 8 bits being set give 8 pixels drawn and then 8 left out.
constexpr std::uint16_t kStipplePattern = 255;
// Segments no longer than this get no label, so repeated marks leave no "0 cm".
constexpr double kSegmentEpsilon = 0.00001;
constexpr double kSegmentLabelScale = 0.007;
constexpr double kOverallLabelScale = 0.01;
// Label rows outside the footprint: segment labels nearer, overall ones
// further out.
constexpr double kSegmentLabelOffset = 0.45;
constexpr double kOverallLabelOffset = 1.0;
constexpr double kThirdTapeReach = 0.3;
constexpr double kPostChainOffset = 0.4;
constexpr double kPostChainTick = 0.1;
constexpr double kPostChainAlpha = 0.8;
constexpr double kPostLineReach = 1.0;
constexpr double kShiftEpsilon = 0.001;
constexpr double kMarkerBaseWidth = 2;
constexpr double kLastSlotPostWidth = 5;
// Print3D turns: text running along +x, and along +z.
constexpr double kAlongX = 0;
constexpr double kAlongZ = -90;

// Colour with alpha, in the 0 to 1 range that glColor4d takes.
struct TColor {
  double R, G, B, A;
};

TOverlayLine MakeLine(const TPoint3D& a, const TPoint3D& b, double width, bool stippled, const TColor& c) {
  return {a, b, width, stippled, c.R, c.G, c.B, c.A};
}

TOverlayLabel MakeLabel(double metres, const TPoint3D& at, double scale, double angle, const TColor& c) {
  return {CentimetreLabel(metres), at, scale, angle, c.R, c.G, c.B, c.A};
}

// The rectangle's four edges at height y.
void AddRectangle(TOverlayPicture& picture, const TRect2D& r, double y, double width, const TColor& c) {
  // Corners go in order round the rectangle, and i+1 modulo 4 closes the fourth edge back to the
  // first corner.
  const TPoint3D p[4] = {{r.x0, y, r.y0}, {r.x1, y, r.y0}, {r.x1, y, r.y1}, {r.x0, y, r.y1}};
  for (int i = 0; i < 4; ++i) picture.Lines.push_back(MakeLine(p[i], p[(i + 1) % 4], width, false, c));
}

// Labels of every segment between consecutive marks longer than the
// threshold; `place` gives the anchor for the middle of the segment.
template <typename Place>
void AddSegmentLabels(TOverlayPicture& picture, const std::vector<double>& marks, double angle, const TColor& c,
                      Place place) {
  // i + 1 < size keeps an empty list or a one-mark list from giving any label.
  for (std::size_t i = 0; i + 1 < marks.size(); ++i) {
    const double length = std::fabs(marks[i] - marks[i + 1]);
    if (length <= kSegmentEpsilon) continue;
    // Marks {0, 2.5, 2.5, 5} give "250 cm" at 1.25 and at 3.75; the zero segment between them is
    // skipped, and fabs lets marks run in either order.
    picture.Labels.push_back(MakeLabel(length, place((marks[i] + marks[i + 1]) / 2), kSegmentLabelScale, angle, c));
  }
}

std::vector<double> MarksOf(const TTapeRuler& tape) {
  std::vector<double> marks;
  for (int i = 0; i < tape.Count(); ++i) marks.push_back(tape.Mark(i));
  return marks;
}

// Stipple is switched per line, since the lines of one picture mix solid and stippled.
void SendLine(const TOverlayLine& line) {
  glLineWidth(static_cast<GLfloat>(line.Width));
  if (line.Stippled) {
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(1, kStipplePattern);
  } else {
    glDisable(GL_LINE_STIPPLE);
  }
  glColor4d(line.R, line.G, line.B, line.Alpha);
  glBegin(GL_LINES);
  glVertex3d(line.From.x, line.From.y, line.From.z);
  glVertex3d(line.To.x, line.To.y, line.To.z);
  glEnd();
}

}  // namespace

double DimensionFade(bool shown, std::uint32_t toggledAt, std::uint32_t now) {
  // Unsigned difference: the tick count may wrap between the two.
  const std::uint32_t elapsed = now - toggledAt;
  // toggledAt 0 means no fade is running, so the steady value is returned. Shown, toggled at 5000
  // and drawn at 5250, gives 0.25; hidden, it gives 0.75. From 4294967040 to 100 across the wrap,
  // the elapsed time is 356.
  if (toggledAt == 0 || elapsed >= kFadeMilliseconds) return shown ? 1.0 : 0.0;
  const double t = elapsed / kFadeMilliseconds;
  return shown ? t : 1.0 - t;
}

std::string CentimetreLabel(double metres) {
  // Rounds to whole centimetres, halves away from zero: 1.5 gives "150 cm" and 0.004 gives "0 cm".
  return std::to_string(static_cast<long long>(std::llround(metres * 100))) + " cm";
}

TOverlayPicture SlotMarkerPicture(const TBTLRailingManager& addOns, TAddOnPanel panel) {
  TOverlayPicture picture;
  for (const TSlotMarker& m : addOns.Markers(panel)) {
    const TColor c{m.Color.R, m.Color.G, m.Color.B, m.Color.A};
    const double width = kMarkerBaseWidth + m.ExtraWidth;
    const TRect2D& r = m.Ground;
    // Every marker first gets its full ground outline, lifted by kOverlayLift; the extra edges
    // below are drawn at their own heights.
    AddRectangle(picture, r, kOverlayLift, width, c);
    const bool alongX = m.Slot != nullptr && m.Slot->AlongX();
    // The long edges run along the slot, the cross lines across it.
    auto edgePair = [&](double y, bool longEdges) {
      // Long edges run along x exactly when the slot does, and cross lines take the other
      // direction; a marker without a slot is treated as running along z.
      const bool alongXEdges = longEdges == alongX;
      if (alongXEdges) {
        picture.Lines.push_back(MakeLine({r.x0, y, r.y0}, {r.x1, y, r.y0}, width, false, c));
        picture.Lines.push_back(MakeLine({r.x0, y, r.y1}, {r.x1, y, r.y1}, width, false, c));
      } else {
        picture.Lines.push_back(MakeLine({r.x0, y, r.y0}, {r.x0, y, r.y1}, width, false, c));
        picture.Lines.push_back(MakeLine({r.x1, y, r.y0}, {r.x1, y, r.y1}, width, false, c));
      }
    };
    if (m.UpperEdges > 0) edgePair(m.UpperEdges, true);
    if (m.CrossLines > 0) edgePair(m.CrossLines, false);
    // The vertical needs the slot's position, so a marker without a slot gets none.
    if (m.Vertical > 0 && m.Slot != nullptr)
      picture.Lines.push_back(
          MakeLine({m.Slot->X, 0, m.Slot->Z}, {m.Slot->X, m.Vertical, m.Slot->Z}, width, false, c));
  }
  TRect2D square;
  double height = 0;
  // When the panel has a last slot with posts, its four corners get blue verticals from the ground
  // up to the given height.
  if (addOns.LastSlotPosts(panel, square, height)) {
    const TColor blue{0, 0, 1, 1};
    for (const TPoint2D corner : {TPoint2D{square.x0, square.y0}, TPoint2D{square.x1, square.y0},
                                  TPoint2D{square.x1, square.y1}, TPoint2D{square.x0, square.y1}})
      picture.Lines.push_back(
          MakeLine({corner.x, 0, corner.y}, {corner.x, height, corner.y}, kLastSlotPostWidth, false, blue));
  }
  return picture;
}

TOverlayPicture PostLinePicture(const TBTLShed& shed, TPostPage page, int selectedPost) {
  TOverlayPicture picture;
  if (page == TPostPage::None) return picture;
  const TColor yellow{1, 1, 0, 1};
  // The two long lines the posts stand on: for the semi-detached type the
  // front post line and the wall edge, otherwise the outer post lines.
  double za = 0, zb = 0;
  if (shed.Type() == TBuildingType::SemiDetached) {
    za = -shed.Width / 2 + shed.WallOffset;
    zb = -shed.Width / 2;
  } else {
    za = shed.PostLineZ(0);
    zb = shed.LastPostLineZ();
  }
  // Ordered so that the ground line always runs from the lower z to the higher, reaching
  // kPostLineReach beyond each.
  const double zLow = std::min(za, zb), zHigh = std::max(za, zb);
  const double h = shed.Height;
  const double x0 = -shed.Length / 2;
  for (int i = 0; i < static_cast<int>(shed.PostPositions.size()); ++i) {
    // The selected post is drawn solid at width 2 and every other post stippled at width 1; a
    // selectedPost out of range selects none.
    const bool selected = i == selectedPost;
    const double width = selected ? 2 : 1;
    const bool stippled = !selected;
    // PostPositions gives the post line and PostPosition(i) the post with its shift; both count
    // from the front end x0.
    const double x = x0 + shed.PostPositions[static_cast<std::size_t>(i)];
    for (const double z : {za, zb})
      picture.Lines.push_back(MakeLine({x, 0, z}, {x, h, z}, width, stippled, yellow));
    picture.Lines.push_back(MakeLine({x, kOverlayLift, zLow - kPostLineReach},
                                     {x, kOverlayLift, zHigh + kPostLineReach}, width, stippled, yellow));
    // Where the post stands with its shift.
    const double shifted = x0 + shed.PostPosition(i);
    picture.Lines.push_back(MakeLine({shifted, h / 2, za}, {shifted, h / 2, zb}, width, stippled, yellow));
    // Connectors between the post line and the shifted post are drawn only when the two differ by
    // more than kShiftEpsilon.
    if (std::fabs(shifted - x) > kShiftEpsilon)
      for (const double z : {za, zb})
        picture.Lines.push_back(MakeLine({x, h / 2, z}, {shifted, h / 2, z}, width, stippled, yellow));
  }
  return picture;
}

TOverlayPicture DimensionChainPicture(const TBTLShed& shed, double alpha, TPostPage page, int groundKind) {
  TOverlayPicture picture;
  if (alpha <= 0) return picture;
  // Red on the plain ground, black on grass and concrete, both with the fade's alpha.
  const TColor c = groundKind == 0 ? TColor{1, 0, 0, alpha} : TColor{0, 0, 0, alpha};
  const double y = kOverlayLift;
  const double x0 = -shed.Length / 2, x1 = shed.Length / 2;
  // The across edges start at -Width/2 moved by Origin.Across and lie TotalWidth apart; across
  // marks count from e0, along marks from x0.
  const double e0 = -shed.Width / 2 + shed.Origin.Across, e1 = e0 + shed.TotalWidth;

  AddRectangle(picture, {x0, e0, x1, e1}, y, 1, c);

  const std::vector<double> across = MarksOf(shed.Tapes[0]);
  const std::vector<double> along = MarksOf(shed.Tapes[1]);
  const std::vector<double> ticks = MarksOf(shed.Tapes[2]);
  for (double m : across) picture.Lines.push_back(MakeLine({x0, y, e0 + m}, {x1, y, e0 + m}, 1, true, c));
  for (double m : along) picture.Lines.push_back(MakeLine({x0 + m, y, e0}, {x0 + m, y, e1}, 1, true, c));
  // The third tape's marks are short ticks reaching kThirdTapeReach out from the e0 edge.
  for (double m : ticks)
    picture.Lines.push_back(MakeLine({x0 + m, y, e0 - kThirdTapeReach}, {x0 + m, y, e0}, 1, true, c));

  // Labels: the across chain in front of the carport's front end, the
  // chains along the length outside the last long edge (the first one is
  // the house wall of the semi-detached type).
  AddSegmentLabels(picture, across, kAlongZ, c,
                   [&](double m) { return TPoint3D{x0 - kSegmentLabelOffset, y, e0 + m}; });
  AddSegmentLabels(picture, along, kAlongX, c,
                   [&](double m) { return TPoint3D{x0 + m, y, e1 + kSegmentLabelOffset}; });
  AddSegmentLabels(picture, ticks, kAlongX, c,
                   [&](double m) { return TPoint3D{x0 + m, y, e1 + kSegmentLabelOffset}; });
  picture.Labels.push_back(
      MakeLabel(shed.TotalWidth, {x0 - kOverallLabelOffset, y, (e0 + e1) / 2}, kOverallLabelScale, kAlongZ, c));
  picture.Labels.push_back(MakeLabel(shed.Length, {0, y, e1 + kOverallLabelOffset}, kOverallLabelScale, kAlongX, c));
  if (shed.Type() == TBuildingType::Modular)
    for (int i = 0; i < shed.Modules(); ++i)
      picture.Labels.push_back(MakeLabel(shed.ModuleWidth(i), {x1 + kOverallLabelOffset, y, shed.ModuleCentre(i)},
                                         kOverallLabelScale, kAlongZ, c));

  // The beams chain runs at half height from x1 down through the posts, in reverse order, to x0.
  // With Length 6 and posts at 0 and 6 the stops are 3, 3, -3 and -3, so only the 6 m segment is
  // labelled, as "600 cm".
  if (page == TPostPage::BeamsDim) {
    const TColor faint{c.R, c.G, c.B, c.A * kPostChainAlpha};
    const double z = e1 + kPostChainOffset;
    const double h = shed.Height / 2;
    std::vector<double> stops{x1};
    for (int i = static_cast<int>(shed.PostPositions.size()) - 1; i >= 0; --i)
      stops.push_back(x0 + shed.PostPosition(i));
    stops.push_back(x0);
    picture.Lines.push_back(MakeLine({x0, h, z}, {x1, h, z}, 1, false, faint));
    for (double x : stops)
      picture.Lines.push_back(MakeLine({x, h, z - kPostChainTick}, {x, h, z + kPostChainTick}, 1, false, faint));
    AddSegmentLabels(picture, stops, kAlongX, faint,
                     [&](double x) { return TPoint3D{x, h, z + kPostChainOffset / 2}; });
  }
  return picture;
}

void DrawOverlayPicture(const TOverlayPicture& picture, TGLFont* font) {
  // Lines are unlit and untextured but depth-tested, so the model hides what lies behind it.
  glDisable(GL_LIGHTING);
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  for (const TOverlayLine& line : picture.Lines) SendLine(line);
  // Stipple, pattern and width are reset so that later drawing is not left dashed or thick.
  glDisable(GL_LINE_STIPPLE);
  glLineStipple(1, 0xFFFF);
  glLineWidth(1);
  // Without a font no labels are printed; the slot and post pictures hold lines only and are given
  // none.
  if (font == nullptr) return;
  for (const TOverlayLabel& label : picture.Labels) {
    glColor4d(label.R, label.G, label.B, label.Alpha);
    Print3D(*font, label.Text, label.Scale, label.Angle, 0, 0, label.At.x, label.At.y, label.At.z);
  }
  // Leaves texturing off after the labels for whatever is drawn next.
  glDisable(GL_TEXTURE_2D);
}

void DrawBuildingOverlays(TBTLShed& shed, const TOverlayOptions& options, TGLFont* font) {
  // Drawn in this order: markers, post lines, dimension chains, then the hover outline on top.
  if (shed.AddOns) DrawOverlayPicture(SlotMarkerPicture(*shed.AddOns, options.AddOnPanel), nullptr);
  DrawOverlayPicture(PostLinePicture(shed, options.PostPage, options.SelectedPost), nullptr);
  DrawOverlayPicture(DimensionChainPicture(shed, options.DimensionsAlpha, options.PostPage, options.GroundKind),
                     font);
  if (options.HoverOutline && shed.Hovered != nullptr) DrawObjectOutline(*shed.Hovered, 1, 0, 0);
}

}  // namespace quintrel
