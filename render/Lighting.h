// The scene's light and material set-up: light 0 with its constants, colour
// material and the texture mode, as every frame loads them before the model.
#pragma once

#include "core/ShadowMatrix.h"

namespace quintrel {

// Light 0's start position (the sun moves it every frame).
inline constexpr TVector4f kLightPosition{10, 10, 10, 1};
inline constexpr float kLightAmbient = 0.6f;
inline constexpr float kLightDiffuse = 0.7f;
inline constexpr float kLightSpecular = 0.7f;

// Lighting on; light 0 on with the constants above at kLightPosition (in the
// current model-view); front-face material specular white, shininess 128;
// colour material for ambient and diffuse; texture mode modulate.
void SetUpLighting();

// Moves light 0 (in the current model-view) and sets its ambient level
// (the same for red, green and blue).
void SetLight(const TVector4f& position, float ambient);

}  // namespace quintrel
