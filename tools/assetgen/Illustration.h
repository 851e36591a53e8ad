// A flat-style illustration of a timber carport in a garden, for the
// billboards and the splash.
#pragma once

#include "tools/assetgen/Generator.h"

namespace quintrel::assetgen {

enum class SceneKind {
  Arched,   // a freestanding carport with an arched polycarbonate roof
  Modular,  // a row of three bays with flat roofs
};

// Fills the box (x, y, w, h) of the canvas (drawing units) with the scene,
// drawn on a 1000 x 600 plan and scaled so that it covers the box while the
// carport stays whole, its middle at `carportAt` (0..1) of the box's width;
// the sky grows upwards and the garden sideways as the box needs.
void DrawCarportScene(Canvas& canvas, SceneKind kind, double x, double y, double w, double h,
                      double carportAt = 0.5);

}  // namespace quintrel::assetgen
