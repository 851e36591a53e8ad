// Tests of the add-on solids: member counts of the worked examples, every
// code and railing design staying within its slot, closed outward solids.
#include "model/AddOnGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/ColorSlot.h"
#include "model/AddOnShapes.h"
#include "tests/geometry/MeshChecks.h"

namespace quintrel {
namespace {

// The two slots differ only by address; the tests tell frame members from infill by comparing
// ColorRef with these pointers, not by the colour values.
TFixedColorSlot gFrame{TRgba{1, 2, 3, 255}};
TFixedColorSlot gInfill{TRgba{4, 5, 6, 255}};

// Height 2.05 and RailHeight 1.1 feed the worked counts: 2.05 - 0.16 and 1.1 - 0.25 are the
// heights from which LouvreSlats gives 18 and 8. PostXs puts posts at -2, 0 and 2.
TAddOnContext Context(int style = kRailingBoards) {
  TAddOnContext c;
  c.PostSection = 0.10;
  c.Height = 2.05;
  c.RailHeight = 1.1;
  c.RailingStyle = style;
  c.PostXs = {-2.0, 0.0, 2.0};
  c.PillarTop = 2.4;
  c.Frame = &gFrame;
  c.Infill = &gInfill;
  return c;
}

// Orientation is 1 when alongX is set and 0 otherwise; the centre defaults to (0.3, -0.7), and
// side picks which wing face the slot takes.
void Place(TBTLRailing& slot, TAddOnCode code, double length, bool alongX, double x = 0.3, double z = -0.7,
           int side = 0) {
  slot.Code = code;
  slot.Active = 1;
  slot.Length = length;
  slot.Orientation = alongX ? 1 : 0;
  slot.X = x;
  slot.Z = z;
  slot.Side = static_cast<std::uint8_t>(side);
}

// Counts only loft solids whose name and colour slot both match. Elements of any other type give
// null from dynamic_cast and are skipped.
int CountIf(const TBTLGeometry& g, const std::string& name, const TColorSlot* color) {
  int n = 0;
  for (int i = 0; i < g.Elements.Count(); ++i) {
    const auto* s = dynamic_cast<const TBTLLoft3D*>(g.Elements.Get(i));
    if (s != nullptr && s->Name == name && s->ColorRef == color) ++n;
  }
  return n;
}

// Matches on name alone and keeps building order, which later tests rely on to pair solids by
// index across two builds.
std::vector<const TBTLLoft3D*> Solids(const TBTLGeometry& g, const std::string& name) {
  std::vector<const TBTLLoft3D*> out;
  for (int i = 0; i < g.Elements.Count(); ++i)
    if (g.Elements.Get(i)->Name == name) out.push_back(dynamic_cast<const TBTLLoft3D*>(g.Elements.Get(i)));
  return out;
}

// The world box of one solid, turned as drawn.
void Bounds(const TBTLLoft3D& solid, TPoint3D& lo, TPoint3D& hi) {
  // Copies the profile, depth and all four transform fields into a geometry holding one element,
  // so SolidBounds measures just this solid as drawn. If the ASSERT fails, it returns only from
  // Bounds.
  TBTLGeometry one;
  auto* copy = one.AddElement(new TBTLLoft3D(solid.Name, solid.Profile, solid.Depth));
  copy->Transformed = solid.Transformed;
  copy->Angle = solid.Angle;
  copy->Axis = solid.Axis;
  copy->Offset = solid.Offset;
  ASSERT_TRUE(SolidBounds(one, lo, hi));
}

struct CountCase {
  const char* name;
  TAddOnCode code;
  int style;
  double length;
  int infillCl;   // boards, stiles and panel posts
  int unnamed;    // louvre slats
  int crosses;    // "CR1" boards
  int frameCl;    // rails, beams, end posts
};

class AddOnCountTest : public ::testing::TestWithParam<CountCase> {};

// Each case runs in both directions, so the counts must not depend on orientation. The last check
// requires one object entry for each element built.
TEST_P(AddOnCountTest, MembersOfTheWorkedExamples) {
  const CountCase& c = GetParam();
  for (bool alongX : {true, false}) {
    TBTLRailing slot;
    Place(slot, c.code, c.length, alongX);
    TBTLGeometry g;
    BuildAddOnGeometry(g, slot, Context(c.style));
    EXPECT_EQ(CountIf(g, "CL", &gInfill), c.infillCl) << alongX;
    EXPECT_EQ(CountIf(g, "", &gInfill), c.unnamed) << alongX;
    EXPECT_EQ(CountIf(g, "CR1", &gInfill), c.crosses) << alongX;
    EXPECT_EQ(CountIf(g, "CL", &gFrame), c.frameCl) << alongX;
    EXPECT_EQ(g.Objects.Count(), g.Elements.Count());
  }
}

// The last four cases expect one frame member each for the top beam and the pillar, and nothing at
// all from the triangle and the rear beam. Braces are named CL1, so none of these counts include
// them.
INSTANTIATE_TEST_SUITE_P(
    Examples, AddOnCountTest,
    ::testing::Values(
        // trunc(3 / 0.174) = 17 boards between two rails.
        CountCase{"SideWall3m", TAddOnCode::SideWall, 1, 3.0, 17, 0, 0, 2},
        // trunc(3 / 0.164) = 18.
        CountCase{"BoardRailing3m", TAddOnCode::Railing, kRailingBoards, 3.0, 18, 0, 0, 2},
        // Three 0.9 panels, each with two posts and an X of two boards.
        CountCase{"CrossRailing3m", TAddOnCode::Railing, kRailingCross, 3.0, 6, 0, 6, 2},
        // 3 louvre sections of 8 slats, a stile at either end of each.
        CountCase{"LouvreRailing2_5m", TAddOnCode::Railing, kRailingLouvre, 2.5, 6, 24, 0, 2},
        // Height 2.05: 18 slats per section; two rails and the end post.
        CountCase{"Blinds2_5m", TAddOnCode::Blinds, 1, 2.5, 6, 54, 0, 3},
        // Exactly 20 boards of 0.164, not 19 from a binary remainder.
        CountCase{"DecimalBoards", TAddOnCode::Railing, kRailingBoards, 3.28, 20, 0, 0, 2},
        CountCase{"TopBeamAwayFromPosts", TAddOnCode::TopBeam, 1, 3.0, 0, 0, 0, 1},
        CountCase{"Pillar", TAddOnCode::Pillar, 1, 0.36, 0, 0, 0, 1},
        CountCase{"TriangleIsTheRoofs", TAddOnCode::Triangle, 1, 3.0, 0, 0, 0, 0},
        CountCase{"RearBeamCarriesNothing", TAddOnCode::RearBeam, 1, 0.36, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The second build goes into the same geometry; expecting both lists to be empty shows that
// building an inactive slot clears what g already held.
TEST(AddOnGeometryTest, SwitchedOffSlotHasNoSolids) {
  TBTLRailing slot;
  Place(slot, TAddOnCode::SideWall, 3.0, true);
  TBTLGeometry g;
  BuildAddOnGeometry(g, slot, Context());
  ASSERT_GT(g.Elements.Count(), 0);
  slot.Active = 0;
  BuildAddOnGeometry(g, slot, Context());
  EXPECT_EQ(g.Elements.Count(), 0);
  EXPECT_EQ(g.Objects.Count(), 0);
}

// Every code and design, both directions and both wing faces: the solids
// stay in the slot's footprint (a few centimetres of end post and brace
// aside), on or above the ground and below the top rail or beam, and every
// solid is closed with its faces turned outwards.
struct BoundsCase {
  TAddOnCode code;
  int style;
};

class AddOnBoundsTest : public ::testing::TestWithParam<BoundsCase> {};

// Builds 5 lengths × 2 directions × 2 sides × 3 blind angles, which is 60 geometries for each
// code.
TEST_P(AddOnBoundsTest, WithinTheSlot) {
  const BoundsCase& c = GetParam();
  for (double length : {0.36, 1.1, 2.5, 3.0, 4.35}) {
    for (bool alongX : {true, false}) {
      for (int side : {0, 1}) {
        for (double angle : {0.0, 45.0, 90.0}) {
          TBTLRailing slot;
          Place(slot, c.code, length, alongX, 0.3, -0.7, side);
          TAddOnContext ctx = Context(c.style);
          ctx.BlindsAngle = angle;
          ctx.PostXs = {0.3};  // the top beam stands over a post
          TBTLGeometry g;
          BuildAddOnGeometry(g, slot, ctx);
          if (c.code == TAddOnCode::Triangle || c.code == TAddOnCode::RearBeam) {
            EXPECT_EQ(g.Elements.Count(), 0);
            continue;
          }
          TPoint3D lo, hi;
          ASSERT_TRUE(SolidBounds(g, lo, hi)) << length;
          // Extents are taken relative to the slot centre, with x and z trading roles when the
          // slot runs along z.
          const double along0 = alongX ? lo.x - slot.X : lo.z - slot.Z;
          const double along1 = alongX ? hi.x - slot.X : hi.z - slot.Z;
          const double across0 = alongX ? lo.z - slot.Z : lo.x - slot.X;
          const double across1 = alongX ? hi.z - slot.Z : hi.x - slot.X;
          // Ends may overhang by just over 5 cm; across, the limit is ±0.08 with rounding slack
          // only. A pillar's along half is 0.08, because its z extent is 0.16.
          const double margin = 0.051;
          const double half = c.code == TAddOnCode::Pillar ? 0.08 : length / 2;
          const std::string where = std::to_string(length) + (alongX ? " x" : " z") + std::to_string(side);
          EXPECT_GE(along0, -half - margin) << where;
          EXPECT_LE(along1, half + margin) << where;
          EXPECT_GE(across0, -0.08 - 1e-9) << where;
          EXPECT_LE(across1, 0.08 + 1e-9) << where;
          EXPECT_GE(lo.y, 0.0) << where;
          // The blinds end post reaches 2.05 + 0.16 = 2.21, which is inside Height + 0.2 = 2.25.
          EXPECT_LE(hi.y, c.code == TAddOnCode::Pillar ? ctx.PillarTop : ctx.Height + 0.2) << where;
          for (int i = 0; i < g.Elements.Count(); ++i) {
            TBTLElement3D& e = *g.Elements.Get(i);
            TElementDrawing d = e.BuildDrawing(false);
            // The drawing's transform is applied before measuring so the sign belongs to the solid
            // as drawn; a mirroring transform would negate the volume.
            const TMesh mesh = d.Transformed ? TransformMesh(d.Mesh, d.Transform) : d.Mesh;
            EXPECT_GT(testing::SignedVolume(mesh), 0) << where << " solid " << i;
          }
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryCode, AddOnBoundsTest,
                         ::testing::Values(BoundsCase{TAddOnCode::Railing, kRailingBoards},
                                           BoundsCase{TAddOnCode::Railing, kRailingCross},
                                           BoundsCase{TAddOnCode::Railing, kRailingLouvre},
                                           BoundsCase{TAddOnCode::SideWall, 1}, BoundsCase{TAddOnCode::Blinds, 1},
                                           BoundsCase{TAddOnCode::TopBeam, 1}, BoundsCase{TAddOnCode::Triangle, 1},
                                           BoundsCase{TAddOnCode::Pillar, 1}, BoundsCase{TAddOnCode::RearBeam, 1}));

// With the slot centred at x = 1.25, the mean of the infill board centres must land on 1.25, so
// the series is symmetric about the slot. Frame members are excluded by colour.
TEST(AddOnGeometryTest, BoardSeriesIsCentredOnTheSlot) {
  for (TAddOnCode code : {TAddOnCode::SideWall, TAddOnCode::Railing}) {
    TBTLRailing slot;
    Place(slot, code, 3.0, true, 1.25, 0.5);
    TBTLGeometry g;
    BuildAddOnGeometry(g, slot, Context());
    double sum = 0;
    int n = 0;
    for (const TBTLLoft3D* s : Solids(g, "CL")) {
      if (s->ColorRef != &gInfill) continue;
      TPoint3D lo, hi;
      Bounds(*s, lo, hi);
      sum += (lo.x + hi.x) / 2;
      ++n;
    }
    ASSERT_GT(n, 0);
    EXPECT_NEAR(sum / n, 1.25, 1e-9);
  }
}

// 90/11 is about 8.18 and must become exactly 8.0. Flat and turned slats are paired by index, and
// a turned slat grows taller in y while its centre stays put.
TEST(AddOnGeometryTest, SlatsTurnByWholeDegreesAboutTheirOwnAxis) {
  TBTLRailing slot;
  Place(slot, TAddOnCode::Blinds, 2.5, false);
  TAddOnContext ctx = Context();
  TBTLGeometry flat;
  BuildAddOnGeometry(flat, slot, ctx);
  ctx.BlindsAngle = 90.0 / 11;  // 8.18...
  TBTLGeometry turned;
  BuildAddOnGeometry(turned, slot, ctx);
  const auto a = Solids(flat, ""), b = Solids(turned, "");
  ASSERT_EQ(a.size(), b.size());
  ASSERT_FALSE(b.empty());
  for (std::size_t i = 0; i < b.size(); ++i) {
    EXPECT_TRUE(b[i]->Transformed);
    EXPECT_EQ(b[i]->Angle, 8.0);
    // Turned about its own centre line, a slat keeps its centre.
    TPoint3D lo0, hi0, lo1, hi1;
    Bounds(*a[i], lo0, hi0);
    Bounds(*b[i], lo1, hi1);
    EXPECT_NEAR((lo0.y + hi0.y) / 2, (lo1.y + hi1.y) / 2, 1e-9);
    EXPECT_NEAR((lo0.x + hi0.x) / 2, (lo1.x + hi1.x) / 2, 1e-9);
    EXPECT_NEAR((lo0.z + hi0.z) / 2, (lo1.z + hi1.z) / 2, 1e-9);
    EXPECT_GT(hi1.y - lo1.y, hi0.y - lo0.y);
  }
}

// A slot 2.5 long centred at 0 ends at x = 1.25; the highest infill edge sits 0.05 inside that
// end, half of the 0.10 PostSection.
TEST(AddOnGeometryTest, LouvreSeriesFillsFromTheHigherEnd) {
  TBTLRailing slot;
  Place(slot, TAddOnCode::Blinds, 2.5, true, 0.0, 0.0);
  TBTLGeometry g;
  BuildAddOnGeometry(g, slot, Context());
  double top = -1e9, bottom = 1e9;
  for (const TBTLLoft3D* s : Solids(g, "CL")) {
    if (s->ColorRef != &gInfill) continue;
    TPoint3D lo, hi;
    Bounds(*s, lo, hi);
    top = std::max(top, hi.x);
    bottom = std::min(bottom, lo.x);
  }
  // The series starts half a post in from the higher end and takes the
  // clear length the sections were given, less than the slot itself.
  EXPECT_NEAR(top, 1.25 - 0.05, 1e-9);
  EXPECT_GT(bottom, -1.25);
}

// A slot 1.1 long centred at 0 ends at ±0.55. Side 0 puts the post at -0.55 and side 1 at +0.55.
// The post is found as the only frame CL solid whose bottom is at ground level, rising to Height +
// 0.16.
TEST(AddOnGeometryTest, BlindsEndPostClosesTheFreeEnd) {
  for (int side : {0, 1}) {
    TBTLRailing slot;
    Place(slot, TAddOnCode::Blinds, 1.1, true, 0.0, 0.0, side);
    TBTLGeometry g;
    BuildAddOnGeometry(g, slot, Context());
    int posts = 0;
    for (const TBTLLoft3D* s : Solids(g, "CL")) {
      TPoint3D lo, hi;
      Bounds(*s, lo, hi);
      if (s->ColorRef != &gFrame || lo.y > 0) continue;
      ++posts;
      EXPECT_NEAR(hi.y, 2.05 + 0.16, 1e-9);
      EXPECT_NEAR((lo.x + hi.x) / 2, side ? 0.55 : -0.55, 1e-9);
    }
    EXPECT_EQ(posts, 1);
  }
}

TEST(AddOnGeometryTest, TopBeamBracesFaceTheMiddleOverAPost) {
  struct Case {
    bool semiDetached;
    bool alongX;
    double x;
    int braces;
  } cases[] = {{false, false, 2.05, 2}, {false, false, 2.2, 0}, {true, false, 0.0, 1}, {false, true, 0.0, 0}};
  for (const Case& c : cases) {
    TBTLRailing slot;
    Place(slot, TAddOnCode::TopBeam, 3.02, c.alongX, c.x, 0.0);
    TAddOnContext ctx = Context();
    ctx.SemiDetached = c.semiDetached;
    TBTLGeometry g;
    BuildAddOnGeometry(g, slot, ctx);
    const auto braces = Solids(g, "CL1");
    ASSERT_EQ(static_cast<int>(braces.size()), c.braces) << c.x;
    for (const TBTLLoft3D* b : braces) {
      TPoint3D lo, hi;
      Bounds(*b, lo, hi);
      EXPECT_NEAR(hi.y, ctx.Height, 1e-9);
      EXPECT_NEAR(hi.z - lo.z, 0.3, 1e-9);
      EXPECT_NEAR(hi.x - lo.x, 0.08, 1e-9);
      // The semi-detached beam keeps the brace away from the wall (low z).
      if (c.semiDetached) {
        EXPECT_GT(lo.z, 0.0);
      }
    }
  }
}

// Braces wherever the beam lies over a post: also the wall top beam along
// the length, over each wall post it passes, and short beams, whose braces
// are shortened to the room the beam gives them.
TEST(AddOnGeometryTest, TopBeamBracesWhereverTheBeamLiesOverAPost) {
  // The wall beam spans x from -2.66 to 2.66 at z = -1.64, so posts at z = 1.45 are not under it.
  // The posts at z = -1.64 and -1.7 are, giving four full braces. A post at x = 2.5 leaves 2.66 -
  // 2.5 - 0.05 = 0.11 for the brace towards the beam's end and a full 0.3 for the other.
  struct Case {
    const char* name;
    bool semiDetached;
    bool alongX;
    double length, x, z;
    std::vector<TPoint2D> postCentres;
    std::vector<double> runs;  // of the braces, in building order
  } cases[] = {
      {"ShortAcross", false, false, 0.6, 2.0, 0.0, {}, {0.2, 0.2}},
      {"ShortSemiDetached", true, false, 0.6, 2.0, 0.0, {}, {0.3}},
      {"ShorterSemiDetached", true, false, 0.45, 2.0, 0.0, {}, {0.25}},
      {"NoRoomAtAll", false, false, 0.2, 2.0, 0.0, {}, {}},
      {"WallBeamOverWallPosts", true, true, 5.32, 0.0, -1.64,
       {{-1.6, 1.45}, {1.6, 1.45}, {-1.6, -1.64}, {1.6, -1.7}}, {0.3, 0.3, 0.3, 0.3}},
      {"WallBeamWithoutWallPosts", true, true, 5.32, 0.0, -1.64, {{-1.6, 1.45}, {1.6, 1.45}}, {}},
      {"WallBeamPostNearItsEnd", true, true, 5.32, 0.0, -1.64, {{2.5, -1.64}}, {0.11, 0.3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TBTLRailing slot;
    Place(slot, TAddOnCode::TopBeam, c.length, c.alongX, c.x, c.z);
    TAddOnContext ctx = Context();
    ctx.SemiDetached = c.semiDetached;
    // Context still lists PostXs at -2, 0 and 2; the short cross beams at x = 2.0 sit over one of
    // them.
    ctx.PostCentres = c.postCentres;
    TBTLGeometry g;
    BuildAddOnGeometry(g, slot, ctx);
    // Runs are compared in building order, so the brace towards the near end of the wall beam must
    // be built first.
    const auto braces = Solids(g, "CL1");
    ASSERT_EQ(braces.size(), c.runs.size());
    for (std::size_t i = 0; i < braces.size(); ++i) {
      TPoint3D lo, hi;
      Bounds(*braces[i], lo, hi);
      const double along = c.alongX ? hi.x - lo.x : hi.z - lo.z;
      const double across = c.alongX ? hi.z - lo.z : hi.x - lo.x;
      EXPECT_NEAR(along, c.runs[i], 1e-9) << i;
      EXPECT_NEAR(across, 0.08, 1e-9) << i;
      EXPECT_NEAR(hi.y, ctx.Height, 1e-9) << i;
      // Every brace stays under its beam.
      if (c.alongX) {
        EXPECT_GE(lo.x, c.x - c.length / 2 - 1e-9);
        EXPECT_LE(hi.x, c.x + c.length / 2 + 1e-9);
      } else {
        EXPECT_GE(lo.z, c.z - c.length / 2 - 1e-9);
        EXPECT_LE(hi.z, c.z + c.length / 2 + 1e-9);
      }
    }
  }
}

// The slot's Length of 0.36 does not set the pillar's size. It must measure 0.10 by 0.16 and rise
// from the ground to PillarTop 2.4.
TEST(AddOnGeometryTest, PillarStandsFromTheGroundToItsTop) {
  TBTLRailing slot;
  Place(slot, TAddOnCode::Pillar, 0.36, false, -1.0, 0.6);
  TBTLGeometry g;
  BuildAddOnGeometry(g, slot, Context());
  TPoint3D lo, hi;
  ASSERT_TRUE(SolidBounds(g, lo, hi));
  EXPECT_NEAR(lo.y, 0.0, 1e-12);
  EXPECT_NEAR(hi.y, 2.4, 1e-12);
  EXPECT_NEAR(hi.x - lo.x, 0.10, 1e-12);
  EXPECT_NEAR(hi.z - lo.z, 0.16, 1e-12);
}

// BoardCount truncates: 3/0.174 is 17.24, giving 17, and 3.28/0.164 is 20 in decimal.
// LouvreSections gives at least 1. LouvreSlats rounds up: 1.89/0.11 is 17.18, giving 18, and
// 0.85/0.11 is 7.73, giving 8.
TEST(AddOnGeometryTest, CountingRulesAreDecimal) {
  EXPECT_EQ(BoardCount(3.0, 0.174), 17);
  EXPECT_EQ(BoardCount(3.28, 0.164), 20);
  EXPECT_EQ(BoardCount(0.1, 0.9), 0);
  EXPECT_EQ(LouvreSections(2.5), 3);
  EXPECT_EQ(LouvreSections(3.0), 3);
  EXPECT_EQ(LouvreSections(0.2), 1);
  EXPECT_EQ(LouvreSlats(2.05 - 0.16), 18);
  EXPECT_EQ(LouvreSlats(1.1 - 0.25), 8);
  // 1.87 / 0.11 is 17 exactly in decimal.
  EXPECT_EQ(LouvreSlats(2.03 - 0.16), 17);
}

}  // namespace
}  // namespace quintrel
