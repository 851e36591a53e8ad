// Add-on members as extruded solids in a slot's own axes.
#include "model/AddOnShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "geometry/Mesh.h"
#include "geometry/Polygon.h"

namespace quintrel {
namespace {

// The texture coordinates every box profile gets: one repeat along, half a
// repeat up, as on the posts.
constexpr double kRepeatT = 1.0;
constexpr double kRepeatS = 0.5;

// Only four-corner profiles get texture coordinates; any other count gets (0, 0) at every vertex.
TPoint2D ProfileTexCoord(int i, int count) {
  if (count != 4) return {};
  static constexpr TPoint2D kCorners[4] = {{0, 0}, {kRepeatT, 0}, {kRepeatT, kRepeatS}, {0, kRepeatS}};
  return kCorners[i];
}

}  // namespace

// The profile is closed by appending the first corner again (count + 1 vertices), and the geometry
// holds both the profile and the solid.
TBTLLoft3D* AddPrism(TBTLGeometry& geometry, const TAddOnLook& look, std::span<const TPoint3D> outline,
                     const TPoint3D& dir, double length) {
  const int count = static_cast<int>(outline.size());
  bool reversed = false;
  if (count >= 3) {
    // The solid grows from its profile towards +N when its depth is
    // negative, and only then do its side walls face outwards; so the
    // profile is wound to have its normal along `dir`.
    const TPoint3D n = Cross(outline[1] - outline[0], outline[2] - outline[0]);
    reversed = Dot(n, dir) < 0;
  }
  auto* profile = new TBTLPolygon("", "", 0, 0, 1);
  for (int i = 0; i <= count; ++i) {
    const int k = i % count;
    const TPoint3D& p = outline[static_cast<std::size_t>(reversed ? count - 1 - k : k)];
    const TPoint2D t = ProfileTexCoord(k, count);
    profile->AddVertex(p.x, p.y, p.z, t.x, t.y);
  }
  profile->Project();
  geometry.AddObject(profile);
  // A negative depth makes the solid grow towards +N, which the winding has turned to `dir`, so
  // the prism reaches `length` along `dir`.
  auto* solid = geometry.AddElement(new TBTLLoft3D(look.Name, *profile, -length));
  solid->Texture = look.Texture;
  solid->Alpha = 1.0;
  solid->ColorRef = look.Color;
  return solid;
}

TBTLLoft3D* AddSlotBox(TBTLGeometry& geometry, const TAddOnLook& look, const TSlotAxes& axes, double u0,
                       double u1, double y0, double y1, double v0, double v1) {
  // The profile sits at the lower u end and is pushed |u1 − u0| along +u, so u0 and u1 may come in
  // either order; y and v pairs may be swapped too, since AddPrism rewinds.
  const double ulo = std::min(u0, u1);
  const std::array<TPoint3D, 4> outline{axes.World(ulo, y0, v0), axes.World(ulo, y1, v0), axes.World(ulo, y1, v1),
                                axes.World(ulo, y0, v1)};
  return AddPrism(geometry, look, outline, axes.Along(), std::abs(u1 - u0));
}

TBTLLoft3D* AddTurnedSlotBox(TBTLGeometry& geometry, const TAddOnLook& look, const TSlotAxes& axes, double u0,
                             double u1, double y0, double y1, double v0, double v1, double degrees) {
  TBTLLoft3D* solid = AddSlotBox(geometry, look, axes, u0, u1, y0, y1, v0, v1);
  // An exact zero leaves the box untransformed.
  if (degrees == 0) return solid;
  // The kernel turns a solid about an axis through its first corner; the
  // offset moves that axis onto the box's own centre line.
  const TPoint3D centre = axes.World(std::min(u0, u1), (y0 + y1) / 2, (v0 + v1) / 2);
  // Vertex 0 is read from the built profile, so d stays correct even when AddPrism reversed the
  // corners.
  const TPoint3D d = centre - solid->Profile.Vertex(0);
  const TPoint3D back = TMatrix4::Rotation(-degrees, axes.Along()).TransformDirection(d);
  solid->Transformed = 1;
  solid->Angle = degrees;
  solid->Axis = axes.Along();
  solid->Offset = back - d;
  return solid;
}

TBTLLoft3D* AddDiagonalBoard(TBTLGeometry& geometry, const TAddOnLook& look, const TSlotAxes& axes, double ua,
                             double ya, double ub, double yb, double height, double thickness) {
  const double v = -thickness / 2;
  // A parallelogram with vertical ends `height` tall. Its top edge rises from ya + height to yb,
  // and its bottom edge from ya to yb − height.
  const std::array<TPoint3D, 4> outline{axes.World(ua, ya, v), axes.World(ub, yb - height, v), axes.World(ub, yb, v),
                                axes.World(ua, ya + height, v)};
  return AddPrism(geometry, look, outline, axes.Across(), thickness);
}

void AddCrossPair(TBTLGeometry& geometry, const TAddOnLook& look, const TSlotAxes& axes, double u0, double u1,
                  double y0, double y1, double height, double thickness) {
  AddDiagonalBoard(geometry, look, axes, u0, y0, u1, y1, height, thickness);
  // The mirror board, from the other bottom corner (u1, y0) up to (u0, y1).
  AddDiagonalBoard(geometry, look, axes, u1, y0, u0, y1, height, thickness);
}

TBTLLoft3D* AddKneeBrace(TBTLGeometry& geometry, const TAddOnLook& look, const TSlotAxes& axes, double u0,
                         int towards, double y, double depth, double run, double rise, double thickness) {
  // The brace's far end lies `run` from the post end, on the side `towards` gives; TopBeamBrace
  // passes rise equal to run, so its braces rise at 45°.
  const double u1 = u0 + (towards >= 0 ? run : -run);
  const double v = -thickness / 2;
  const std::array<TPoint3D, 4> outline{axes.World(u0, y, v), axes.World(u1, y + rise, v),
                                axes.World(u1, y + rise + depth, v), axes.World(u0, y + depth, v)};
  return AddPrism(geometry, look, outline, axes.Across(), thickness);
}

bool SolidBounds(const TBTLGeometry& geometry, TPoint3D& low, TPoint3D& high) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  low = {kInf, kInf, kInf};
  high = {-kInf, -kInf, -kInf};
  bool any = false;
  for (int i = 0; i < geometry.Elements.Count(); ++i) {
    // Elements that are not lofts are skipped; with none found, low stays at +∞ and high at −∞ and
    // the result is false.
    const auto* solid = dynamic_cast<const TBTLLoft3D*>(geometry.Elements.Get(i));
    if (solid == nullptr) continue;
    TMatrix4 transform;
    const bool turned = solid->PlacementTransform(transform);
    // The far profile lies at N · −Depth from the near one, which points along +N for the negative
    // depths AddPrism sets.
    const TPoint3D shift = solid->Profile.Frame.N * -solid->Depth;
    // The last profile vertex repeats the first, so only count − 1 corners are visited.
    for (int k = 0; k + 1 < solid->Profile.Count(); ++k) {
      for (const TPoint3D& p : {solid->Profile.Vertex(k), solid->Profile.Vertex(k) + shift}) {
        const TPoint3D q = turned ? transform.TransformPoint(p) : p;
        low = {std::min(low.x, q.x), std::min(low.y, q.y), std::min(low.z, q.z)};
        high = {std::max(high.x, q.x), std::max(high.y, q.y), std::max(high.z, q.z)};
        any = true;
      }
    }
  }
  return any;
}

}  // namespace quintrel
