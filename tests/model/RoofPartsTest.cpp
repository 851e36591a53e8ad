// Tests of the roof's parts on their own: rib and rafter counts, covering
// looks, arcs, the S-curve, and the solids boards and panes become.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/RoofLine.h"
#include "model/RoofMembers.h"
#include "model/RoofRules.h"
#include "model/RoofSCurve.h"
#include "tests/geometry/MeshChecks.h"

namespace quintrel {
namespace {

using testing::FaceCentre;
using testing::SignedVolume;
using testing::WindingNormal;

TEST(RoofRulesTest, RibsOfWorkedLengths) {
  struct Case {
    double length;
    std::vector<double> ribs;  // from the front end
  };
  // Ribs run from 0.05 to length - 0.05 in the fewest spans of at most 1.05. For 5.32, 5.22 / 1.05
  // = 4.97 needs 5 spans of 1.044. For 3.0, 2.9 needs 3 spans of 0.9667.
  const Case cases[] = {
      {5.32, {0.05, 1.094, 2.138, 3.182, 4.226, 5.27}},
      {3.0, {0.05, 1.0166666666666666, 1.9833333333333333, 2.95}},
      // 3.15 / 1.05 is exactly 3 spans; binary noise must not make it 4.
      {3.25, {0.05, 1.1, 2.15, 3.2}},
  };
  for (const Case& c : cases) {
    const std::vector<double> ribs = RibPositions(c.length);
    ASSERT_EQ(ribs.size(), c.ribs.size()) << c.length;
    for (std::size_t i = 0; i < ribs.size(); ++i) EXPECT_NEAR(ribs[i], c.ribs[i], 1e-12) << c.length << " " << i;
  }
  // In the building frame: -2.61, -1.566, -0.522, 0.522, 1.566, 2.61.
  EXPECT_NEAR(RibPositions(5.32)[1] - 5.32 / 2, -1.566, 1e-12);
}

TEST(RoofRulesTest, RibSpacingNeverExceedsTheLimit) {
  // For every length from 3.00 to 18.00 in 10 cm steps there are at least 3 ribs, spacing stays at
  // or below 1.05, and the last rib is at length - 0.05.
  for (int cm = 300; cm <= 1800; cm += 10) {
    const double length = cm / 100.0;
    const std::vector<double> ribs = RibPositions(length);
    ASSERT_GE(ribs.size(), 3u);
    const double spacing = ribs[1] - ribs[0];
    EXPECT_LE(spacing, 1.05 + 1e-9) << length;
    // One span fewer would exceed it.
    const int n = static_cast<int>(ribs.size()) - 1;
    if (n > 2) {
      // (length - 0.1) / (n - 1) is the spacing with one span fewer; it must exceed 1.05, so n is
      // the smallest count that fits.
      EXPECT_GT((length - 0.1) / (n - 1), 1.05 - 1e-9) << length;
    }
    EXPECT_NEAR(ribs.back(), length - 0.05, 1e-9);
  }
}

TEST(RoofRulesTest, CoveringFlags) {
  struct Case {
    int covering, variant;
    bool sheet, a, b;
  };
  // Coverings 1 and 4 count as sheets, with variant 3 setting FlagB instead of FlagA. Covering 2
  // sets only FlagB, and covering 0 sets nothing.
  const Case cases[] = {
      {0, 1, false, false, false}, {0, 3, false, false, false}, {1, 1, true, true, false},
      {1, 2, true, true, false},   {1, 3, true, false, true},   {2, 1, false, false, true},
      {2, 3, false, false, true},  {4, 2, true, true, false},   {4, 3, true, false, true},
  };
  for (const Case& c : cases) {
    const TCoveringRules r = CoveringRules(c.covering, c.variant);
    EXPECT_EQ(r.Sheet, c.sheet) << c.covering << "/" << c.variant;
    EXPECT_EQ(r.FlagA, c.a) << c.covering << "/" << c.variant;
    EXPECT_EQ(r.FlagB, c.b) << c.covering << "/" << c.variant;
  }
}

TEST(RoofRulesTest, PaneLookPerCovering) {
  struct Case {
    int covering;
    SceneTexture texture;
    double repeats;
    int slot;
  };
  // Given 8.0, covering 1 keeps 8 repeats and the others use 8 / 4 = 2. Coverings 2 and 4 use
  // glass, and only covering 2 uses colour slot 2.
  const Case cases[] = {
      {0, SceneTexture::Polycarbon, 8.0 / 4, 0},
      {1, SceneTexture::Polycarbon, 8.0, 0},
      {2, SceneTexture::Glass, 8.0 / 4, 2},
      {4, SceneTexture::Glass, 8.0 / 4, 0},
  };
  for (const Case& c : cases) {
    const TPaneLook look = PaneLook(c.covering, 8.0);
    EXPECT_EQ(look.Texture, c.texture) << c.covering;
    EXPECT_DOUBLE_EQ(look.Repeats, c.repeats) << c.covering;
    EXPECT_EQ(look.Slot, c.slot) << c.covering;
  }
}

TEST(RoofRulesTest, CeilStepsCountsDecimalMultiplesExactly) {
  // 2.8 / 0.7 is exactly 4 steps and must not round up to 5 through binary noise; 2.81 needs 5,
  // and 0 needs none.
  EXPECT_EQ(CeilSteps(2.8, 0.7), 4);
  EXPECT_EQ(CeilSteps(2.81, 0.7), 5);
  EXPECT_EQ(CeilSteps(3.6, 1.2), 3);
  EXPECT_EQ(CeilSteps(0, 0.7), 0);
}

TEST(RoofLineTest, ArcThroughBothPointsBulgingUp) {
  struct Case {
    double r;
    TCrossPoint a, b;
  };
  // The third case has a radius of half the 3.4 chord, so the arc is a half circle.
  const Case cases[] = {
      {1.05 * 1.52 * 3.4, {-1.64, 2.09}, {1.64, 2.09}},
      {2 * 1.05 * 3.4, {-1.64, 3.02}, {1.64, 2.08}},
      {1.7, {0, 1}, {3.4, 1}},  // a half circle
  };
  for (const Case& c : cases) {
    TRoofArc arc;
    // At(0) and At(1) must be the two given points, and the 49 samples between them lie strictly
    // above the chord.
    ASSERT_TRUE(ArcThrough(c.r, c.a, c.b, arc));
    const TCrossPoint s = arc.At(0);
    const TCrossPoint e = arc.At(1);
    EXPECT_NEAR(s.z, c.a.z, 1e-9);
    EXPECT_NEAR(s.y, c.a.y, 1e-9);
    EXPECT_NEAR(e.z, c.b.z, 1e-9);
    EXPECT_NEAR(e.y, c.b.y, 1e-9);
    // Every point of the arc lies on or above the chord.
    for (int i = 1; i < 50; ++i) {
      const TCrossPoint p = arc.At(i / 50.0);
      const double chordY = c.a.y + (p.z - c.a.z) * (c.b.y - c.a.y) / (c.b.z - c.a.z);
      EXPECT_GT(p.y, chordY) << i;
    }
  }
}

TEST(RoofLineTest, ArcPiecesAreFiftyJoinedSteps) {
  const double r = 1.05 * 1.52 * 3.4;
  std::vector<std::pair<TCrossPoint, TCrossPoint>> pieces;
  // Arguments: radius, chord 3.28, its centre z 0.2, and the end height 2.11; the callback gets
  // each piece's two ends in order.
  ASSERT_TRUE(ArcPieces(r, 3.28, 0.2, 2.11, [&](TCrossPoint p, TCrossPoint q) { pieces.push_back({p, q}); }));
  ASSERT_EQ(pieces.size(), 50u);
  EXPECT_NEAR(pieces.front().first.z, 0.2 - 1.64, 1e-9);
  EXPECT_NEAR(pieces.back().second.z, 0.2 + 1.64, 1e-9);
  EXPECT_NEAR(pieces.back().second.y, 2.11, 1e-9);
  const double step = std::hypot(pieces[0].second.z - pieces[0].first.z, pieces[0].second.y - pieces[0].first.y);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) {
      // Neighbouring pieces share an end exactly, so the chain has no gaps.
      EXPECT_EQ(pieces[i].first.z, pieces[i - 1].second.z);
    }
    // Equal angular steps: equal chords.
    EXPECT_NEAR(std::hypot(pieces[i].second.z - pieces[i].first.z, pieces[i].second.y - pieces[i].first.y), step,
                1e-9);
  }
  // The apex is in the middle.
  EXPECT_NEAR(pieces[24].second.z, 0.2, 1e-9);
}

TEST(RoofLineTest, NoArcWhenTheSpanExceedsTheDiameter) {
  int calls = 0;
  // A 2.5 chord is longer than the 2.0 diameter, so no arc exists and the callback is never
  // called. A radius of 1.25 makes the chord a diameter, which is still valid.
  EXPECT_FALSE(ArcPieces(1.0, 2.5, 0, 2, [&](TCrossPoint, TCrossPoint) { ++calls; }));
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(TRoofLine::Arc(1.0, {0, 2}, {2.5, 2}).Valid());
  EXPECT_TRUE(TRoofLine::Arc(1.25, {0, 2}, {2.5, 2}).Valid());
}

TEST(RoofLineTest, HeightsFollowTheLine) {
  const TRoofLine straight = TRoofLine::Straight({-1.5, 3.0}, {1.5, 2.0});
  // The line falls 1 over 3, so at z = 0 it is 2.5, and at 1.8 it is 3 - 3.3/3 = 1.9.
  EXPECT_DOUBLE_EQ(straight.HeightAt(0), 2.5);
  // A straight line continues beyond its ends (panes overhang the eaves).
  EXPECT_DOUBLE_EQ(straight.HeightAt(1.8), 1.9);
  EXPECT_EQ(straight.Chain(-1.8, 1.8).size(), 2u);

  const TRoofLine arc = TRoofLine::Arc(5.0, {-1.5, 2.0}, {1.5, 2.0});
  for (const TCrossPoint& p : arc.Chain()) EXPECT_NEAR(arc.HeightAt(p.z), p.y, 1e-9);
  // An arc chain has 51 points, the ends of 50 pieces. Raised adds a constant height, and Length
  // is the arc length 2r·asin(half chord / r).
  EXPECT_EQ(arc.Chain().size(), 51u);
  EXPECT_NEAR(arc.Raised(0.1).HeightAt(0.3), arc.HeightAt(0.3) + 0.1, 1e-12);
  EXPECT_NEAR(arc.Length(), 2 * 5.0 * std::asin(1.5 / 5.0), 1e-12);
}

TEST(SCurveTest, PassesThroughItsPoints) {
  struct Case {
    double cx, cy, lift, a0, a1, r;
    bool lower;
  };
  const Case cases[] = {
      {-0.9, -8.0, 0.08, 1.49, 1.17, 11.0, false},
      {-0.9, -8.0, 0.08, 1.49, 1.17, 11.0, true},
      {0.0, 0.0, 0.0, 2.0, 1.0, 4.0, false},
  };
  for (const Case& c : cases) {
    const auto curve = MakeSCurve(c.cx, c.cy, c.lift, c.a0, c.a1, c.r, c.lower);
    ASSERT_TRUE(curve);
    const TSPoint p0{c.cx + c.r * std::cos(c.a0), c.cy + c.lift + c.r * std::sin(c.a0)};
    const TSPoint p3{c.cx + c.r * std::cos(c.a1), c.cy + c.lift + c.r * std::sin(c.a1)};
    // The four points: p0 and p3 on a circle of radius r about (cx, cy + lift) at angles a0 and
    // a1. The inner two lie at 0.3 and 0.6 along the chord, lifted 0.12 and lowered 0.06, and with
    // lower set p3 drops 0.05. Evaluate at k/3 must hit each of them.
    const TSPoint expected[4] = {
        p0,
        {p0.x + 0.3 * (p3.x - p0.x), p0.y + 0.3 * (p3.y - p0.y) + 0.12},
        {p0.x + 0.6 * (p3.x - p0.x), p0.y + 0.6 * (p3.y - p0.y) - 0.06},
        {p3.x, p3.y - (c.lower ? 0.05 : 0.0)},
    };
    for (int k = 0; k < 4; ++k) {
      TSPoint p;
      ASSERT_TRUE(curve->Evaluate(k / 3.0, p));
      EXPECT_NEAR(p.x, expected[k].x, 1e-9) << k;
      EXPECT_NEAR(p.y, expected[k].y, 1e-9) << k;
    }
    // Monotone across, so heights can be looked up by across position.
    TSPoint prev;
    curve->Evaluate(0, prev);
    for (int i = 1; i <= 50; ++i) {
      TSPoint p;
      curve->Evaluate(i * 0.02, p);
      EXPECT_GT(p.x, prev.x) << i;
      prev = p;
    }
  }
}

// A member wider than the curve keeps its 50 pieces: the end pieces run on
// along their slope to the wider ends, the inner points stay on the curve.
TEST(SCurveTest, WiderChainRunsOnAlongTheEndPieces) {
  const TRoofLine line = TRoofLine::SCurve(11.0, {-1.6, 3.0}, {1.6, 2.1}, false);
  const std::vector<TCrossPoint> curve = line.Chain();
  const std::vector<TCrossPoint> wide = line.Chain(-1.66, 1.66);
  ASSERT_EQ(wide.size(), curve.size());
  ASSERT_EQ(wide.size(), static_cast<std::size_t>(kRoofPieces + 1));
  EXPECT_NEAR(wide.front().z, -1.66, 1e-12);
  EXPECT_NEAR(wide.back().z, 1.66, 1e-12);
  // Inner points must equal the plain chain exactly, while only the two ends move, along the
  // slopes of the end pieces.
  for (std::size_t i = 1; i + 1 < wide.size(); ++i) {
    EXPECT_EQ(wide[i].z, curve[i].z) << i;
    EXPECT_EQ(wide[i].y, curve[i].y) << i;
  }
  auto slope = [](TCrossPoint a, TCrossPoint b) { return (b.y - a.y) / (b.z - a.z); };
  EXPECT_NEAR(slope(wide[0], wide[1]), slope(curve[0], curve[1]), 1e-9);
  const std::size_t n = wide.size() - 1;
  EXPECT_NEAR(slope(wide[n - 1], wide[n]), slope(curve[n - 1], curve[n]), 1e-9);
  // Not narrower than the curve itself.
  EXPECT_EQ(line.Chain(-1.0, 1.0).front().z, curve.front().z);
  EXPECT_EQ(line.Chain(-1.0, 1.0).back().z, curve.back().z);
}

TEST(SCurveTest, RoofLineIsRaisedWhole) {
  const TRoofLine a = TRoofLine::SCurve(11.0, {-1.6, 3.0}, {1.6, 2.1}, false);
  const TRoofLine b = TRoofLine::SCurve(11.0, {-1.6, 3.2}, {1.6, 2.3}, false);
  ASSERT_TRUE(a.Valid());
  ASSERT_TRUE(b.Valid());
  const std::vector<TCrossPoint> ca = a.Chain();
  const std::vector<TCrossPoint> cb = a.Raised(0.2).Chain();
  const std::vector<TCrossPoint> cc = b.Chain();
  ASSERT_EQ(ca.size(), 51u);
  // Raising a line by 0.2 must give the same heights as building it from end points 0.2 higher.
  for (std::size_t i = 0; i < ca.size(); ++i) {
    EXPECT_NEAR(cb[i].y, ca[i].y + 0.2, 1e-9);
    EXPECT_NEAR(cc[i].y, ca[i].y + 0.2, 1e-9);
  }
  EXPECT_NEAR(ca.front().y, 3.0, 1e-9);
  EXPECT_NEAR(ca.back().y, 2.1, 1e-9);
}

TEST(RoofMembersTest, BoardSitsOnItsLineAsAClosedSolid) {
  struct Case {
    TCrossPoint a, b;
    double thickness;
  };
  const Case cases[] = {
      {{-1, 2}, {1, 2}, 0.1},
      {{1, 2}, {-1, 2}, 0.1},         // either direction
      {{-1.6, 3.0}, {1.6, 2.1}, 0.12},  // sloping
      {{0.4, 2.0}, {0.5, 2.3}, 0.05},
  };
  for (const Case& c : cases) {
    TBTLGeometry g;
    TMemberLook look;
    // The board spans x from -0.5 to 0.7, 1.2 wide, and runs along the line from a to b.
    TBTLLoft3D* board = AddBoard(g, look, c.thickness, -0.5, 0.7, c.a, c.b);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(g.Objects.Count(), 1);
    EXPECT_EQ(g.Elements.Count(), 1);
    TMesh mesh;
    board->BuildMesh(mesh);
    const double run = std::hypot(c.b.z - c.a.z, c.b.y - c.a.y);
    // Positive volume: every face turns outwards.
    EXPECT_NEAR(SignedVolume(mesh), run * c.thickness * 1.2, 1e-9);
    double lowest = 1e9;
    for (const TMeshFace& f : mesh.Faces)
      for (int i = 0; i < f.Count; ++i) {
        const TPoint3D& p = f.Corners[static_cast<std::size_t>(i)].Position;
        lowest = std::min(lowest, p.y);
        EXPECT_GE(p.x, -0.5 - 1e-12);
        EXPECT_LE(p.x, 0.7 + 1e-12);
      }
    // The thickness lies above the line.
    EXPECT_NEAR(lowest, std::min(c.a.y, c.b.y), 1e-12);
  }
}

TEST(RoofMembersTest, PaneFacesUpWithTextureAcrossAndAlong) {
  struct Case {
    TCrossPoint a, b;
  };
  const Case cases[] = {{{-1, 2.2}, {1, 2.2}}, {{1, 2.2}, {-1, 2.2}}, {{-0.2, 2.4}, {0.3, 2.3}}};
  for (const Case& c : cases) {
    TBTLGeometry g;
    TMemberLook look;
    look.Closed = false;
    // The pane's texture repeats 1.33 times along x, from -2.66 to 2.66. Depth is -0.03, and every
    // face is a near cap facing up by both winding and stored normal.
    TBTLLoft3D* pane = AddPane(g, look, 1.33, c.a, c.b, -2.66, 2.66);
    ASSERT_NE(pane, nullptr);
    EXPECT_DOUBLE_EQ(pane->Depth, -0.03);
    TMesh mesh;
    pane->BuildMesh(mesh);
    ASSERT_FALSE(mesh.Faces.empty());
    for (const TMeshFace& f : mesh.Faces) {
      EXPECT_EQ(f.Part, TMeshPart::NearCap);
      EXPECT_GT(WindingNormal(f).y, 0);
      EXPECT_GT(f.Corners[0].Normal.y, 0);
    }
    // Texture: 0..1 across, 0..r along the length.
    double maxS = 0, maxT = 0;
    for (int i = 0; i < pane->Profile.Count(); ++i) {
      maxS = std::max(maxS, pane->Profile.TexCoord(i).x);
      maxT = std::max(maxT, pane->Profile.TexCoord(i).y);
      const TPoint3D p = pane->Profile.Vertex(i);
      // Texture along the length starts at 0 at the x = -2.66 end and reaches 1.33 at the other,
      // while across it spans 0 to 1.
      if (pane->Profile.TexCoord(i).y == 0) {
        EXPECT_DOUBLE_EQ(p.x, -2.66);
      }
    }
    EXPECT_DOUBLE_EQ(maxS, 1);
    EXPECT_DOUBLE_EQ(maxT, 1.33);
  }
}

TEST(RoofMembersTest, DegenerateMembersAreLeftOut) {
  TBTLGeometry g;
  TMemberLook look;
  // A zero-length line, an x range of zero width, a zero-length pane and a section of collinear
  // points each return null. Neither list receives anything.
  EXPECT_EQ(AddBoard(g, look, 0.1, 0, 1, {1, 2}, {1, 2}), nullptr);
  EXPECT_EQ(AddBoard(g, look, 0.1, 1, 1, {0, 2}, {1, 2}), nullptr);
  EXPECT_EQ(AddPane(g, look, 1, {0, 2}, {0, 2}, 0, 1), nullptr);
  EXPECT_EQ(AddSection(g, "", look, {{0, 0}, {1, 1}, {2, 2}}, 0, 1), nullptr);
  EXPECT_EQ(g.Elements.Count(), 0);
  EXPECT_EQ(g.Objects.Count(), 0);
}

}  // namespace
}  // namespace quintrel
