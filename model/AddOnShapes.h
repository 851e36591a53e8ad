// The members add-ons are built from, placed in a slot's own axes: boxes
// along or across the slot, turned louvre slats, diagonal boards and knee
// braces. Every solid is appended to a geometry together with its profile.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/Vector.h"
#include "geometry/ColorSlot.h"
#include "geometry/Geometry.h"
#include "geometry/Loft3D.h"
#include "geometry/SceneTexture.h"

namespace quintrel {

// A slot's axes: u along the slot from its centre, y up from the ground, v
// across the slot from its centre line.
struct TSlotAxes {
  double X = 0;
  double Z = 0;
  bool AlongX = true;

  TPoint3D World(double u, double y, double v) const {
    return AlongX ? TPoint3D{X + u, y, Z + v} : TPoint3D{X + v, y, Z + u};
  }
  TPoint3D Along() const { return AlongX ? TPoint3D{1, 0, 0} : TPoint3D{0, 0, 1}; }
  TPoint3D Across() const { return AlongX ? TPoint3D{0, 0, 1} : TPoint3D{1, 0, 0}; }
};

// Name, texture and colour slot of a member; opacity is always 1.
struct TAddOnLook {
  std::string Name;
  SceneTexture Texture = SceneTexture::Wood;
  const TColorSlot* Color = nullptr;
};

// A prism: the planar `outline` (corners, not closed) pushed `length` along
// the unit direction `dir`. The outline may be wound either way; the solid's
// faces always turn outwards. Returns the solid (already in `geometry`).
TBTLLoft3D* AddPrism(TBTLGeometry& geometry, const TAddOnLook& look, std::span<const TPoint3D> outline,
                     const TPoint3D& dir, double length);

// A box spanning u0..u1 along the slot, y0..y1 in height and v0..v1 across.
TBTLLoft3D* AddSlotBox(TBTLGeometry& geometry, const TAddOnLook& look, const TSlotAxes& axes, double u0,
                       double u1, double y0, double y1, double v0, double v1);

// A box as above turned about its own long axis (along the slot) by `degrees`.
TBTLLoft3D* AddTurnedSlotBox(TBTLGeometry& geometry, const TAddOnLook& look, const TSlotAxes& axes, double u0,
                             double u1, double y0, double y1, double v0, double v1, double degrees);

// A board standing in the slot's vertical plane, from (ua, ya) at its lower
// end to (ub, yb) at its upper end, `height` high measured vertically (its
// top edge reaches yb), `thickness` thick across, centred on the slot line.
TBTLLoft3D* AddDiagonalBoard(TBTLGeometry& geometry, const TAddOnLook& look, const TSlotAxes& axes, double ua,
                             double ya, double ub, double yb, double height, double thickness);

// The pair of diagonal boards crossing a rectangle u0..u1 by y0..y1 of the
// slot's plane, each from one bottom corner to the opposite top corner.
void AddCrossPair(TBTLGeometry& geometry, const TAddOnLook& look, const TSlotAxes& axes, double u0, double u1,
                  double y0, double y1, double height, double thickness);

// A knee brace in the slot's vertical plane: at its post end (u = u0) it
// covers y .. y + depth, `run` further towards `towards` (+1 or -1 along u)
// it covers y + rise .. y + rise + depth; `thickness` thick across.
TBTLLoft3D* AddKneeBrace(TBTLGeometry& geometry, const TAddOnLook& look, const TSlotAxes& axes, double u0,
                         int towards, double y, double depth, double run, double rise, double thickness);

// The world bounds of a geometry's solids as they are drawn (rotations
// applied): min and max corners. False for a geometry without solids.
bool SolidBounds(const TBTLGeometry& geometry, TPoint3D& low, TPoint3D& high);

}  // namespace quintrel
