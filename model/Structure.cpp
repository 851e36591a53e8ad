// The timber structure of the carport: posts, knee braces and beams on the
// posts, with the add-on slots, gutters and roof called in their places.
#include <algorithm>
#include <cmath>
#include <vector>
#include <string>

#include "model/ColorSlots.h"
#include "model/PartKind.h"
#include "model/Shed.h"
#include "model/StructureShapes.h"
#include "model/Units.h"

namespace quintrel {
namespace {

constexpr double a = TBTLShed::kPost;

// What every builder below reads, worked out once per run.
struct TWork {
  TBTLShed& shed;
  TBuildingType type;
  int v;
  double W, L, H;
  double wallHeight;
  double radius;
  double clearance;  // a brace needs this much room to its end of the length
  double braceSize;
  int count;
  const TColorSlot* timber;
  double frontPostHeight = 0;  // "T1": H_F
};

int RoofShape(const TBTLShed& s) {
  if (s.Arched && s.Wavy) return 3;
  if (!s.Arched && !s.Wavy) return 2;
  return 1;
}

void AddPost(TWork& w, double x, double z, double y0, double height) {
  AddBox(w.shed.Geometry, "CL", SceneTexture::Wood, 1, 0.5, w.timber, nullptr, 1, a, height, a / 2, x + a / 2, y0,
         z);
}

// A block centred on (x, z), `length` along x and `width` across.
void AddBlock(TWork& w, const char* name, double repeatS, double x, double z, double length, double width,
              double y0, double height) {
  TagPart(AddBox(w.shed.Geometry, name, SceneTexture::Wood, 1, repeatS, w.timber, nullptr, 1, length, height,
                 width / 2, x + length / 2, y0, z),
          TPartKind::Capital);
}

// A beam along the length from x0 to x1.
void AddBeam(TWork& w, double x0, double x1, double z, double y0, double width, double height,
             TPartKind kind = TPartKind::Beam) {
  if (x1 <= x0) return;
  TagPart(AddBox(w.shed.Geometry, "CLX", SceneTexture::Wood, 1, 1, w.timber, nullptr, 1, x1 - x0, height, width / 2,
                 x1, y0, z),
          kind);
}

double RoofAt(const TWork& w, double across) { return RoofHeightAt(w.shed, across, w.wallHeight, w.radius); }

// --- Posts.

void BuildPosts(TWork& w) {
  TBTLShed& s = w.shed;
  switch (w.type) {
    case TBuildingType::SemiDetached: {
      const double o = s.Overhang();
      // The front posts carry the roof where it passes over them, so they
      // follow the roof line when the front line moves in from the edge.
      double hf = w.H + (RoofAt(w, s.WallOffset) - RoofAt(w, w.W - o)) + 0.02;
      if (w.v >= 2) hf += 0.18;
      if (w.v == 3) hf -= 0.1;
      w.frontPostHeight = hf;
      const double zF = s.FrontLineZ();
      for (int k = 0; k < w.count; ++k) AddPost(w, s.PostX(k), zF, 0, hf);
      if (s.PostsByWall) {
        const double zR = s.WallPostLineZ();
        const double hw = RoofAt(w, s.RearOffset + a / 2) + (w.v == 2 ? 0.0 : 0.05);
        for (int k = 0; k < w.count && k < TBTLBuilding::ArrayCount; ++k)
          if (s.WallPost[k]) AddPost(w, s.PostX(k) + s.WallPostShift[k], zR, 0, hw);
      }
      break;
    }
    case TBuildingType::Freestanding:
    case TBuildingType::Modular: {
      const int lines = s.PostLineCount();
      for (int m = 0; m < lines; ++m)
        for (int k = 0; k < w.count; ++k) AddPost(w, s.PostX(k), s.PostLineZ(m), 0, w.H + 0.1);
      // The stepped capital spreads an inner post's load to the two beams
      // of the neighbouring modules.
      for (int m = 1; m + 1 < lines; ++m)
        for (int k = 0; k < w.count; ++k) {
          const double x = s.PostX(k), z = s.PostLineZ(m), len = 1.5 * a;
          AddBlock(w, "CL", 0.5, x, z, len, 0.7, w.H - 0.2, 0.15);
          AddBlock(w, "CL", 0.5, x, z, len, 0.4, w.H - 0.3, 0.1);
          AddBlock(w, "CL", 0.5, x, z, len, 0.3, w.H - 0.4, 0.1);
        }
      break;
    }
  }
}

// --- Beams on the posts.

// Underside of what a line's braces reach up to: the beam on the posts, or
// for the second model (no beams) the cross frame resting on them.
double BearerBottom(const TWork& w, bool frontLineOfWallType) {
  if (frontLineOfWallType) {
    if (w.v == 1) return w.frontPostHeight - 0.02;
    if (w.v == 3) return w.frontPostHeight - 0.17;
    return w.frontPostHeight - a;
  }
  if (w.v == 3) return RoofShape(w.shed) == 2 ? w.H - 0.05 : w.H;
  return w.H;
}

void BuildBeams(TWork& w) {
  TBTLShed& s = w.shed;
  if (w.v == 2) return;  // the roof frames rest on the posts themselves
  std::vector<double> lines;
  if (w.type == TBuildingType::SemiDetached) {
    lines.push_back(s.FrontLineZ());
  } else {
    lines.push_back(s.PostLineZ(0));
    for (int m = 1; m < s.Modules(); ++m) {
      lines.push_back(s.PostLineZ(m) - 0.3);
      lines.push_back(s.PostLineZ(m) + 0.3);
    }
    lines.push_back(s.LastPostLineZ());
  }

  if (w.v == 1) {
    // Run on past the end posts by the brace clearance, but never beyond the
    // length: an end post nearer than that keeps the beam at its centre.
    const double first = s.PostPosition(0), last = s.PostPosition(w.count - 1);
    const double from = (first >= w.clearance ? first - w.clearance : first) - w.L / 2;
    const double to = (w.L - last >= w.clearance ? last + w.clearance : last) - w.L / 2;
    const double y0 = w.type == TBuildingType::SemiDetached ? w.frontPostHeight - 0.02 : w.H;
    for (double z : lines) AddBeam(w, from, to, z, y0, a, a);
    return;
  }

  // Third model: full-length beams 0.18 high.
  const double half = w.L / 2;
  if (w.type == TBuildingType::SemiDetached) {
    const double wallTop = RoofAt(w, s.RearOffset + a / 2) - (RoofShape(s) == 1 ? 0.12 : 0.13);
    AddBeam(w, -half, half, s.WallPostLineZ(), wallTop, a, 0.18, TPartKind::WallBeam);
    AddBeam(w, -half, half, s.FrontLineZ(), w.frontPostHeight - 0.17, a, 0.18);
    return;
  }
  const double y0 = RoofShape(s) == 2 ? w.H - 0.05 : w.H;
  for (double z : lines) AddBeam(w, -half, half, z, y0, a, 0.18);
}

// --- Knee braces.

// The add-on names that close the gaps and wings around a line's posts.
struct TLineNames {
  const char* gap;
  const char* wingBefore;
  const char* wingAfter;
};

bool Closed(const TBTLShed& s, const std::string& name) { return HasActiveAddOn(s, name); }

void BuildBraceLine(TWork& w, double z, const TLineNames* names, double inwards, bool wallFront) {
  TBTLShed& s = w.shed;
  const double top = BearerBottom(w, wallFront);
  TBraceShape shape;
  shape.HalfThickness = a / 2;
  shape.Depth = a;
  shape.Run = 0.7 * w.braceSize;
  shape.Rise = (w.v == 2 ? 0.5 : 0.8) * w.braceSize;
  const double y = top - shape.Rise - shape.Depth;
  if (y <= 0) return;

  // The second model has no beams along the length, so its braces turn in
  // under the cross frames (`inwards` is the across direction, +1 or -1).
  const bool semi = w.type == TBuildingType::SemiDetached;
  for (int k = 0; k < w.count; ++k) {
    const double p = s.PostPosition(k), x = s.PostX(k);
    bool front = p >= w.clearance, back = p <= w.L - w.clearance;
    if (names != nullptr) {
      const std::string n = std::to_string(k);
      if (k > 0 && Closed(s, names->gap + std::to_string(k - 1))) front = false;
      if (Closed(s, names->gap + n)) back = false;
      if (Closed(s, names->wingBefore + n)) front = false;
      if (Closed(s, names->wingAfter + n)) back = false;
    }
    const TColorSlot* c = w.timber;
    if (w.v == 2 && w.type != TBuildingType::Modular) {
      // Headings measured about +y: towards +z is negative.
      double tilt = 27.0;
      if (semi && w.W - s.WallOffset < 0.33) tilt = 20.0;
      const double sgn = inwards > 0 ? -1.0 : 1.0;
      const SceneTexture none = SceneTexture::None;
      if (front) AddSlopedBrace(s.Geometry, "CR1", none, 180.0 - sgn * tilt, c, 1, shape, x - a / 2, y, z);
      if (back) AddSlopedBrace(s.Geometry, "CR1", none, sgn * tilt, c, 1, shape, x + a / 2, y, z);
    } else {
      // A right-handed turn about +y moves -x towards +z and +x towards -z.
      const double turn = w.v == 2 ? 30.0 : 0.0;
      const double sign = inwards > 0 ? 1.0 : -1.0;
      const SceneTexture none = SceneTexture::None;
      if (front) AddBrace(s.Geometry, "CR1", none, TBraceFacing::Front, turn * sign, c, 1, shape, x - a / 2, y, z);
      if (back) AddBrace(s.Geometry, "CR1", none, TBraceFacing::Back, -turn * sign, c, 1, shape, x + a / 2, y, z);
    }
  }
}

void BuildBraces(TWork& w) {
  TBTLShed& s = w.shed;
  static const TLineNames kFarLine{"FH1_", "F2HA", "F2HB"};
  static const TLineNames kFirstLine{"FH0_", "F2HA2", "F2HB2"};
  switch (w.type) {
    case TBuildingType::SemiDetached:
      // The wall-side posts stand under the wall beam of the roof; only the
      // free front line needs bracing.
      BuildBraceLine(w, s.FrontLineZ(), &kFarLine, -1, true);
      break;
    case TBuildingType::Freestanding:
      BuildBraceLine(w, s.PostLineZ(0), &kFirstLine, +1, false);
      BuildBraceLine(w, s.PostLineZ(1), &kFarLine, -1, false);
      break;
    case TBuildingType::Modular:
      // Inner lines are braced by their stepped capitals.
      BuildBraceLine(w, s.PostLineZ(0), &kFirstLine, +1, false);
      BuildBraceLine(w, s.LastPostLineZ(), &kFarLine, -1, false);
      break;
  }
}

// --- Roof.

void BuildRoof(TWork& w) {
  TBTLShed& s = w.shed;
  // The freestanding panes lie a quarter post higher than the frames.
  auto panes = [&](TRoofInputs in) {
    in.EaveHeight = w.H + a / 2;
    return in;
  };
  switch (w.type) {
    case TBuildingType::SemiDetached:
      BuildRoofFrames(s, FrameInputs(s, -1));
      BuildWallRoof(s, FrameInputs(s, -1));
      break;
    case TBuildingType::Freestanding:
      BuildRoofFrames(s, FrameInputs(s, -1));
      BuildFreestandingRoof(s, panes(FrameInputs(s, -1)));
      break;
    case TBuildingType::Modular:
      for (int i = 0; i < s.Modules(); ++i) {
        BuildRoofFrames(s, FrameInputs(s, i));
        BuildFreestandingRoof(s, panes(FrameInputs(s, i)));
      }
      break;
  }
}

}  // namespace

TRoofInputs FrameInputs(const TBTLShed& shed, int module) {
  TRoofInputs in;
  in.Variant = shed.Variant();
  in.Module = module;
  in.Radius = shed.ArcRadius();
  in.WallHeight = shed.WallHeight();
  in.EaveHeight = shed.Height + a / 4;
  if (module < 0) {
    in.Span = shed.ModuleWidth(0) - a;
    in.Centre = (shed.PostLineZ(0) + shed.PostLineZ(1)) / 2;
  } else {
    in.Span = shed.ModuleWidth(module) - a;
    in.Centre = shed.ModuleCentre(module);
  }
  return in;
}

void GenerateStructure(TBTLShed& shed) {
  BeginAddOnRegeneration(shed);
  shed.UpdateName();
  if (shed.Type() != TBuildingType::SemiDetached) shed.Wavy = 0;

  shed.UpdatePosts();
  const int v = shed.Variant();
  TWork w{shed,
          shed.Type(),
          v,
          shed.Width,
          shed.Length,
          shed.Height,
          shed.WallHeight(),
          shed.ArcRadius(),
          v == 1 ? 0.6 : v == 2 ? 0.86 : 0.5,
          v == 2 ? 0.3 : 0.4,
          shed.EffectivePosts,
          shed.ColorSlot(kBeamsSlot)};

  DeclarePostSlots(shed);
  BuildCrossFrames(shed, FrameInputs(shed, -1));
  DeclareMainBeamSlots(shed);
  EndAddOnDeclaration(shed);

  // The list of parts reads what each step made: every solid a step adds
  // and does not tag itself is of the step's kind.
  int made = shed.Geometry.Elements.Count();
  const auto tagNew = [&shed, &made](TPartKind kind) {
    for (; made < shed.Geometry.Elements.Count(); ++made)
      if (TBTLElement3D* solid = shed.Geometry.Elements.Get(made); solid->PartKind == 0) TagPart(solid, kind);
  };
  BuildPosts(w);
  tagNew(TPartKind::Post);
  BuildBraces(w);
  tagNew(TPartKind::Brace);
  GenerateGutters(shed);
  for (; made < shed.Geometry.Elements.Count(); ++made) {
    TBTLElement3D* solid = shed.Geometry.Elements.Get(made);
    TagPart(solid, solid->GetKind() == TBTLGuttering::kKind ? TPartKind::Downpipe : TPartKind::Gutter);
  }
  BuildBeams(w);
  BuildRoof(w);
}

}  // namespace quintrel
