// Tests of the roofs a regeneration builds: every type, model, shape and
// covering, the cross-frame list, the covering's look, the wall roof's fall
// and the roof line the semi-detached posts are cut to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ShedChecks.h"
#include "model/ColorSlots.h"
#include "model/Colors.h"
#include "model/RoofRules.h"
#include "model/Shed.h"

namespace quintrel {
namespace {

using testing::Extent;
using testing::SelectModel;
using testing::TBox;
using testing::TestColors;

constexpr double kTol = 1e-9;

const TModelInfo& Model(TBuildingType type, int variant) { return ModelInfo(type, variant); }

void SetShape(TBTLShed& shed, TRoofShape shape) {
  shed.Arched = shape != TRoofShape::Straight;
  shed.Wavy = shape == TRoofShape::SCurve;
}

std::vector<double> MainBeams(const TBTLShed& shed) {
  std::vector<double> out;
  for (int i = 0; i < shed.MainBeams.Count(); ++i) out.push_back(shed.MainBeams.Get(i)->Position);
  return out;
}

TBTLLoft3D* AsLoft(TBTLElement3D* e) { return e->GetKind() == TBTLLoft3D::kKind ? static_cast<TBTLLoft3D*>(e) : nullptr; }

struct RoofCase {
  TBuildingType type;
  int variant;
  TRoofShape shape;
  int covering;
};

std::string CaseName(const ::testing::TestParamInfo<RoofCase>& info) {
  const RoofCase& c = info.param;
  const char* shape = c.shape == TRoofShape::Arched ? "Arched" : c.shape == TRoofShape::Straight ? "Straight" : "Wavy";
  return std::string(Model(c.type, c.variant).Code) + shape + "Covering" + std::to_string(c.covering);
}

std::vector<RoofCase> AllRoofs() {
  std::vector<RoofCase> out;
  for (TBuildingType type : {TBuildingType::SemiDetached, TBuildingType::Freestanding, TBuildingType::Modular})
    for (int variant = 1; variant <= 3; ++variant)
      for (TRoofShape shape : {TRoofShape::Arched, TRoofShape::Straight, TRoofShape::SCurve}) {
        if (shape == TRoofShape::SCurve && type != TBuildingType::SemiDetached) continue;
        for (int covering : {0, 1, 2, 4}) out.push_back({type, variant, shape, covering});
      }
  return out;
}

class AllRoofsTest : public ::testing::TestWithParam<RoofCase> {};

TEST_P(AllRoofsTest, PanesCoverTheCarportWithinBounds) {
  const RoofCase& c = GetParam();
  TBTLShed shed("Wiata", &TestColors());
  SelectModel(shed, Model(c.type, c.variant));
  SetShape(shed, c.shape);
  shed.Covering = c.covering;
  shed.Regenerate(1);

  const double length = shed.Length;
  const double lowest = shed.Height;
  const double highest = std::max(shed.Height, shed.WallHeight()) + 0.8;
  const double edge = shed.RoofEdgeZ();
  const TPaneLook look = PaneLook(c.covering, length);

  // Every pane spans the whole length, over the footprint, above the clear
  // height, in the covering's look; curved roofs are 2 chains of 50 strips.
  const int modules = shed.Modules();
  const int perModule = c.shape == TRoofShape::Straight ? 2 : 100;
  ASSERT_EQ(shed.RoofGeometry.Elements.Count(), modules * perModule);
  for (int i = 0; i < shed.RoofGeometry.Elements.Count(); ++i) {
    TBTLLoft3D* pane = AsLoft(shed.RoofGeometry.Elements.Get(i));
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->IsTranslucent());
    EXPECT_EQ(pane->Texture, look.Texture);
    EXPECT_EQ(pane->AltTexture, look.Texture);
    EXPECT_EQ(pane->ColorRef, shed.ColorSlot(look.Slot));
    EXPECT_EQ(pane->Closed, 0);
    EXPECT_EQ(pane->AlphaFromColor, 1);
    EXPECT_TRUE(pane->Name.empty());
    const TBox box = Extent(*pane);
    EXPECT_NEAR(box.lo.x, -length / 2, kTol);
    EXPECT_NEAR(box.hi.x, length / 2, kTol);
    EXPECT_GE(box.lo.z, edge - 0.1);
    EXPECT_LE(box.hi.z, edge + shed.TotalWidth + 0.1);
    EXPECT_GT(box.lo.y, lowest);
    EXPECT_LT(box.hi.y, highest);
  }

  // Everything else stays opaque in the main geometry, under the panes' top.
  for (int i = 0; i < shed.Geometry.Elements.Count(); ++i) {
    TBTLElement3D* e = shed.Geometry.Elements.Get(i);
    EXPECT_FALSE(e->IsTranslucent());
    const TBox box = Extent(*e);
    EXPECT_TRUE(std::isfinite(box.lo.y) && std::isfinite(box.hi.y));
    EXPECT_LT(box.hi.y, highest);
    EXPECT_GE(box.lo.x, -length / 2 - 0.7);
    EXPECT_LE(box.hi.x, length / 2 + 0.7);
  }
}

INSTANTIATE_TEST_SUITE_P(Roofs, AllRoofsTest, ::testing::ValuesIn(AllRoofs()), CaseName);

TEST(RoofTest, ArchOfAThreeFortyFirstModelIsFiftyStripsPerLayer) {
  TBTLShed shed("Wiata", &TestColors());
  SelectModel(shed, Model(TBuildingType::Freestanding, 1));
  shed.Width = 3.4;
  SetShape(shed, TRoofShape::Arched);
  shed.Regenerate(1);
  ASSERT_EQ(shed.RoofGeometry.Elements.Count(), 100);
  // The strips of one layer join edge to edge from eave to eave.
  const double eave = shed.Width / 2 - 0.06;
  std::vector<TBox> layer;
  for (int i = 0; i < 50; ++i) layer.push_back(Extent(*shed.RoofGeometry.Elements.Get(i)));
  std::sort(layer.begin(), layer.end(), [](const TBox& a, const TBox& b) { return a.lo.z < b.lo.z; });
  EXPECT_NEAR(layer.front().lo.z, -eave, kTol);
  EXPECT_NEAR(layer.back().hi.z, eave, kTol);
  for (std::size_t i = 1; i < layer.size(); ++i) EXPECT_NEAR(layer[i].lo.z, layer[i - 1].hi.z, 1e-9);
}

TEST(RoofTest, CrossFramesStandOverPostsOrRibs) {
  struct Case {
    int variant;
    bool addBeams;
  };
  for (const Case c : {Case{1, true}, Case{1, false}, Case{2, false}, Case{2, true}, Case{3, false}}) {
    SCOPED_TRACE(c.variant);
    TBTLShed shed("Wiata", &TestColors());
    SelectModel(shed, Model(TBuildingType::Freestanding, c.variant));
    shed.Length = 5.32;
    shed.SetAddBeams(c.addBeams);
    shed.SetAutoPosts(true);
    shed.Regenerate(1);
    const std::vector<double> beams = MainBeams(shed);
    std::vector<double> expected;
    if (c.variant == 3) {
      // Whatever the post count: the six ribs of a 5.32 m roof.
      expected = RibPositions(5.32);
      ASSERT_EQ(expected.size(), 6u);
    } else {
      for (int k = 0; k < shed.EffectivePosts; ++k) expected.push_back(shed.PostPosition(k));
      if (c.variant == 1 && c.addBeams)
        for (int k = 0; k + 1 < shed.EffectivePosts; ++k)
          expected.push_back((shed.PostPosition(k) + shed.PostPosition(k + 1)) / 2);
    }
    ASSERT_EQ(beams.size(), expected.size());
    for (std::size_t i = 0; i < beams.size(); ++i) EXPECT_NEAR(beams[i], expected[i], kTol) << i;
    // Regenerating refills rather than appends.
    shed.Regenerate(1);
    EXPECT_EQ(MainBeams(shed).size(), expected.size());
  }
}

// Unnamed timber pieces J wide along the length, grouped by where along the
// length they stand: the frames of the frame models.
std::vector<double> FrameCentres(TBTLShed& shed, double j) {
  std::vector<double> centres;
  for (int i = 0; i < shed.Geometry.Elements.Count(); ++i) {
    TBTLLoft3D* e = AsLoft(shed.Geometry.Elements.Get(i));
    if (e == nullptr || !e->Name.empty() || e->Texture != SceneTexture::Wood || e->Closed == 0) continue;
    const TBox box = Extent(*e);
    if (std::abs(box.SizeX() - j) > 1e-9 || box.SizeZ() > 0.5) continue;
    const double x = (box.lo.x + box.hi.x) / 2;
    if (std::none_of(centres.begin(), centres.end(), [&](double c) { return std::abs(c - x) < 1e-6; }))
      centres.push_back(x);
  }
  std::sort(centres.begin(), centres.end());
  return centres;
}

TEST(RoofTest, ArchedFramesAreChainsOverEveryCrossFrame) {
  TBTLShed shed("Wiata", &TestColors());
  SelectModel(shed, Model(TBuildingType::Freestanding, 1));
  SetShape(shed, TRoofShape::Arched);
  shed.SetAddBeams(true);
  shed.Regenerate(1);
  std::vector<double> expected;
  for (double p : MainBeams(shed)) expected.push_back(p - shed.Length / 2);
  std::sort(expected.begin(), expected.end());
  const std::vector<double> frames = FrameCentres(shed, 0.1);
  ASSERT_EQ(frames.size(), expected.size());
  for (std::size_t i = 0; i < frames.size(); ++i) EXPECT_NEAR(frames[i], expected[i], 1e-9);
}

TEST(RoofTest, SolidPolycarbonateIsGlassInItsFixedTint) {
  TBTLColorCatalog catalog;
  FillStandardCatalog(catalog);
  TBTLObject colors(catalog);
  ASSERT_TRUE(colors.SetSlot("RoofTop", catalog.FindColor("Bursztynowy")));
  TBTLShed shed("Wiata", &colors);
  SelectModel(shed, Model(TBuildingType::Freestanding, 1));
  shed.Covering = 2;  // "Poliwęglan lity"
  shed.Regenerate(1);
  ASSERT_GT(shed.RoofGeometry.Elements.Count(), 0);
  for (int i = 0; i < shed.RoofGeometry.Elements.Count(); ++i) {
    TBTLLoft3D* pane = AsLoft(shed.RoofGeometry.Elements.Get(i));
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->Texture, SceneTexture::Glass);
    ASSERT_NE(pane->ColorRef, nullptr);
    EXPECT_EQ(pane->ColorRef->Color(), (TRgba{140, 140, 225, 55}));
    // The tint's A byte becomes the pane's opacity when it is drawn.
    EXPECT_NEAR(pane->ResolveMaterial(false).A, 55 / 255.0, 1e-12);
  }
}

TEST(RoofTest, TextureRepeatsAlongTheLengthPerCovering) {
  for (int covering : {0, 1, 2, 4}) {
    TBTLShed shed("Wiata", &TestColors());
    SelectModel(shed, Model(TBuildingType::Freestanding, 2));
    shed.Length = 6.0;
    shed.Covering = covering;
    shed.Regenerate(1);
    TBTLLoft3D* pane = AsLoft(shed.RoofGeometry.Elements.Get(0));
    ASSERT_NE(pane, nullptr);
    double along = 0;
    for (int i = 0; i < pane->Profile.Count(); ++i) along = std::max(along, pane->Profile.TexCoord(i).y);
    // Once per metre for the chambered sheet, once per 4 m otherwise.
    EXPECT_DOUBLE_EQ(along, covering == 1 ? 6.0 : 1.5) << covering;
  }
}

TEST(RoofTest, WallRoofFallsFromTheWallToTheFront) {
  for (TRoofShape shape : {TRoofShape::Arched, TRoofShape::Straight, TRoofShape::SCurve})
    for (int variant = 1; variant <= 3; ++variant) {
      SCOPED_TRACE(static_cast<int>(shape) * 10 + variant);
      TBTLShed shed("Wiata", &TestColors());
      SelectModel(shed, Model(TBuildingType::SemiDetached, variant));
      SetShape(shed, shape);
      shed.Regenerate(1);
      const TBox wallEnd = [&] {
        TBox lowest;
        for (int i = 0; i < shed.RoofGeometry.Elements.Count(); ++i) {
          TBox b = Extent(*shed.RoofGeometry.Elements.Get(i));
          if (lowest.Empty() || b.lo.z < lowest.lo.z) lowest = b;
        }
        return lowest;
      }();
      TBox frontEnd;
      for (int i = 0; i < shed.RoofGeometry.Elements.Count(); ++i) {
        TBox b = Extent(*shed.RoofGeometry.Elements.Get(i));
        if (frontEnd.Empty() || b.hi.z > frontEnd.hi.z) frontEnd = b;
      }
      ASSERT_FALSE(wallEnd.Empty());
      // The wall end takes the wall height, the front the eave height.
      EXPECT_GT(wallEnd.hi.y, shed.Height2);
      EXPECT_LT(frontEnd.lo.y, shed.Height + 0.4);
      EXPECT_GT(wallEnd.hi.y - frontEnd.lo.y, 0.5 * (shed.Height2 - shed.Height));
    }
}

// The S-shaped wall roof is as wide as the straight one: its panes s + J,
// its closing boards s + 0.08, both centred on the module, so that the
// covering reaches the eaves.
TEST(RoofTest, WavyWallRoofIsAsWideAsTheStraightOne) {
  struct TWidths {
    double paneLo, paneHi, boardLo, boardHi;
  };
  auto measure = [](int variant, TRoofShape shape) {
    TBTLShed shed("Wiata", &TestColors());
    SelectModel(shed, Model(TBuildingType::SemiDetached, variant));
    SetShape(shed, shape);
    shed.Regenerate(1);
    TBox panes, boards;
    for (int i = 0; i < shed.RoofGeometry.Elements.Count(); ++i) {
      const TBox b = Extent(*shed.RoofGeometry.Elements.Get(i));
      panes.Add(b.lo);
      panes.Add(b.hi);
    }
    for (int i = 0; i < shed.Geometry.Elements.Count(); ++i) {
      const TBox b = Extent(*shed.Geometry.Elements.Get(i));
      // The front closing board: 0.02 along the length at the front end.
      if (std::abs(b.SizeX() - 0.02) > 1e-9 || std::abs(b.lo.x + shed.Length / 2) > 1e-9 || b.hi.y < shed.Height)
        continue;
      boards.Add(b.lo);
      boards.Add(b.hi);
    }
    EXPECT_FALSE(panes.Empty());
    // The third model's rafter roof has no closing boards.
    EXPECT_EQ(boards.Empty(), variant == 3);
    return TWidths{panes.lo.z, panes.hi.z, boards.lo.z, boards.hi.z};
  };
  // Both lines slope at their ends, so the solids' thickness shows a little
  // differently across; the ends themselves lie at the same places.
  constexpr double kSlopeTol = 0.015;
  for (int variant = 1; variant <= 3; ++variant) {
    SCOPED_TRACE(variant);
    const TWidths straight = measure(variant, TRoofShape::Straight);
    const TWidths wavy = measure(variant, TRoofShape::SCurve);
    EXPECT_NEAR(wavy.paneLo, straight.paneLo, kSlopeTol);
    EXPECT_NEAR(wavy.paneHi, straight.paneHi, kSlopeTol);
    if (variant == 3) continue;
    EXPECT_NEAR(wavy.boardLo, straight.boardLo, kSlopeTol);
    EXPECT_NEAR(wavy.boardHi, straight.boardHi, kSlopeTol);
  }
}

TEST(RoofTest, StraightFrameRoofsAreClosedAtBothEnds) {
  TBTLShed shed("Wiata", &TestColors());
  SelectModel(shed, Model(TBuildingType::Freestanding, 1));
  SetShape(shed, TRoofShape::Straight);
  shed.Regenerate(1);
  int front = 0, back = 0;
  for (int i = 0; i < shed.Geometry.Elements.Count(); ++i) {
    const TBox b = Extent(*shed.Geometry.Elements.Get(i));
    if (std::abs(b.SizeX() - 0.02) > 1e-9 || b.SizeZ() < shed.Width - 0.12) continue;
    if (std::abs(b.lo.x + shed.Length / 2) < 1e-9) ++front;
    if (std::abs(b.hi.x - shed.Length / 2) < 1e-9) ++back;
  }
  EXPECT_EQ(front, 1);
  EXPECT_EQ(back, 1);
}

TEST(RoofHeightTest, StraightLineFromWallToFront) {
  TBTLShed shed("Wiata", &TestColors());
  SelectModel(shed, Model(TBuildingType::SemiDetached, 1));
  SetShape(shed, TRoofShape::Straight);
  const double w = shed.Width;
  const double wall = shed.Height2;
  struct Case {
    double p, expected;
  };
  const Case cases[] = {
      {0, wall + 0.1},
      {w, shed.Height + 0.1},
      {w / 2, (wall + shed.Height) / 2 + 0.1},
      {-1, wall + 0.1},  // clamped to the width
      {w + 1, shed.Height + 0.1},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(RoofHeightAt(shed, c.p, wall, shed.ArcRadius()), c.expected, 1e-12) << c.p;
}

TEST(RoofHeightTest, CurvedLinesMeetTheirEnds) {
  struct Case {
    int variant;
    TRoofShape shape;
    double frontDrop;  // of the line's front end below Height + 0.08
  };
  const Case cases[] = {
      {1, TRoofShape::Arched, 0},    {2, TRoofShape::Arched, 0},     {3, TRoofShape::Arched, 0.08},
      {1, TRoofShape::SCurve, 0},    {3, TRoofShape::SCurve, 0.13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.shape) * 10 + c.variant);
    TBTLShed shed("Wiata", &TestColors());
    SelectModel(shed, Model(TBuildingType::SemiDetached, c.variant));
    SetShape(shed, c.shape);
    const double w = shed.Width;
    const double wall = shed.Height2;
    const double r = shed.ArcRadius();
    // Within what the bisection and the slight overrun past the ends allow.
    const double tol = c.shape == TRoofShape::SCurve ? 0.03 : 0.005;
    EXPECT_NEAR(RoofHeightAt(shed, 0, wall, r), wall + 0.08, tol);
    EXPECT_NEAR(RoofHeightAt(shed, w, wall, r), shed.Height + 0.08 - c.frontDrop, tol);
    // Falling all the way, and above the chord where it is an arc.
    double previous = RoofHeightAt(shed, 0, wall, r);
    for (int i = 1; i <= 20; ++i) {
      const double p = w * i / 20;
      const double h = RoofHeightAt(shed, p, wall, r);
      EXPECT_LT(h, previous + 1e-9) << p;
      if (c.shape == TRoofShape::Arched && i < 20) {
        EXPECT_GT(h, wall + 0.08 + (shed.Height - c.frontDrop - wall) * p / w - 0.003) << p;
      }
      previous = h;
    }
  }
}

TEST(RoofHeightTest, FreestandingArchIsSymmetric) {
  // The pillars ask with the wall height taken as the clear height.
  TBTLShed shed("Wiata", &TestColors());
  SelectModel(shed, Model(TBuildingType::Freestanding, 2));
  SetShape(shed, TRoofShape::Arched);
  const double w = shed.Width;
  const double r = shed.ArcRadius();
  for (double p : {0.3, 0.8, 1.2})
    EXPECT_NEAR(RoofHeightAt(shed, p, shed.Height, r), RoofHeightAt(shed, w - p, shed.Height, r), 0.01) << p;
  EXPECT_GT(RoofHeightAt(shed, w / 2, shed.Height, r), shed.Height + 0.3);
}

}  // namespace
}  // namespace quintrel
