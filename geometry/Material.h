// The material a solid is drawn with, resolved from its texture and colour
// slot at the moment of drawing, and the darker variant of the shadow pass.
#pragma once

#include "geometry/ColorSlot.h"
#include "geometry/SceneTexture.h"

namespace quintrel {

// Shadow opacity of an opaque solid; glass and polycarbonate let half as much
// light through the shadow as they block.
inline constexpr double kShadowAlpha = 0.2;
inline constexpr double kTranslucentShadowAlpha = 0.1;

struct TMaterial {
  SceneTexture Texture = SceneTexture::None;
  double R = 1;
  double G = 1;
  double B = 1;
  double A = 1;
};

// The material of a solid with texture `texture`, alternative texture
// `altTexture`, colour slot `slot` (may be null) and opacity `alpha`.
// A pure black colour stands for a textured finish: with an alternative
// texture the solid is drawn white with that texture. With `alphaFromColor`
// the slot colour's fourth byte becomes the opacity and is written back to
// `alpha`, so the solid keeps it. In the shadow pass only the colour changes.
TMaterial ResolveMaterial(SceneTexture texture, SceneTexture altTexture, const TColorSlot* slot,
                          bool alphaFromColor, double& alpha, bool shadowPass);

}  // namespace quintrel
