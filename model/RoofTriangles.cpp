// Triangle infill (BuildRoofFrames): the switched-on triangle slots of one
// module get a row of members under their cross frame; the semi-detached
// carport may also close the strip along the house wall.
#include "model/RoofTriangles.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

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

std::vector<std::pair<double, double>> InfillSpans(double z0, double z1) {
  std::vector<std::pair<double, double>> spans;
  const std::int64_t width = Micrometres(z1 - z0);
  const std::int64_t pitch = Micrometres(kInfillPitch);
  if (width < pitch) return spans;
  const int count = static_cast<int>(width / pitch);
  const double start = (z0 + z1) / 2 - count * kInfillPitch / 2;
  for (int i = 0; i < count; ++i) {
    const double zl = start + i * kInfillPitch;
    spans.emplace_back(zl, zl + kInfillPitch);
  }
  return spans;
}

int AddInfillRow(TBTLGeometry& geometry, const TMemberLook& look, double x, double z0, double z1, double bottom,
                 const std::function<double(double)>& top) {
  const int before = geometry.Elements.Count();
  for (const auto& [zl, zr] : InfillSpans(z0, z1)) AddMember(geometry, look, x, zl, zr, bottom, top(zl), top(zr));
  return geometry.Elements.Count() - before;
}

std::optional<TInfillRow> FrameInfillRow(const TBTLShed& shed, const TRoofInputs& in) {
  const double a = TBTLShed::kPost;
  TInfillRow row;
  row.Bottom = shed.Height + kInfillBottom;
  const TBuildingType type = shed.Type();
  if (type == TBuildingType::SemiDetached) {
    row.Top = [&shed, in](double z) {
      return RoofHeightAt(shed, z - shed.RoofEdgeZ(), in.WallHeight, in.Radius) - kWallRoofClearance;
    };
    row.Z0 = in.Centre - in.Span / 2;
    row.Z1 = shed.FrontLineZ() - a / 2;
    return row;
  }
  const double eave = in.EaveHeight;
  if (RoofKind(shed) == TRoofShape::Straight) {
    row.Top = [eave](double) { return eave - kClearance; };
  } else {
    const TRoofLine line = TRoofLine::Arc(in.Radius, {in.Centre - in.Span / 2, eave}, {in.Centre + in.Span / 2, eave});
    if (!line.Valid()) return std::nullopt;
    row.Top = [line](double z) { return line.HeightAt(z) - kClearance; };
  }
  // Between the module's two post lines.
  const int m = type == TBuildingType::Modular ? std::max(0, in.Module) : 0;
  row.Z0 = shed.PostLineZ(m) + a / 2;
  row.Z1 = shed.PostLineZ(m + 1) - a / 2;
  return row;
}

bool TriangleFits(const TBTLShed& shed, const TRoofInputs& in) {
  const std::optional<TInfillRow> row = FrameInfillRow(shed, in);
  if (!row) return false;
  for (const auto& [zl, zr] : InfillSpans(row->Z0, row->Z1))
    if (row->Top(zl) > row->Bottom || row->Top(zr) > row->Bottom) return true;
  return false;
}

namespace {

// The strip along the house wall: members side by side over the whole
// length, as high as the roof's wall end leaves room for.
struct TWallStrip {
  double Z = 0;
  double Bottom = 0;
  double Height = 0;
  int Count = 0;
};

std::optional<TWallStrip> WallStrip(const TBTLShed& shed, const TRoofInputs& in) {
  const std::optional<TInfillRow> row = FrameInfillRow(shed, in);
  if (!row || shed.Type() != TBuildingType::SemiDetached) return std::nullopt;
  TWallStrip strip;
  strip.Z = shed.RoofEdgeZ() + TBTLShed::kPost / 2;
  strip.Bottom = row->Bottom;
  strip.Height = row->Top(strip.Z) - row->Bottom;
  strip.Count = static_cast<int>(Micrometres(shed.Length) / Micrometres(kInfillPitch));
  if (strip.Height <= 0 || strip.Count <= 0) return std::nullopt;
  return strip;
}

}  // namespace

bool WallTriangleFits(const TBTLShed& shed, const TRoofInputs& in) { return WallStrip(shed, in).has_value(); }

void BuildRoofFrames(TBTLShed& shed, const TRoofInputs& in) {
  const std::optional<TInfillRow> row = FrameInfillRow(shed, in);
  if (!row) return;
  const TMemberLook look = Tagged(InfillLook(shed), TPartKind::TriangleRow);
  // Just in front of the frame (or rib) over the slot.
  const double frameHalf = MemberHeight(in.Variant) / 2;
  const int module = shed.Type() == TBuildingType::Modular ? std::max(0, in.Module) : 0;
  const std::vector<double> edges = shed.ModuleEdges();

  // Each switched-on triangle stands where its slot does: a post's slot at
  // the post, a frame's slot at the frame; one row wherever slots meet.
  std::vector<double> rows;
  bool wall = false;
  for (const TTrianglePlace& place : ActiveTrianglePlaces(shed)) {
    if (place.AlongX) {
      wall = true;
      continue;
    }
    if (ModuleAt(edges, place.Z) != module) continue;
    if (std::any_of(rows.begin(), rows.end(), [&](double x) { return std::abs(x - place.X) < 1e-6; })) continue;
    rows.push_back(place.X);
    AddInfillRow(shed.Geometry, look, place.X - frameHalf, row->Z0, row->Z1, row->Bottom, row->Top);
  }

  const std::optional<TWallStrip> strip = wall ? WallStrip(shed, in) : std::nullopt;
  if (!strip) return;
  for (int i = 0; i < strip->Count; ++i) {
    const double x = -strip->Count * kInfillPitch / 2 + i * kInfillPitch;
    AddLengthBox(shed.Geometry, "CLX", Tagged(look, TPartKind::WallTriangle), x, x + kInfillPitch, strip->Z,
                 kInfillThickness, strip->Bottom, strip->Height);
  }
}

}  // namespace quintrel
