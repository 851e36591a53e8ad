// The few solids the timber structure and the add-ons are made of: boxes
// and knee braces, each appended to a geometry with its profile.
#pragma once

#include <string>

#include "geometry/ColorSlot.h"
#include "geometry/Geometry.h"
#include "geometry/Loft3D.h"
#include "geometry/Polygon.h"
#include "geometry/SceneTexture.h"

namespace quintrel {

// A box c long along x (from x0 - c to x0), 2e across (z0 - e .. z0 + e) and
// d high (y0 .. y0 + d). Its profile lies in the plane x = x0 with texture
// coordinates (0, 0), (t, 0), (t, s), (0, s); its first side runs up the d.
// A placement, when given, moves the profile into its frame. Returns the
// solid (already in `geometry`).
TBTLLoft3D* AddBox(TBTLGeometry& geometry, const std::string& name, SceneTexture texture, double repeatT,
                   double repeatS, const TColorSlot* color, const TBTLPlacement* placement, double alpha, double c,
                   double d, double e, double x0, double y0, double z0);

// Which end of the length a knee brace runs towards from its post.
enum class TBraceFacing { Front, Back };  // -x, +x

// The common measures of a knee brace: a strut `depth` high measured
// vertically, `run` long along its direction and rising by `rise` from the
// post end (x, y, z) to the far end, `2 * halfThickness` thick.
struct TBraceShape {
  double HalfThickness = 0.06;
  double Depth = 0.12;
  double Rise = 0;
  double Run = 0;
};

// A strut in the vertical plane z = const, centred on z, from the post end
// at x towards the facing end. Its outline's first side runs along the strut
// (the list of parts measures it there). A non-zero `turn` (degrees) turns it about the
// vertical axis through its first corner (the bottom of its post end).
TBTLLoft3D* AddBrace(TBTLGeometry& geometry, const std::string& name, SceneTexture texture, TBraceFacing facing,
                     double turn, const TColorSlot* color, double alpha, const TBraceShape& shape, double x,
                     double y, double z);

// The same strut running in the horizontal direction `heading` (degrees,
// turned about +y from +x: 0 runs towards +x, 90 towards -z, 180 towards -x).
TBTLLoft3D* AddSlopedBrace(TBTLGeometry& geometry, const std::string& name, SceneTexture texture, double heading,
                           const TColorSlot* color, double alpha, const TBraceShape& shape, double x, double y,
                           double z);

}  // namespace quintrel
