// Tests of cap triangulation: covered area, orientation about the requested
// normal, and texture coordinates at the vertices the tessellator adds.
#include "geometry/Tessellator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace quintrel {
namespace {

// Texture coordinates equal to x and y, so interpolation can be checked.
TCapContour Contour(const std::vector<TPoint2D>& corners, double z = 0) {
  // Each corner becomes a vertex at height z whose texture coordinate equals its (x, y). Any
  // vertex the tessellator adds therefore shows whether it interpolated the texture coordinates
  // correctly.
  TCapContour c;
  for (const TPoint2D& p : corners) c.push_back({{p.x, p.y, z}, p});
  return c;
}

TPoint3D AreaVector(const TCapTriangle& t) {
  // Half the cross product of two edges. Its length is the triangle's area, and its direction
  // follows the corner order by the right-hand rule.
  return Cross(t[1].Position - t[0].Position, t[2].Position - t[0].Position) * 0.5;
}

TEST(Tessellator, FillsOddRegionsCounterClockwiseAboutTheNormal) {
  struct Case {
    const char* name;
    std::vector<TCapContour> contours;
    TPoint3D normal;
    double area;
  };
  const std::vector<TPoint2D> square = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  const std::vector<TPoint2D> clockwise = {{0, 4}, {4, 4}, {4, 0}, {0, 0}};
  // Expected areas: the L is 4 - 1 = 3. The comb is a 5x1 base plus three 1x2 teeth, 5 + 6 = 11.
  // Each holed square is 16 - 4 = 12, whichever way the hole runs. The bow-tie is two unit-area
  // triangles that meet at the added crossing point (1, 1).
  const Case cases[] = {
      {"square about +z", {Contour(square)}, {0, 0, 1}, 16},
      {"square about -z", {Contour(square)}, {0, 0, -1}, 16},
      {"clockwise square about +z", {Contour(clockwise)}, {0, 0, 1}, 16},
      {"fitted normal", {Contour(square)}, {0, 0, 0}, 16},
      {"concave L", {Contour({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}})}, {0, 0, 1}, 3},
      {"comb with deep notches",
       {Contour({{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}})},
       {0, 0, 1},
       5 + 3 * 2},
      {"square with a hole", {Contour(square), Contour({{1, 1}, {3, 1}, {3, 3}, {1, 3}})}, {0, 0, 1}, 12},
      {"square with a reversed hole", {Contour(square), Contour({{1, 3}, {3, 3}, {3, 1}, {1, 1}})}, {0, 0, 1}, 12},
      {"crossing bow-tie", {Contour({{0, 0}, {2, 2}, {2, 0}, {0, 2}})}, {0, 0, 1}, 2},
  };
  for (const Case& c : cases) {
    std::vector<TCapTriangle> triangles = TessellateCap(c.contours, c.normal);
    double area = 0;
    for (const TCapTriangle& t : triangles) {
      TPoint3D a = AreaVector(t);
      // Absolute areas are summed, so overlapping or duplicated triangles would push the total
      // above the covered area.
      area += Length(a);
      // A zero normal asks the tessellator to fit one, so there is no direction to check
      // orientation against.
      if (Length(c.normal) > 0) {
        EXPECT_GT(Dot(a, c.normal), 0) << c.name;
      }
      // This checks every corner, including ones the tessellator created, such as the bow-tie's
      // crossing.
      for (const TCapVertex& v : t) {
        EXPECT_NEAR(v.TexCoord.x, v.Position.x, 1e-6) << c.name;
        EXPECT_NEAR(v.TexCoord.y, v.Position.y, 1e-6) << c.name;
      }
    }
    EXPECT_NEAR(area, c.area, 1e-9) << c.name;
  }
}

TEST(Tessellator, SkipsUnusableInput) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Expected empty output: a NaN coordinate, no contours at all, and a contour of only two
  // corners.
  EXPECT_TRUE(TessellateCap({Contour({{0, 0}, {1, 0}, {nan, 1}})}, {0, 0, 1}).empty());
  EXPECT_TRUE(TessellateCap({}, {0, 0, 1}).empty());
  EXPECT_TRUE(TessellateCap({Contour({{0, 0}, {1, 1}})}, {0, 0, 1}).empty());
}


// The indexed form names the same corners as the plain one (slivers aside,
// which it keeps), for a shape wherever it stands and whether or not it was
// seen before; crossing contours, whose triangles need new vertices, are
// left to the plain form.
TEST(Tessellator, IndexedTrianglesMatchThePlainOnes) {
  const std::vector<TPoint2D> square = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  const std::vector<TPoint2D> hole = {{1, 1}, {3, 1}, {3, 3}, {1, 3}};
  const std::vector<TPoint2D> comb = {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1},
                                      {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
  const struct {
    const char* name;
    std::vector<std::vector<TPoint2D>> outlines;
    double z;
  } cases[] = {
      {"square", {square}, 0},
      {"square with a hole", {square, hole}, 0},
      {"comb", {comb}, 0},
      {"comb far away", {comb}, 1234.5678},
  };
  // The cache is emptied so that the first pass triangulates each shape afresh and the second pass
  // can meet a shape it has already seen.
  ClearCapCache();
  for (const auto& c : cases) {
    std::vector<TCapContour> contours;
    std::vector<TCapVertex> corners;
    for (const std::vector<TPoint2D>& outline : c.outlines) {
      contours.push_back(Contour(outline, c.z));
      // All contours' corners are concatenated in contour order; the indices returned by the
      // indexed form refer to this combined list.
      corners.insert(corners.end(), contours.back().begin(), contours.back().end());
    }
    const std::vector<TCapTriangle> plain = TessellateCap(contours, {0, 0, 1});
    for (int pass = 0; pass < 2; ++pass) {
      std::vector<TCapIndexTriangle> indexed;
      ASSERT_TRUE(TessellateCapIndexed(contours, {0, 0, 1}, indexed)) << c.name;
      ASSERT_EQ(indexed.size(), plain.size()) << c.name;
      for (std::size_t t = 0; t < plain.size(); ++t)
        for (std::size_t k = 0; k < 3; ++k) {
          ASSERT_LT(indexed[t][k], corners.size()) << c.name;
          // Positions must match exactly, triangle by triangle and corner by corner, in the plain
          // form's order. This holds at any height z as well.
          EXPECT_EQ(corners[indexed[t][k]].Position, plain[t][k].Position) << c.name << " pass " << pass;
        }
    }
  }
  std::vector<TCapIndexTriangle> indexed;
  // The bow-tie needs a new vertex at its crossing, which no index can name. The indexed form then
  // returns false and leaves the output empty.
  EXPECT_FALSE(TessellateCapIndexed({Contour({{0, 0}, {2, 2}, {2, 0}, {0, 2}})}, {0, 0, 1}, indexed));
  EXPECT_TRUE(indexed.empty());
  EXPECT_FALSE(TessellateCapIndexed({}, {0, 0, 1}, indexed));
}

}  // namespace
}  // namespace quintrel
