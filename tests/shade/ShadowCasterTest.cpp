// The shadow of plain solids: a flat roof against the analytic overlap,
// night, a quarter turn of the site, and the three ways a solid is cast
// (hull, faces towards the sun, every face) against each other.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "shade/CarportShade.h"
#include "shade/ShadowCaster.h"

namespace quintrel {
namespace {

// A flat roof, one face, L along x and W along z, centred over (cx, cz).
TShadeSolid Plate(double length, double width, double height, double cx = 0, double cz = 0) {
  const double x0 = cx - length / 2, x1 = cx + length / 2, z0 = cz - width / 2, z1 = cz + width / 2;
  return {{{{x0, height, z0}, {x1, height, z0}, {x1, height, z1}, {x0, height, z1}}}};
}

// A closed prism over a ground outline (counter-clockwise seen from above
// is clockwise in x-z: either winding works), from y0 to y1.
TShadeSolid Prism(const std::vector<TPoint2D>& outline, double y0, double y1) {
  TShadeSolid solid;
  std::vector<TPoint3D> bottom, top;
  for (const TPoint2D& p : outline) bottom.push_back({p.x, y0, p.y});
  for (auto it = outline.rbegin(); it != outline.rend(); ++it) top.push_back({it->x, y1, it->y});
  solid.Faces.push_back(bottom);
  solid.Faces.push_back(top);
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const TPoint2D& a = outline[i];
    const TPoint2D& b = outline[(i + 1) % outline.size()];
    solid.Faces.push_back({{a.x, y0, a.y}, {a.x, y1, a.y}, {b.x, y1, b.y}, {b.x, y0, b.y}});
  }
  return solid;
}

// Every face of `solid` as a flat pane of its own.
std::vector<TShadeSolid> LooseFaces(const TShadeSolid& solid) {
  std::vector<TShadeSolid> faces;
  for (const std::vector<TPoint3D>& face : solid.Faces) faces.push_back({{face}});
  return faces;
}

// The solid without its bottom: open, so every face casts; a ray through
// the missing face still leaves through another, so the shadow is the same.
TShadeSolid WithoutBottom(const TShadeSolid& solid) {
  TShadeSolid shell = solid;
  shell.Faces.erase(shell.Faces.begin());
  return shell;
}

double ShadowArea(const std::vector<TShadowOutline>& shadow) {
  double twice = 0;
  for (const TShadowOutline& o : shadow)
    for (std::size_t i = 0; i < o.size(); ++i)
      twice += o[i].x * o[(i + 1) % o.size()].y - o[(i + 1) % o.size()].x * o[i].y;
  return twice / 2;
}

TPoint2D ShadowCentroid(const std::vector<TShadowOutline>& shadow) {
  double twice = 0, cx = 0, cz = 0;
  for (const TShadowOutline& o : shadow)
    for (std::size_t i = 0; i < o.size(); ++i) {
      const TPoint2D& p = o[i];
      const TPoint2D& q = o[(i + 1) % o.size()];
      const double c = p.x * q.y - q.x * p.y;
      twice += c;
      cx += (p.x + q.x) * c;
      cz += (p.y + q.y) * c;
    }
  return {cx / (3 * twice), cz / (3 * twice)};
}

TEST(ShadowCaster, FlatRoofGivesTheAnalyticOverlap) {
  // The roof's shadow is the roof moved by h cot(e) away from the sun; the
  // area is the roof's footprint.
  const double L = 5, W = 3, h = 2.2;
  const TGroundArea area{-L / 2, -W / 2, L / 2, W / 2};
  const TShadowCaster caster(std::vector<TShadeSolid>{Plate(L, W, h)});
  const struct {
    double Azimuth, Elevation;
  } cases[] = {{0, 60}, {90, 45}, {180, 30}, {270, 75}, {35, 50}, {200, 65}, {123, 20}, {0, 90}, {90, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "azimuth " << c.Azimuth << ", elevation " << c.Elevation);
    const double shift = h / std::tan(DegToRad(c.Elevation));
    const double dx = std::abs(shift * std::cos(DegToRad(c.Azimuth)));
    const double dz = std::abs(shift * std::sin(DegToRad(c.Azimuth)));
    const double expected = std::max(0.0, L - dx) * std::max(0.0, W - dz) / (L * W);
    const std::optional<double> share = caster.ShadedShare({c.Azimuth, c.Elevation}, area);
    ASSERT_TRUE(share.has_value());
    EXPECT_NEAR(*share, expected, 1e-5);
  }
}

TEST(ShadowCaster, NoShadeAtNight) {
  const TShadowCaster caster(std::vector<TShadeSolid>{Plate(5, 3, 2)});
  for (double elevation : {0.0, -0.001, -12.4, -90.0}) {
    EXPECT_FALSE(caster.ShadedShare({180, elevation}, {-2.5, -1.5, 2.5, 1.5}).has_value()) << elevation;
    EXPECT_TRUE(caster.Shadow({180, elevation}).empty()) << elevation;
  }
  // A sun just above the horizon still gives a figure: long shadows.
  EXPECT_TRUE(caster.ShadedShare({180, 0.001}, {-2.5, -1.5, 2.5, 1.5}).has_value());
}

TEST(ShadowCaster, TurnedSiteTurnsTheShadowAQuarterTurn) {
  // An off-centre roof: its shadow moves away from under it by a vector
  // that turns with the site, the shape and size staying the same.
  const TShadeSolid roof = Plate(4, 2.5, 2.5, 1.0, -0.5);
  const TShadowCaster caster(std::vector<TShadeSolid>{roof});
  const TPoint2D centre{1.0, -0.5};
  for (const TSunPosition sun : {TSunPosition{184.8, 58.7}, TSunPosition{100, 30}, TSunPosition{250, 15}}) {
    SCOPED_TRACE(sun.Azimuth);
    const auto straight = caster.Shadow(ModelSunDirection(sun, 0));
    const auto turned = caster.Shadow(ModelSunDirection(sun, 90));
    EXPECT_NEAR(ShadowArea(turned), ShadowArea(straight), 1e-6);
    const TPoint2D before = ShadowCentroid(straight) - centre;
    const TPoint2D after = ShadowCentroid(turned) - centre;
    // Seen from the model the sun moves a quarter turn back: (x, z)
    // becomes (z, -x).
    EXPECT_NEAR(after.x, before.y, 1e-6);
    EXPECT_NEAR(after.y, -before.x, 1e-6);
    EXPECT_GT(std::hypot(before.x, before.y), 0.5);
  }
}

TEST(ShadowCaster, HullAndSunFacingFacesCastAsEveryFaceDoes) {
  // A box is cast as the hull of its corners, an L-shaped beam by its faces
  // turned to the sun; both must cover what all their faces cover, cast
  // one by one or as an open shell.
  const TShadeSolid box = Prism({{0, 0}, {1, 0}, {1, 0.2}, {0, 0.2}}, 1.8, 2.1);
  const TShadeSolid beam = Prism({{-1, -1}, {0.5, -1}, {0.5, -0.8}, {-0.8, -0.8}, {-0.8, 0.6}, {-1, 0.6}}, 0.5, 2.4);
  const TGroundArea area{-3, -3, 3, 3};
  for (const TShadeSolid& solid : {box, beam}) {
    const TShadowCaster whole(std::vector<TShadeSolid>{solid});
    const TShadowCaster panes(LooseFaces(solid));
    const TShadowCaster shell(std::vector<TShadeSolid>{WithoutBottom(solid)});
    EXPECT_EQ(panes.Counts().Convex + panes.Counts().Open, solid.Faces.size());
    EXPECT_EQ(shell.Counts().Open, 1u);
    for (const TSunDirection sun : {TSunDirection{0, 40}, TSunDirection{77, 25}, TSunDirection{200, 60},
                                    TSunDirection{300, 10}, TSunDirection{45, 89}}) {
      SCOPED_TRACE(testing::Message() << "azimuth " << sun.Azimuth << ", elevation " << sun.Elevation);
      const double expected = *panes.ShadedShare(sun, area);
      EXPECT_NEAR(*whole.ShadedShare(sun, area), expected, 1e-7);
      EXPECT_NEAR(*shell.ShadedShare(sun, area), expected, 1e-7);
      EXPECT_NEAR(ShadowArea(whole.Shadow(sun)), ShadowArea(panes.Shadow(sun)), 1e-6);
    }
  }
  EXPECT_EQ(TShadowCaster(std::vector<TShadeSolid>{box}).Counts().Convex, 1u);
  EXPECT_EQ(TShadowCaster(std::vector<TShadeSolid>{beam}).Counts().Closed, 1u);
}

// A carport of plain solids big enough for the shortcuts: an arched roof of
// long panes (each cut into two triangles), slatted walls round it and a
// grid of small bars under it.
std::vector<TShadeSolid> LargeCarport() {
  std::vector<TShadeSolid> solids;
  const double L = 10, W = 6;
  for (int i = 0; i < 60; ++i) {
    const auto at = [&](int k) {
      const double z = -W / 2 + W * k / 60.0;
      return std::pair{z, 2.6 + 0.6 * std::cos(z / W * 3.0)};
    };
    const auto [z0, y0] = at(i);
    const auto [z1, y1] = at(i + 1);
    solids.push_back({{{{-L / 2, y0, z0}, {L / 2, y0, z0}, {L / 2, y1, z1}},
                       {{-L / 2, y0, z0}, {L / 2, y1, z1}, {-L / 2, y1, z1}}}});
  }
  const auto box = [](double x0, double y0, double z0, double x1, double y1, double z1) {
    return Prism({{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}}, y0, y1);
  };
  for (double x = -L / 2; x < L / 2; x += 0.17) {
    solids.push_back(box(x, 0.1, -W / 2 - 0.1, x + 0.14, 2.0, -W / 2 - 0.02));
    solids.push_back(box(x, 0.1, W / 2 + 0.02, x + 0.14, 2.0, W / 2 + 0.1));
  }
  for (double z = -W / 2; z < W / 2; z += 0.17) solids.push_back(box(L / 2 + 0.02, 0.1, z, L / 2 + 0.1, 2.0, z + 0.14));
  for (int i = 0; i < 13; ++i)
    for (int k = 0; k < 110; ++k) {
      const double x = -L / 2 + 0.3 + i * 0.75, z = -W / 2 + 0.2 + k * 0.05;
      solids.push_back(box(x, 2.0, z, x + 0.06, 2.08, z + 0.03));
    }
  return solids;
}

TEST(ShadowCaster, ShortcutsOfALargeCarportGiveThePlainUnion) {
  const std::vector<TShadeSolid> solids = LargeCarport();
  ASSERT_GT(solids.size(), 1500u);
  const TShadowCaster caster(solids);
  const TGroundArea area{-5, -3, 5, 3};
  for (const TSunDirection sun : {TSunDirection{0, 70}, TSunDirection{30, 50}, TSunDirection{95, 35},
                                  TSunDirection{180, 25}, TSunDirection{250, 15}, TSunDirection{300, 8},
                                  TSunDirection{45, 3}, TSunDirection{170, 60}}) {
    SCOPED_TRACE(testing::Message() << "azimuth " << sun.Azimuth << ", elevation " << sun.Elevation);
    const double plain = *caster.ShadedShare(sun, area, TCoverageCulling::Off);
    EXPECT_NEAR(*caster.ShadedShare(sun, area), plain, 1e-6);
    EXPECT_GT(plain, 0.05);
  }
}

}  // namespace
}  // namespace quintrel
