// The fixed values of the orbiting camera: shared by the renderer's camera
// and by the photo matching, which reproduces that camera in plain code.
#pragma once

namespace quintrel {

inline constexpr double kFieldOfView = 50.0;  // vertical, degrees
// The eye never comes lower than this above the ground.
inline constexpr double kMinEyeHeight = 0.6;

}  // namespace quintrel
