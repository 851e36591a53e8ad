// Boxes and knee braces: profile, solid and colour, in the order the
// geometry keeps them (profile among the objects, solid among the elements).
#include "model/StructureShapes.h"

#include <cmath>

namespace quintrel {
namespace {

// The profile goes to the objects, the solid to the elements; the colour
// slot is bound last, as every generator does.
TBTLLoft3D* Commit(TBTLGeometry& geometry, TBTLPolygon* profile, double depth, SceneTexture texture,
                   const TColorSlot* color, double alpha) {
  profile->Project();
  geometry.AddObject(profile);
  auto* solid = geometry.AddElement(new TBTLLoft3D(profile->Name, *profile, depth));
  solid->Texture = texture;
  solid->Alpha = alpha;
  solid->ColorRef = color;
  return solid;
}

void AddCorner(TBTLPolygon& p, const TPoint3D& v, double s, double t) { p.AddVertex(v.x, v.y, v.z, s, t); }

// The strut's profile in the vertical plane through (x, y, z) along the
// horizontal unit direction `along`, lying on the side of `side` (the
// horizontal unit normal it is extruded towards): post end y .. y + depth,
// far end `run` on, `rise` higher. Corner 0 is the bottom of the post end.
TBTLLoft3D* Strut(TBTLGeometry& geometry, const std::string& name, SceneTexture texture, const TColorSlot* color,
                  double alpha, const TBraceShape& shape, const TPoint3D& start, const TPoint3D& along) {
  // The profile sits on the -N face, half a thickness out; a negative depth
  // then pushes it through the strut's middle plane to the other face.
  const TPoint3D side{along.z, 0, -along.x};  // along turned by -90 degrees about +y
  const TPoint3D base = start + side * shape.HalfThickness;
  const TPoint3D far = base + along * shape.Run + TPoint3D{0, shape.Rise, 0};
  const TPoint3D up{0, shape.Depth, 0};
  auto* profile = new TBTLPolygon(name, "", 0, 1, 0);
  AddCorner(*profile, base, 0, 0);
  AddCorner(*profile, far, 1, 0);
  AddCorner(*profile, far + up, 1, 1);
  AddCorner(*profile, base + up, 0, 1);
  AddCorner(*profile, base, 0, 0);
  profile->Project();
  // Wound so that N points to -side or +side; extrude through 2h either way
  // into the body so the caps face outwards.
  const double facing = Dot(profile->Frame.N, side);
  const double depth = facing > 0 ? 2 * shape.HalfThickness : -2 * shape.HalfThickness;
  return Commit(geometry, profile, depth, texture, color, alpha);
}

}  // namespace

TBTLLoft3D* AddBox(TBTLGeometry& geometry, const std::string& name, SceneTexture texture, double repeatT,
                   double repeatS, const TColorSlot* color, const TBTLPlacement* placement, double alpha, double c,
                   double d, double e, double x0, double y0, double z0) {
  auto* profile = new TBTLPolygon(name, "", 0, 1, 0);
  profile->AddVertex(x0, y0, z0 + e, 0, 0);
  profile->AddVertex(x0, y0 + d, z0 + e, repeatT, 0);
  profile->AddVertex(x0, y0 + d, z0 - e, repeatT, repeatS);
  profile->AddVertex(x0, y0, z0 - e, 0, repeatS);
  profile->AddVertex(x0, y0, z0 + e, 0, 0);
  if (placement != nullptr) profile->PlaceInFrame(*placement);
  // Normal -x: a negative depth extrudes towards -x, so the box ends at x0.
  auto* solid = Commit(geometry, profile, -c, texture, nullptr, alpha);
  solid->RepeatS = repeatT;
  solid->RepeatT = repeatS;
  solid->ColorRef = color;
  return solid;
}

TBTLLoft3D* AddBrace(TBTLGeometry& geometry, const std::string& name, SceneTexture texture, TBraceFacing facing,
                     double turn, const TColorSlot* color, double alpha, const TBraceShape& shape, double x,
                     double y, double z) {
  const TPoint3D along{facing == TBraceFacing::Front ? -1.0 : 1.0, 0, 0};
  TBTLLoft3D* solid = Strut(geometry, name, texture, nullptr, alpha, shape, {x, y, z}, along);
  if (turn != 0) {
    solid->Transformed = 1;
    solid->Angle = turn;
    solid->Axis = {0, 1, 0};
  }
  solid->ColorRef = color;
  return solid;
}

TBTLLoft3D* AddSlopedBrace(TBTLGeometry& geometry, const std::string& name, SceneTexture texture, double heading,
                           const TColorSlot* color, double alpha, const TBraceShape& shape, double x, double y,
                           double z) {
  const double r = DegToRad(heading);
  const TPoint3D along{std::cos(r), 0, -std::sin(r)};
  TBTLLoft3D* solid = Strut(geometry, name, texture, nullptr, alpha, shape, {x, y, z}, along);
  solid->ColorRef = color;
  return solid;
}

}  // namespace quintrel
