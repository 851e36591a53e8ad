// National flags for the language buttons and the place list.
#pragma once

#include "tools/assetgen/Generator.h"

namespace quintrel::assetgen {

enum class Country { Australia, Poland, Germany, UnitedKingdom, France, Usa, Italy, Spain };

// The flag filling the rectangle (x, y, w, h) of the canvas's drawing units.
void DrawFlag(Canvas& canvas, Country country, double x, double y, double w, double h);

}  // namespace quintrel::assetgen
