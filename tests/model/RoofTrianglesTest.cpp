// Tests of the triangle infill: where its members stand, that they stay
// under the roof line, and what they are made of.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ShedChecks.h"
#include "model/AddOnPanel.h"
#include "model/RailingManager.h"
#include "model/RoofLine.h"
#include "model/RoofRules.h"
#include "model/RoofTriangles.h"
#include "model/Shed.h"

namespace quintrel {
namespace {

using testing::Extent;
using testing::SelectModel;
using testing::TBox;
using testing::TestColors;

constexpr double kTol = 1e-9;

// The infill members: "CLX" solids only 0.03 along the length (or across,
// along the wall).
std::vector<TBox> Infill(TBTLShed& shed) {
  std::vector<TBox> out;
  for (TBTLElement3D* e : testing::Named(shed.Geometry, "CLX")) {
    const TBox b = Extent(*e);
    if (std::abs(b.SizeX() - kInfillThickness) < kTol || std::abs(b.SizeZ() - kInfillThickness) < kTol)
      out.push_back(b);
  }
  return out;
}

TBTLShed& Prepare(TBTLShed& shed, TBuildingType type, int variant, bool arched) {
  SelectModel(shed, ModelInfo(type, variant));
  shed.Arched = arched;
  shed.Wavy = 0;
  shed.Regenerate(1);
  return shed;
}

TEST(RoofTrianglesTest, RowFillsUnderTheLineOnly) {
  struct Case {
    double z0, z1;
    int members;
  };
  // A roof line falling 0.5 per metre from 3.0 at z = 0, bottom at 2.2:
  // it meets the bottom at z = 1.6.
  const auto top = [](double z) { return 3.0 - 0.5 * z; };
  for (const Case c : {Case{0, 1.2, 10}, Case{0, 3.0, 14}, Case{2.0, 3.0, 0}, Case{0, 0.1, 0}}) {
    TBTLGeometry g;
    const int made = AddInfillRow(g, TMemberLook{}, 0.4, c.z0, c.z1, 2.2, top);
    EXPECT_EQ(made, c.members) << c.z1;
    EXPECT_EQ(g.Elements.Count(), c.members);
    for (int i = 0; i < g.Elements.Count(); ++i) {
      const TBox b = Extent(*g.Elements.Get(i));
      EXPECT_NEAR(b.lo.x, 0.4 - kInfillThickness, kTol);
      EXPECT_NEAR(b.hi.x, 0.4, kTol);
      EXPECT_NEAR(b.lo.y, 2.2, kTol);
      EXPECT_LE(b.hi.y, top(b.lo.z) + kTol);
      EXPECT_LE(b.SizeZ(), kInfillPitch + kTol);
      EXPECT_GE(b.lo.z, c.z0 - kTol);
      EXPECT_LE(b.hi.z, c.z1 + kTol);
    }
  }
}

TEST(RoofTrianglesTest, MaterialFollowsFillAndCovering) {
  struct Case {
    int fill, covering;
    SceneTexture texture;
    int slot;
    double alpha;
  };
  const Case cases[] = {
      {0, 2, SceneTexture::Wood, 8, 1.0},       {1, 0, SceneTexture::Polycarbon, 0, 0.6},
      {1, 1, SceneTexture::Polycarbon, 0, 0.6}, {1, 2, SceneTexture::Glass, 2, 0.5},
      {1, 4, SceneTexture::Glass, 0, 0.5},
  };
  for (const Case& c : cases) {
    TBTLShed shed("Wiata", &TestColors());
    shed.TriangleFill = c.fill;
    shed.Covering = c.covering;
    const TMemberLook look = InfillLook(shed);
    EXPECT_EQ(look.Texture, c.texture) << c.fill << "/" << c.covering;
    EXPECT_EQ(look.Color, shed.ColorSlot(c.slot)) << c.fill << "/" << c.covering;
    EXPECT_DOUBLE_EQ(look.Alpha, c.alpha) << c.fill << "/" << c.covering;
    EXPECT_FALSE(look.AlphaFromColor);
  }
}

TEST(RoofTrianglesTest, SwitchedOnSlotFillsUnderItsArchedFrame) {
  TBTLShed shed("Wiata", &TestColors());
  Prepare(shed, TBuildingType::Freestanding, 1, true);
  ASSERT_TRUE(Infill(shed).empty());
  ASSERT_NE(shed.AddOns, nullptr);
  ASSERT_TRUE(shed.AddOns->SwitchNamed("TV1", TAddOnPanel::Triangles));
  shed.Regenerate(1);

  const std::vector<TBox> members = Infill(shed);
  ASSERT_FALSE(members.empty());
  const double frame = shed.MainBeams.Get(1)->Position - shed.Length / 2;
  const double eave = shed.Height + shed.kPost / 4;
  const double span = shed.Width - shed.kPost;
  const TRoofLine arc = TRoofLine::Arc(shed.ArcRadius(), {-span / 2, eave}, {span / 2, eave});
  for (const TBox& b : members) {
    // Just in front of the frame, between the post lines, under the arc.
    EXPECT_NEAR(b.hi.x, frame - 0.05, kTol);
    EXPECT_NEAR(b.lo.y, shed.Height + 0.08, kTol);
    EXPECT_GE(b.lo.z, shed.PostLineZ(0));
    EXPECT_LE(b.hi.z, shed.PostLineZ(1));
    EXPECT_LE(b.hi.y, std::max(arc.HeightAt(b.lo.z), arc.HeightAt(b.hi.z)) - 0.05 + kTol);
  }
  // Polycarbonate infill is drawn with the panes, after the timber.
  shed.TriangleFill = 1;
  shed.Regenerate(1);
  int translucent = 0;
  for (int i = 0; i < shed.Geometry.Elements.Count(); ++i) translucent += shed.Geometry.Elements.Get(i)->IsTranslucent();
  EXPECT_EQ(translucent, static_cast<int>(members.size()));
}

// A flat freestanding roof's frames rest on the beams: no triangle fits, so
// none is offered, and none can reach the quote.
TEST(RoofTrianglesTest, FlatFreestandingRoofOffersNoTriangle) {
  for (TBuildingType type : {TBuildingType::Freestanding, TBuildingType::Modular})
    for (int variant = 1; variant <= 3; ++variant) {
      SCOPED_TRACE(ModelInfo(type, variant).Code);
      TBTLShed shed("Wiata", &TestColors());
      Prepare(shed, type, variant, false);
      const TBTLRailingManager& m = *shed.AddOns;
      for (int i = 0; i < m.Count(); ++i) EXPECT_NE(m.Slot(i)->Kind, TSlotKind::Triangle) << m.Slot(i)->Name;
      EXPECT_FALSE(shed.AddOns->SwitchNamed(type == TBuildingType::Modular ? "TV0_0" : "TV0", TAddOnPanel::Triangles));
      EXPECT_TRUE(Infill(shed).empty());
      EXPECT_FALSE(m.HasActiveCode(TAddOnCode::Triangle));
    }
}

// Every triangle slot offered builds its triangle where it stands, and the
// quote's question follows what is built: every model and roof shape, and a
// wall roof too low at the wall for any triangle.
TEST(RoofTrianglesTest, EveryOfferedTriangleIsBuiltAtItsSlot) {
  struct Case {
    TBuildingType type;
    int variant;
    bool arched, wavy;
    double height2;  // 0: the model's own
  };
  std::vector<Case> cases;
  for (TBuildingType type : {TBuildingType::SemiDetached, TBuildingType::Freestanding, TBuildingType::Modular})
    for (int variant = 1; variant <= 3; ++variant) {
      cases.push_back({type, variant, true, false, 0});
      cases.push_back({type, variant, false, false, 0});
      if (type == TBuildingType::SemiDetached) cases.push_back({type, variant, true, true, 0});
    }
  cases.push_back({TBuildingType::SemiDetached, 1, false, false, 2.1});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ModelInfo(c.type, c.variant).Code) + (c.wavy ? " wavy" : c.arched ? " arched" : " flat") +
                 " " + std::to_string(c.height2));
    TBTLShed shed("Wiata", &TestColors());
    Prepare(shed, c.type, c.variant, c.arched);
    shed.Wavy = c.wavy;
    if (c.height2 > 0) shed.Height2 = c.height2;
    shed.Regenerate(1);
    TBTLRailingManager& m = *shed.AddOns;
    int offered = 0;
    // The first and the last triangle slot of the carport, whatever it offers.
    std::vector<int> picks;
    for (int i = 0; i < m.Count(); ++i)
      if (m.Slot(i)->Kind == TSlotKind::Triangle) picks.push_back(i);
    offered = static_cast<int>(picks.size());
    if (picks.size() > 2) picks = {picks.front(), picks[picks.size() / 2], picks.back()};
    for (int i : picks) {
      const std::string name = m.Slot(i)->Name;
      const double x = m.Slot(i)->X;
      const bool alongWall = m.Slot(i)->AlongX();
      SCOPED_TRACE(name);
      ASSERT_TRUE(m.SwitchAt(i, TAddOnPanel::Triangles));
      const std::vector<TBox> members = Infill(shed);
      ASSERT_FALSE(members.empty());
      EXPECT_TRUE(m.HasActiveCode(TAddOnCode::Triangle));
      if (!alongWall) {
        for (const TBox& b : members) EXPECT_NEAR(b.hi.x, x - MemberHeight(c.variant) / 2, 1e-6);
      }
      ASSERT_TRUE(m.SwitchAt(i, TAddOnPanel::Triangles));
      EXPECT_TRUE(Infill(shed).empty());
    }
    const bool flatFreestanding = !c.arched && c.type != TBuildingType::SemiDetached;
    EXPECT_EQ(offered == 0, flatFreestanding || c.height2 > 0) << offered;
  }
}

TEST(RoofTrianglesTest, WallRoofTrianglesStayUnderItsLine) {
  for (bool arched : {false, true}) {
    SCOPED_TRACE(arched);
    TBTLShed shed("Wiata", &TestColors());
    Prepare(shed, TBuildingType::SemiDetached, 1, arched);
    ASSERT_TRUE(shed.AddOns->SwitchNamed("TV0", TAddOnPanel::Triangles));
    shed.Regenerate(1);
    const std::vector<TBox> members = Infill(shed);
    ASSERT_FALSE(members.empty());
    for (const TBox& b : members) {
      EXPECT_NEAR(b.SizeX(), kInfillThickness, kTol);
      EXPECT_GE(b.lo.z, shed.RoofEdgeZ());
      EXPECT_LE(b.hi.z, shed.FrontLineZ());
      const double roof = RoofHeightAt(shed, b.lo.z - shed.RoofEdgeZ(), shed.Height2, shed.ArcRadius());
      EXPECT_LE(b.hi.y, roof - 0.1 + 0.01);
    }
    // The tallest member stands at the wall.
    const auto tallest = std::max_element(members.begin(), members.end(),
                                          [](const TBox& a, const TBox& b) { return a.hi.y < b.hi.y; });
    EXPECT_LT(tallest->lo.z, shed.RoofEdgeZ() + 0.3);
  }
}

TEST(RoofTrianglesTest, WallStripRunsTheWholeLength) {
  TBTLShed shed("Wiata", &TestColors());
  Prepare(shed, TBuildingType::SemiDetached, 2, true);
  ASSERT_TRUE(shed.AddOns->SwitchNamed("TVR", TAddOnPanel::Triangles));
  shed.Regenerate(1);
  const std::vector<TBox> members = Infill(shed);
  ASSERT_EQ(static_cast<int>(members.size()), static_cast<int>(shed.Length / kInfillPitch));
  for (const TBox& b : members) {
    EXPECT_NEAR(b.SizeX(), kInfillPitch, kTol);
    EXPECT_NEAR((b.lo.z + b.hi.z) / 2, shed.RoofEdgeZ() + shed.kPost / 2, kTol);
    EXPECT_GE(b.lo.x, -shed.Length / 2 - kTol);
    EXPECT_LE(b.hi.x, shed.Length / 2 + kTol);
    EXPECT_GT(b.hi.y, shed.Height2 - 0.2);
  }
}

TEST(RoofTrianglesTest, ModularTriangleStandsAtItsPost) {
  // The third model's cross frames are ribs, not posts; the slot the
  // customer switched is the post's, and so is the triangle.
  TBTLShed shed("Wiata", &TestColors());
  Prepare(shed, TBuildingType::Modular, 3, true);
  ASSERT_TRUE(shed.AddOns->SwitchNamed("TV1_1", TAddOnPanel::Triangles));
  shed.Regenerate(1);
  const std::vector<TBox> members = Infill(shed);
  ASSERT_FALSE(members.empty());
  for (const TBox& b : members) {
    EXPECT_NEAR(b.hi.x, shed.PostX(1) - 0.06, kTol);
    EXPECT_GE(b.lo.z, shed.PostLineZ(1));
    EXPECT_LE(b.hi.z, shed.PostLineZ(2));
  }
}

}  // namespace
}  // namespace quintrel
