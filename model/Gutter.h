// Half-round gutters along the long roof edges and the downpipes that bring
// them down a post to the ground.
#pragma once

#include "geometry/ColorSlot.h"
#include "geometry/Geometry.h"
#include "geometry/Loft3D.h"

namespace quintrel {

// A half-round gutter `length` long from x0 towards +x, its rim's middle at
// (y0, z0) and its bowl below, in the guttering colour. Coordinates already
// hold the building's origin.
TBTLLoft3D* AddGutterPiece(TBTLGeometry& geometry, const TColorSlot* color, double length, double radius, double x0,
                           double y0, double z0);

}  // namespace quintrel
