// Tests of polygon plane frames, plane coordinates, placement and the screen
// hit test.
#include "geometry/Polygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace quintrel {
namespace {

constexpr double kEps = 1e-9;

// Appends the corners and closes the outline by repeating the first one.
void AddClosed(TBTLPolygon& p, const std::vector<TPoint3D>& corners) {
  for (const TPoint3D& c : corners) p.AddVertex(c.x, c.y, c.z, 0, 0);
  p.AddVertex(corners[0].x, corners[0].y, corners[0].z, 0, 0);
}

// A view in which world x and y are already pixels.
TViewProjector PixelView(double width = 800, double height = 600) {
  return {[](const TPoint3D& p) { return TPoint2D{p.x, p.y}; }, width, height};
}

void ExpectNear(const TPoint3D& actual, const TPoint3D& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, kEps) << what;
  EXPECT_NEAR(actual.y, expected.y, kEps) << what;
  EXPECT_NEAR(actual.z, expected.z, kEps) << what;
}

TEST(PolygonFrame, UnitSquaresAgainstTheReferenceAxis) {
  // Perpendicular to the z axis the reference axis lies along the normal, so
  // no vertex can be expressed in plane coordinates.
  TBTLPolygon flat("", "", 0, 0, 1);
  AddClosed(flat, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  flat.Project();
  EXPECT_EQ(flat.PlaneCoords.Count(), 0);
  EXPECT_EQ(flat.ExtentA, 2e10);
  EXPECT_EQ(flat.ExtentB, 2e10);
  EXPECT_EQ(flat.CentreA, 0);
  EXPECT_EQ(flat.CentreB, 0);

  TBTLPolygon wall("", "", 0, 0, 1);
  AddClosed(wall, {{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}});
  wall.Project();
  ASSERT_EQ(wall.PlaneCoords.Count(), 5);
  EXPECT_NEAR(wall.ExtentA, 1, kEps);
  EXPECT_NEAR(wall.ExtentB, 1, kEps);
  EXPECT_NEAR(wall.CentreA, 0.5, kEps);
  EXPECT_NEAR(wall.CentreB, 0.5, kEps);
  ExpectNear(wall.Frame.N, {1, 0, 0}, "normal");
  ExpectNear(wall.Frame.U, {0, 1, 0}, "in-plane axis");
  // The closing vertex stays out of the centroid.
  ExpectNear(wall.Frame.Origin, {0, 0.5, 0.5}, "origin");
  // a runs along z (the reference axis), b along U = y.
  const TPoint2D* third = wall.PlaneCoords.Get(2);
  EXPECT_NEAR(third->x, 1, kEps);
  EXPECT_NEAR(third->y, 1, kEps);
}

TEST(PolygonFrame, PlaneCoordinatesRebuildOutlinesAlongTheReferenceAxis) {
  // Walls and roof panes that contain the reference axis z: a and b are true
  // coordinates in their plane.
  const std::vector<std::vector<TPoint3D>> outlines = {
      {{1, 0, 0}, {1, 2, 0}, {1, 2, 3}, {1, 0, 3}},            // plane x = 1
      {{0, 2, 0}, {4, 2.5, 0}, {4, 2.5, 3}, {0, 2, 3}},        // a pane sloping along the length
      {{0, 2, 0}, {4, 2.5, 0}, {3, 2.375, 1.5}, {1, 2.125, 3}},  // irregular, same plane
  };
  for (const auto& corners : outlines) {
    TBTLPolygon p("", "", 0, 0, 1);
    AddClosed(p, corners);
    p.Project();
    ASSERT_EQ(p.PlaneCoords.Count(), p.Count());
    EXPECT_NEAR(Length(p.Frame.N), 1, kEps);
    EXPECT_NEAR(Dot(p.Frame.N, p.Frame.U), 0, kEps);
    for (int i = 0; i < p.Count(); ++i) {
      const TPoint2D& ab = *p.PlaneCoords.Get(i);
      ExpectNear(p.Vertex(0) + p.Frame.V * ab.x + p.Frame.U * ab.y, p.Vertex(i), "rebuilt vertex");
    }
  }

  // Tilted against the reference axis the coordinates are the offsets along
  // z and along U (here y), not distances in the plane.
  TBTLPolygon wall("", "", 0, 0, 1);
  AddClosed(wall, {{0, 0, 0}, {0, 1, 0}, {1, 1, 1}, {1, 0, 1}});
  wall.Project();
  ASSERT_EQ(wall.PlaneCoords.Count(), 5);
  EXPECT_NEAR(wall.PlaneCoords.Get(2)->x, 1, kEps);
  EXPECT_NEAR(wall.PlaneCoords.Get(2)->y, 1, kEps);
  EXPECT_NEAR(wall.ExtentA, 1, kEps);
}

TEST(PolygonFrame, TooFewCornersGiveNoNormal) {
  TBTLPolygon segment("", "", 0, 0, 1);
  AddClosed(segment, {{0, 0, 0}, {0, 1, 0}});  // two corners, three stored vertices
  segment.Project();
  EXPECT_EQ(segment.Frame.N, (TPoint3D{}));
  EXPECT_EQ(segment.Frame.U, (TPoint3D{}));

  // Two stored vertices leave the frame as it was.
  TBTLPolygon two("", "", 0, 0, 1);
  two.AddVertex(0, 0, 0, 0, 0);
  two.AddVertex(0, 1, 0, 0, 0);
  two.Frame.N = {0, 1, 0};
  two.Project();
  EXPECT_EQ(two.Frame.N, (TPoint3D{0, 1, 0}));
}

TEST(Polygon, AddVertexStoresTextureCoordinatesInOrder) {
  TBTLPolygon p("", "", 0, 0, 1);
  p.AddVertex(1, 2, 3, 1, 0);
  ASSERT_EQ(p.TexCoords.Count(), 1);
  EXPECT_EQ(p.TexCoords.Get(0)->x, 1);
  EXPECT_EQ(p.TexCoords.Get(0)->y, 0);
  EXPECT_EQ(p.Nodes.Get(0)->Owned, 1);
}

TEST(Polygon, CopyTakesOutlineAndFrameButNotLinkOrScreen) {
  TBTLPolygon source("board", "x", 0, 0, 1);
  source.Link = "https://example.invalid/";
  source.Key = "2";
  AddClosed(source, {{0, 0, 0}, {0, 1, 0}, {0, 1, 1}});
  source.TexCoords.Get(1)->y = 7;
  source.Project(PixelView());

  TBTLPolygon copy(source);
  EXPECT_EQ(copy.Name, "board");
  EXPECT_EQ(copy.Tag, "x");
  EXPECT_EQ(copy.Link, "");
  EXPECT_EQ(copy.Key, "");
  ASSERT_EQ(copy.Count(), source.Count());
  for (int i = 0; i < copy.Count(); ++i) {
    EXPECT_EQ(copy.Vertex(i), source.Vertex(i));
    EXPECT_EQ(copy.TexCoord(i), source.TexCoord(i));
    EXPECT_NE(copy.Nodes.Get(i), source.Nodes.Get(i));
    EXPECT_EQ(copy.Nodes.Get(i)->Owned, 1);
    EXPECT_EQ(copy.Nodes.Get(i)->Screen, (TPoint2D{}));
  }
  EXPECT_EQ(copy.Frame.N, source.Frame.N);
  EXPECT_EQ(copy.PlaneCoords.Count(), 0);
}

TEST(Polygon, PlaceInFrameMapsLocalAxesOntoTheReference) {
  // A vertical wall at 45 degrees: N = (1, 0, -1)/sqrt 2, U = y, V = z.
  TBTLPolygon reference("", "", 0, 0, 1);
  AddClosed(reference, {{0, 0, 0}, {0, 1, 0}, {1, 1, 1}, {1, 0, 1}});
  reference.Project();
  const double h = std::sqrt(0.5);
  ExpectNear(reference.Frame.N, {h, 0, -h}, "reference normal");

  TBTLPolygon p("", "", 0, 0, 1);
  p.AddVertex(1, 2, 3, 0, 0);
  p.AddVertex(0, 1, 0, 0, 0);
  p.PlaceInFrame({&reference, {10, 0, 0}, 2});
  ExpectNear(p.Vertex(0), {10 + h, 1, 3 - h}, "first vertex");
  ExpectNear(p.Vertex(1), {10, 0, 0}, "vertex at half the height");
  EXPECT_EQ(p.Frame.N, reference.Frame.N);
  EXPECT_EQ(p.Frame.Origin, reference.Frame.Origin);

  p.PlaceInFrame({nullptr, {5, 5, 5}, 0});
  ExpectNear(p.Vertex(1), {10, 0, 0}, "without a reference nothing moves");
}

struct HitCase {
  const char* name;
  std::vector<TPoint3D> vertices;  // as stored, closing vertex included where wanted
  double x, y;
  bool hit;
};

TEST(PolygonHitTest, Cases) {
  // On screen (y down) the generators' front faces run clockwise.
  const std::vector<TPoint3D> square = {{100, 100, 0}, {200, 100, 0}, {200, 200, 0}, {100, 200, 0}, {100, 100, 0}};
  const HitCase cases[] = {
      {"inside", square, 150, 150, true},
      {"outside", square, 250, 150, false},
      {"reversed winding", {{100, 100, 0}, {100, 200, 0}, {200, 200, 0}, {200, 100, 0}, {100, 100, 0}}, 150, 150,
       false},
      {"closed triangle", {{100, 100, 0}, {200, 100, 0}, {100, 200, 0}, {100, 100, 0}}, 120, 120, true},
      {"triangle not closed", {{100, 100, 0}, {200, 100, 0}, {100, 200, 0}}, 120, 120, false},
      {"vertex 200 px left of the view",
       {{-200, 100, 0}, {200, 100, 0}, {200, 200, 0}, {100, 200, 0}, {-200, 100, 0}}, 150, 150, true},
      {"vertex 201 px left of the view",
       {{-201, 100, 0}, {200, 100, 0}, {200, 200, 0}, {100, 200, 0}, {-201, 100, 0}}, 150, 150, false},
      {"vertex 201 px below the view",
       {{100, 100, 0}, {200, 100, 0}, {200, 801, 0}, {100, 200, 0}, {100, 100, 0}}, 150, 150, false},
  };
  for (const HitCase& c : cases) {
    TBTLPolygon p("", "x", 0, 0, 1);
    for (const TPoint3D& v : c.vertices) p.AddVertex(v.x, v.y, v.z, 0, 0);
    p.Project(PixelView());
    EXPECT_EQ(p.HitTest(c.x, c.y), c.hit) << c.name;
  }
}

TEST(PolygonHitTest, PointOnASharedEdgeHitsExactlyOneOutline) {
  auto square = [](double x0, double y0) {
    auto p = std::make_unique<TBTLPolygon>("", "x", 0, 0, 1);
    AddClosed(*p, {{x0, y0, 0}, {x0 + 100, y0, 0}, {x0 + 100, y0 + 100, 0}, {x0, y0 + 100, 0}});
    p->Project(PixelView());
    return p;
  };
  auto upper = square(100, 100);
  auto lower = square(100, 200);
  auto right = square(200, 100);
  // On the horizontal edge shared by the upper and the lower square.
  EXPECT_EQ(upper->HitTest(150, 200) + lower->HitTest(150, 200), 1);
  // On the vertical edge shared by the upper and the right square.
  EXPECT_EQ(upper->HitTest(200, 150) + right->HitTest(200, 150), 1);
}

TEST(PolygonHitTest, NeedsAProjection) {
  TBTLPolygon p("", "x", 0, 0, 1);
  AddClosed(p, {{100, 100, 0}, {200, 100, 0}, {200, 200, 0}, {100, 200, 0}});
  p.Project();  // plane only, no view
  EXPECT_FALSE(p.HitTest(150, 150));

  // A projector that cannot place a point (behind the camera) reports NaN.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  p.Project(TViewProjector{[nan](const TPoint3D& v) { return v.x > 150 ? TPoint2D{nan, nan} : TPoint2D{v.x, v.y}; },
                           800, 600});
  EXPECT_FALSE(p.HitTest(150, 150));
  p.Project(PixelView());
  EXPECT_TRUE(p.HitTest(150, 150));
}

}  // namespace
}  // namespace quintrel
