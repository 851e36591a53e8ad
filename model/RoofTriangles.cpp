// Triangle infill (BuildRoofFrames): the switched-on triangle slots of one
// module get a row of members under their cross frame; the semi-detached
// carport may also close the strip along the house wall.
#include "model/RoofTriangles.h"

#include <algorithm>
#include <string>

#include "model/Generators.h"
#include "model/RoofLine.h"
#include "model/RoofRules.h"
#include "model/Shed.h"
#include "model/Units.h"

namespace quintrel {
namespace {

// The infill starts over the beams on the posts.
constexpr double kInfillBottom = 0.08;
// Clearance under the roof line: more under the wall roof, whose members
// are deeper.
constexpr double kWallRoofClearance = 0.1;
constexpr double kClearance = 0.05;

void AddMember(TBTLGeometry& geometry, const TMemberLook& look, double x, double zl, double zr, double bottom,
               double tl, double tr) {
  std::vector<TCrossPoint> section;
  if (tl > bottom && tr > bottom) {
    section = {{zl, bottom}, {zr, bottom}, {zr, tr}, {zl, tl}};
  } else if (tl > bottom || tr > bottom) {
    // The roof line meets the bottom inside the member: cut it there.
    const double zi = zl + (bottom - tl) / (tr - tl) * (zr - zl);
    if (tl > bottom)
      section = {{zl, bottom}, {zi, bottom}, {zl, tl}};
    else
      section = {{zi, bottom}, {zr, bottom}, {zr, tr}};
  } else {
    return;
  }
  AddSection(geometry, "CLX", look, section, x - kInfillThickness, x);
}

}  // namespace

TMemberLook InfillLook(const TBTLShed& shed) {
  TMemberLook look;
  if (shed.TriangleFill == 0) {
    look.Texture = SceneTexture::Wood;
    look.Color = shed.ColorSlot(8);
    return look;
  }
  look.RepeatS = 0.15;
  if (shed.Covering == 2 || shed.Covering == 4) {
    look.Texture = SceneTexture::Glass;
    look.Color = shed.ColorSlot(shed.Covering == 2 ? 2 : 0);
    look.Alpha = 0.5;
  } else {
    look.Texture = SceneTexture::Polycarbon;
    look.Color = shed.ColorSlot(0);
    look.Alpha = 0.6;
  }
  return look;
}

int AddInfillRow(TBTLGeometry& geometry, const TMemberLook& look, double x, double z0, double z1, double bottom,
                 const std::function<double(double)>& top) {
  const std::int64_t width = Micrometres(z1 - z0);
  const std::int64_t pitch = Micrometres(kInfillPitch);
  if (width < pitch) return 0;
  const int count = static_cast<int>(width / pitch);
  const double start = (z0 + z1) / 2 - count * kInfillPitch / 2;
  const int before = geometry.Elements.Count();
  for (int i = 0; i < count; ++i) {
    const double zl = start + i * kInfillPitch;
    const double zr = zl + kInfillPitch;
    AddMember(geometry, look, x, zl, zr, bottom, top(zl), top(zr));
  }
  return geometry.Elements.Count() - before;
}

void BuildRoofFrames(TBTLShed& shed, const TRoofInputs& in) {
  const double a = TBTLShed::kPost;
  const double length = shed.Length;
  const double bottom = shed.Height + kInfillBottom;
  const TBuildingType type = shed.Type();
  const TMemberLook look = Tagged(InfillLook(shed), TPartKind::TriangleRow);
  // Just in front of the frame (or rib) over the slot.
  const double frameHalf = MemberHeight(in.Variant) / 2;

  // The roof line over the module, less the clearance.
  std::function<double(double)> top;
  double z0 = 0;
  double z1 = 0;
  if (type == TBuildingType::SemiDetached) {
    top = [&shed, &in](double z) {
      return RoofHeightAt(shed, z - shed.RoofEdgeZ(), in.WallHeight, in.Radius) - kWallRoofClearance;
    };
    z0 = in.Centre - in.Span / 2;
    z1 = shed.FrontLineZ() - a / 2;
  } else {
    const double eave = in.EaveHeight;
    if (RoofKind(shed) == TRoofShape::Straight) {
      top = [eave](double) { return eave - kClearance; };
    } else {
      const TRoofLine line =
          TRoofLine::Arc(in.Radius, {in.Centre - in.Span / 2, eave}, {in.Centre + in.Span / 2, eave});
      if (!line.Valid()) return;
      top = [line](double z) { return line.HeightAt(z) - kClearance; };
    }
    // Between the module's two post lines.
    const int m = type == TBuildingType::Modular ? std::max(0, in.Module) : 0;
    z0 = shed.PostLineZ(m) + a / 2;
    z1 = shed.PostLineZ(m + 1) - a / 2;
  }

  if (type == TBuildingType::Modular) {
    // A modular carport's triangle slots stand at the posts of each module,
    // so the infill follows the post, whatever frames the model has.
    const std::string prefix = "TV" + std::to_string(std::max(0, in.Module)) + "_";
    for (int k = 0; k < shed.EffectivePosts; ++k)
      if (HasActiveAddOn(shed, prefix + std::to_string(k)))
        AddInfillRow(shed.Geometry, look, shed.PostX(k) - frameHalf, z0, z1, bottom, top);
    return;
  }

  for (int n = 0; n < shed.MainBeams.Count(); ++n)
    if (HasActiveAddOn(shed, "TV" + std::to_string(n)))
      AddInfillRow(shed.Geometry, look, shed.MainBeams.Get(n)->Position - length / 2 - frameHalf, z0, z1, bottom,
                   top);

  if (type == TBuildingType::SemiDetached && HasActiveAddOn(shed, "TVR")) {
    // Along the wall: members side by side over the whole length under the
    // roof's wall end.
    const double z = shed.RoofEdgeZ() + a / 2;
    const double height = top(z) - bottom;
    const std::int64_t pitch = Micrometres(kInfillPitch);
    const int count = static_cast<int>(Micrometres(length) / pitch);
    if (height > 0)
      for (int i = 0; i < count; ++i) {
        const double x = -count * kInfillPitch / 2 + i * kInfillPitch;
        AddLengthBox(shed.Geometry, "CLX", Tagged(look, TPartKind::WallTriangle), x, x + kInfillPitch, z,
                     kInfillThickness, bottom, height);
      }
  }
}

}  // namespace quintrel
