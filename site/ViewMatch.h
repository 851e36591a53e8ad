// Photo matching from four clicks: the view (the five free values of the
// orbiting camera) in which a known rectangle on the ground shows where the
// customer clicked its corners on the photo. Plain values in and out; the
// camera is the program's own, reproduced here without the renderer.
#pragma once

#include <array>
#include <cstdint>

#include "core/Vector.h"

namespace quintrel {

// The five values a photo's pose keeps (Rig.Angle in degrees, Rig.EyeHeight,
// Distance, PanX, PanY).
struct TViewPose {
  double Angle = 0;
  double EyeHeight = 0;
  double Distance = 0;
  double PanX = 0;
  double PanY = 0;
};

// What stays fixed while the pose changes: the 3D viewport in pixels, the
// look-at height and across position, and the site's turn in degrees.
struct TViewFrame {
  int ViewWidth = 796;
  int ViewHeight = 408;
  double TargetY = 1.0;
  double TargetZ = 0;
  double GroundAngle = 0;
};

// The camera basis a frame computes from a pose, step by step as the
// renderer's camera set-up does it, and its projection to view pixels
// (origin top-left, y down).
struct TViewCamera {
  double FocalLength = 0;
  double ViewportWidth = 0;
  double ViewportHeight = 0;
  TPoint3D Eye;
  TPoint3D Target;
  TPoint3D Right;
  TPoint3D Up;
  TPoint3D Forward;

  TPoint2D Project(const TPoint3D& p) const;
  // Distance of `p` in front of the eye along the viewing direction.
  double Depth(const TPoint3D& p) const;
};
TViewCamera ViewCamera(const TViewPose& pose, const TViewFrame& frame);

// The corners of a length x width rectangle on the ground, centred on the
// building's origin, in clicking order: front left (-L/2, 0, -W/2), front
// right (L/2, 0, -W/2), rear right (L/2, 0, W/2), rear left (-L/2, 0, W/2).
inline constexpr int kCornerCount = 4;
using TGroundCorners = std::array<TPoint3D, kCornerCount>;
using TCornerClicks = std::array<TPoint2D, kCornerCount>;
TGroundCorners GroundCorners(double length, double width);

// Why four clicks give no view.
enum class TMatchProblem : std::uint8_t {
  None,
  CornersInLine,  // three of them (nearly) on one line, or two on one spot
  SidesCross,     // the outline crosses itself
  NotConvex,      // one corner inside the triangle of the other three
  SeenFromBelow,  // the order runs the wrong way round: only a view from
                  // under the ground shows the rectangle so
  NoView,         // no view of the camera shows it (the point the camera
                  // turns about would lie behind the eye), or bad numbers
};

// The Polish message for a problem (the translation key); "" for None.
const char* MatchProblemText(TMatchProblem problem);

// Clicks of which no two corners lie closer than this to the line through
// two others are refused as lying in a line: half a pixel of clicking
// error must not turn the view over.
inline constexpr double kMinCornerSpreadPx = 3.0;

struct TViewMatch {
  TMatchProblem Problem = TMatchProblem::None;
  TViewPose Pose;
  // The largest distance between a click and its corner as the pose shows it.
  double ResidualPx = 0;
  int Iterations = 0;
};

// The pose whose camera puts the corners of the length x width rectangle
// (metres, > 0) nearest the clicks (view pixels of `frame`'s viewport), in
// the least-squares sense: a start from the rectangle's homography, then
// Levenberg-Marquardt on the camera itself. A result with a Problem leaves
// Pose at zero.
TViewMatch MatchView(const TCornerClicks& clicks, double length, double width, const TViewFrame& frame);

// The problem four clicks have before any view is sought (None when they
// form a convex outline in the order a view from above shows).
TMatchProblem CornerOutlineProblem(const TCornerClicks& clicks);

}  // namespace quintrel
