// Triangulation of planar caps (an outer outline and its holes) through the
// GLU tessellator, so drawing and export share the same triangles.
#pragma once

#include <array>
#include <vector>

#include "core/Vector.h"

namespace quintrel {

struct TCapVertex {
  TPoint3D Position;
  TPoint2D TexCoord;
};

using TCapContour = std::vector<TCapVertex>;
using TCapTriangle = std::array<TCapVertex, 3>;

// Triangles covering every point that lies inside an odd number of the
// contours, so holes may run either way round. The triangles are
// counter-clockwise about `normal`; with a zero normal the tessellator fits
// one to the contours. Where contours cross, new vertices get interpolated
// texture coordinates. Tessellator errors leave whatever was produced.
std::vector<TCapTriangle> TessellateCap(const std::vector<TCapContour>& contours, const TPoint3D& normal);

}  // namespace quintrel
