// The view values a design carries with it: the camera pose, the scenery
// switches and the dimension lines. Plain data shared by the renderer, the
// photo matching and the project file.
#pragma once

#include <cstdint>

namespace quintrel {

// How far the camera goes: the mouse wheel keeps the eye between these
// distances from the point looked at.
inline constexpr double kMinViewDistance = 2.0;
inline constexpr double kMaxViewDistance = 60.0;

struct TViewState {
  // 1 draws the panorama around the scene, 0 none.
  std::int32_t PanoramaMode = 1;
  // 0 plain shaded ground, 1 grass, 2 concrete.
  std::int32_t GroundKind = 1;
  // The camera rig: turn in degrees and eye height in metres. The rig's own
  // start values are replaced by these at start-up.
  double RigAngle = -48.697;
  double EyeHeight = 4.6;
  // Horizontal distance of the eye from the point looked at.
  double Distance = 7.89;
  // Shift of eye and target along the camera's right and up axes.
  double PanX = 0;
  double PanY = 0;
  std::uint8_t ShowPavement = 1;
  // The model's dimension chains are drawn.
  std::uint8_t dimensionsShown = 1;
  // 1: the full-window layout. Not stored with a design; a design link may
  // ask for it and the shell then switches the window.
  std::uint8_t FullWindow = 0;

  bool operator==(const TViewState&) const = default;
};

}  // namespace quintrel
