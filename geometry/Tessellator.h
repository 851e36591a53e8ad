// Triangulation of planar caps (an outer outline and its holes) through the
// GLU tessellator, so drawing and export share the same triangles.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/Vector.h"

namespace quintrel {

struct TCapVertex {
  TPoint3D Position;
  TPoint2D TexCoord;
};

using TCapContour = std::vector<TCapVertex>;
using TCapTriangle = std::array<TCapVertex, 3>;
// Corners as indices into the contours' vertices, counted through the
// contours in their order.
using TCapIndexTriangle = std::array<std::uint32_t, 3>;

// Triangles covering every point that lies inside an odd number of the
// contours, so holes may run either way round. The triangles are
// counter-clockwise about `normal`; with a zero normal the tessellator fits
// one to the contours. Where contours cross, new vertices get interpolated
// texture coordinates. Tessellator errors leave whatever was produced.
std::vector<TCapTriangle> TessellateCap(const std::vector<TCapContour>& contours, const TPoint3D& normal);

// The same triangulation as corner indices, slivers included (see
// IsSliver). The contours are triangulated moved so that their first vertex
// lies at the origin: every copy of a shape, wherever it stands, gets the
// same triangles, and the triangles of a shape seen before come from a
// cache instead of the tessellator, which a regeneration would otherwise
// run thousands of times on the same few profiles. False, with `triangles`
// empty, where the tessellator has to add vertices (crossing contours) or
// fails: TessellateCap handles those.
bool TessellateCapIndexed(const std::vector<TCapContour>& contours, const TPoint3D& normal,
                          std::vector<TCapIndexTriangle>& triangles);

// True for a triangle without area: collinear corners give these, and they
// would only clutter an export.
bool IsSliver(const TPoint3D& a, const TPoint3D& b, const TPoint3D& c);

// Empties the cache of TessellateCapIndexed (for measuring it cold).
void ClearCapCache();

}  // namespace quintrel
