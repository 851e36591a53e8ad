// Tests of the timber structure: posts, capitals, knee braces and beams of
// all nine models, and the solids' places within the carport.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "ShedChecks.h"
#include "model/RailingManager.h"
#include "model/Shed.h"

namespace quintrel {
namespace {

using testing::CountNamed;
using testing::Extent;
using testing::Named;
using testing::SelectModel;
using testing::TBox;
using testing::TestColors;

constexpr double kTol = 1e-6;

// The beams on the posts: "CLX" boxes 0.12 wide running along the length
// (the roof's battens and infill members share the name but not the shape).
std::vector<TBox> Beams(TBTLShed& shed) {
  std::vector<TBox> out;
  for (TBTLElement3D* e : Named(shed.Geometry, "CLX")) {
    TBox b = Extent(*e);
    if (b.SizeX() > 1.0 && std::abs(b.SizeZ() - 0.12) < kTol) out.push_back(b);
  }
  return out;
}

std::set<long> PostLines(TBTLShed& shed) {
  std::set<long> z;
  for (TBTLElement3D* e : Named(shed.Geometry, "CL")) {
    TBox b = Extent(*e);
    if (std::abs(b.SizeX() - 0.12) < kTol && std::abs(b.SizeZ() - 0.12) < kTol)
      z.insert(std::lround((b.lo.z + b.hi.z) / 2 * 1000));
  }
  return z;
}

TBTLShed& FirstVariantFreestanding(TBTLShed& shed) {
  shed.Model2 = 0;
  shed.SetType("T2", {.Fields = TypeFields::Reset});
  shed.Width = 3.4;
  shed.SetAutoPosts(true);
  shed.Regenerate();
  return shed;
}

class AllModelsTest : public ::testing::TestWithParam<TModelInfo> {};

TEST_P(AllModelsTest, RegeneratesWithinItsBounds) {
  const TModelInfo& model = GetParam();
  TBTLShed shed("Wiata", &TestColors());
  SelectModel(shed, model);
  if (model.Type == TBuildingType::Modular) {
    shed.ModuleCount = 3;
    shed.Regenerate();
  }
  EXPECT_EQ(shed.Name, std::string("Carport ") + model.Code);

  const int n = shed.EffectivePosts;
  ASSERT_GE(n, 2);
  const int modules = shed.Modules();
  int posts = 0;
  switch (model.Type) {
    case TBuildingType::SemiDetached: posts = n; break;
    case TBuildingType::Freestanding: posts = 2 * n; break;
    case TBuildingType::Modular: posts = (modules + 1) * n + 3 * (modules - 1) * n; break;
  }
  EXPECT_EQ(CountNamed(shed.Geometry, "CL"), posts);
  EXPECT_GT(CountNamed(shed.Geometry, "CR1"), 0);
  EXPECT_EQ(Beams(shed).empty(), model.Variant == 2);

  // Everything stands on or above the ground, inside the footprint, below
  // the highest roof end plus an arch.
  const double L = shed.Length, e0 = shed.RoofEdgeZ(), top = std::max(shed.Height, shed.Height2) + 1.0;
  for (int i = 0; i < shed.Geometry.Elements.Count(); ++i) {
    TBTLElement3D* e = shed.Geometry.Elements.Get(i);
    TBox b = Extent(*e);
    if (b.Empty()) continue;
    SCOPED_TRACE(e->Name + " #" + std::to_string(i));
    EXPECT_GE(b.lo.y, -kTol);
    EXPECT_LE(b.hi.y, top);
    EXPECT_GE(b.lo.x, -L / 2 - 0.05);
    EXPECT_LE(b.hi.x, L / 2 + 0.05);
    EXPECT_GE(b.lo.z, e0 - 0.35);
    EXPECT_LE(b.hi.z, e0 + shed.TotalWidth + 0.35);
  }
  // Posts stand on the ground at their positions along the length.
  for (TBTLElement3D* e : Named(shed.Geometry, "CL")) {
    TBox b = Extent(*e);
    if (std::abs(b.SizeZ() - 0.12) > kTol) continue;  // capital blocks
    EXPECT_NEAR(b.lo.y, 0, kTol);
    EXPECT_NEAR(b.SizeX(), 0.12, kTol);
  }
}

INSTANTIATE_TEST_SUITE_P(Models, AllModelsTest, ::testing::ValuesIn(kModels),
                         [](const ::testing::TestParamInfo<TModelInfo>& info) { return info.param.Code; });

TEST(StructureTest, FreestandingHasTwoPostLines) {
  TBTLShed shed("Wiata", &TestColors());
  FirstVariantFreestanding(shed);
  EXPECT_EQ(PostLines(shed), (std::set<long>{-1450, 1450}));
}

TEST(StructureTest, ModularRowHasALinePerModuleEdgeAndCapitals) {
  TBTLShed shed("Wiata", &TestColors());
  shed.Model2 = 0;
  shed.SetType("T3", {.Fields = TypeFields::Reset});
  shed.ModuleCount = 3;
  shed.Regenerate();
  EXPECT_EQ(PostLines(shed).size(), 4u);
  const int n = shed.EffectivePosts;
  // Posts on four lines, three capital blocks on each post of the two inner ones.
  EXPECT_EQ(CountNamed(shed.Geometry, "CL"), 4 * n + 2 * 3 * n);
  // Beams on both outer lines and on both sides of every inner one.
  EXPECT_EQ(Beams(shed).size(), 2u + 2u * 2u);
}

TEST(StructureTest, SemiDetachedPostsOnlyOnTheFrontUnlessByTheWall) {
  TBTLShed shed("Wiata", &TestColors());
  shed.Model2 = 0;
  shed.SetType("T1", {.Fields = TypeFields::Reset});
  shed.Regenerate();
  EXPECT_EQ(PostLines(shed), (std::set<long>{std::lround(shed.FrontLineZ() * 1000)}));

  shed.SetPostsByWall(true);
  shed.Regenerate();
  EXPECT_EQ(PostLines(shed).size(), 2u);
  EXPECT_EQ(CountNamed(shed.Geometry, "CL"), 2 * shed.EffectivePosts);
  for (TBTLElement3D* e : Named(shed.Geometry, "CL")) {
    TBox b = Extent(*e);
    // Right after a type change the front posts are 0.02 above Height.
    if (std::abs((b.lo.z + b.hi.z) / 2 - shed.FrontLineZ()) < kTol) {
      EXPECT_NEAR(b.hi.y, shed.Height + 0.02, kTol);
    }
  }
}

TEST(StructureTest, FreestandingPostAndBeamHeights) {
  TBTLShed shed("Wiata", &TestColors());
  FirstVariantFreestanding(shed);
  ASSERT_DOUBLE_EQ(shed.Height, 2.05);
  for (TBTLElement3D* e : Named(shed.Geometry, "CL")) EXPECT_NEAR(Extent(*e).hi.y, 2.15, kTol);
  const auto beams = Beams(shed);
  ASSERT_EQ(beams.size(), 2u);
  for (const TBox& b : beams) {
    EXPECT_NEAR(b.lo.y, 2.05, kTol);
    EXPECT_NEAR(b.hi.y, 2.17, kTol);
    // Posts at 0.72 and 4.60: both ends run on 0.6 past them.
    EXPECT_NEAR(b.lo.x, 0.12 - 2.66, kTol);
    EXPECT_NEAR(b.hi.x, 5.20 - 2.66, kTol);
  }
}

TEST(StructureTest, PostNearTheEndLosesItsFrontBraceAndStopsTheBeam) {
  TBTLShed shed("Wiata", &TestColors());
  FirstVariantFreestanding(shed);
  ASSERT_EQ(shed.EffectivePosts, 3);
  // Three posts on two lines, each with a brace to either side.
  EXPECT_EQ(CountNamed(shed.Geometry, "CR1"), 12);

  shed.PostShift[0] = 0.3 - 0.72;
  shed.Regenerate();
  EXPECT_EQ(CountNamed(shed.Geometry, "CR1"), 10);
  for (const TBox& b : Beams(shed)) EXPECT_NEAR(b.lo.x, 0.3 - shed.Length / 2, kTol);
}

TEST(StructureTest, ClosedGapsAndWingsTakeTheirBracesAway) {
  struct Case {
    const char* slot;
    TAddOnPanel panel;
    int braces;
  } cases[] = {
      // A side wall after post 1 of the first line: post 1 loses its back
      // brace and post 2 its front one; a railing there takes none.
      {"FH0_1", TAddOnPanel::Sides, 10},
      {"FH0_1", TAddOnPanel::Railings, 12},
      {"FH1_0", TAddOnPanel::Blinds, 10},
      {"F2HA21", TAddOnPanel::SidesParts, 11},
      {"F2HB2", TAddOnPanel::SidesParts, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    TBTLShed shed("Wiata", &TestColors());
    FirstVariantFreestanding(shed);
    ASSERT_NE(shed.AddOns, nullptr);
    ASSERT_TRUE(shed.AddOns->SwitchNamed(c.slot, c.panel));
    EXPECT_EQ(CountNamed(shed.Geometry, "CR1"), c.braces);
  }
}

TEST(StructureTest, BracesRiseFromThePostFaceToTheBeam) {
  TBTLShed shed("Wiata", &TestColors());
  FirstVariantFreestanding(shed);
  for (TBTLElement3D* e : Named(shed.Geometry, "CR1")) {
    TBox b = Extent(*e);
    EXPECT_NEAR(b.hi.y, shed.Height, kTol);
    EXPECT_NEAR(b.SizeZ(), 0.12, kTol);
    EXPECT_NEAR(b.SizeX(), 0.7 * 0.4, kTol);
  }
}

TEST(StructureTest, SecondModelBracesTurnInUnderTheFrames) {
  TBTLShed shed("Wiata", &TestColors());
  shed.Model2 = 1;
  shed.SetType("T2", {.Fields = TypeFields::Reset});
  shed.Regenerate();
  const double z0 = shed.PostLineZ(0), z1 = shed.PostLineZ(1);
  int count = 0;
  for (TBTLElement3D* e : Named(shed.Geometry, "CR1")) {
    TBox b = Extent(*e);
    const double mid = (b.lo.z + b.hi.z) / 2;
    // Each starts on its post line and leans towards the middle.
    if (std::abs(mid - z0) < std::abs(mid - z1)) {
      EXPECT_GT(mid, z0);
    } else {
      EXPECT_LT(mid, z1);
    }
    ++count;
  }
  EXPECT_GT(count, 0);
}

TEST(StructureTest, RegeneratingTwiceGivesTheSameSolids) {
  TBTLShed shed("Wiata", &TestColors());
  FirstVariantFreestanding(shed);
  const int elements = shed.Geometry.Elements.Count(), objects = shed.Geometry.Objects.Count();
  shed.Regenerate();
  EXPECT_EQ(shed.Geometry.Elements.Count(), elements);
  EXPECT_EQ(shed.Geometry.Objects.Count(), objects);
}

}  // namespace
}  // namespace quintrel
