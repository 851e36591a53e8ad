// Tests of the geometry containers (draw order, appending, clearing), the
// element base, picking and downpipe tubes.
#include "geometry/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tests/geometry/MeshChecks.h"

namespace quintrel {
namespace {

using testing::FaceArea;
using testing::WindingNormal;

// The fifth vertex repeats the first, closing the outline.
TBTLPolygon* Square(const std::string& name, const std::string& tag, double x0, double y0, double size) {
  auto* p = new TBTLPolygon(name, tag, 0, 0, 1);
  const double c[][2] = {{x0, y0}, {x0 + size, y0}, {x0 + size, y0 + size}, {x0, y0 + size}, {x0, y0}};
  for (const auto& v : c) p->AddVertex(v[0], v[1], 0, 0, 0);
  return p;
}

// Each call adds one profile object and one loft element, which the object and element counts in
// later tests rely on.
TBTLLoft3D* Solid(TBTLGeometry& g, const std::string& name, SceneTexture texture) {
  TBTLPolygon* profile = g.AddObject(Square("", "", 0, 0, 1));
  TBTLLoft3D* solid = g.AddElement(new TBTLLoft3D(name, profile, -0.1));
  solid->Texture = texture;
  return solid;
}

std::vector<std::string> Names(const std::vector<TBTLElement3D*>& elements) {
  std::vector<std::string> names;
  for (const TBTLElement3D* e : elements) names.push_back(e->Name);
  return names;
}

// Drops z, so polygon coordinates are read as pixels of an 800 by 600 view.
TViewProjector PixelView() { return {[](const TPoint3D& p) { return TPoint2D{p.x, p.y}; }, 800, 600}; }

// Pass 1 holds opaque solids and pass 2 glass and polycarbonate ones, each in insertion order. The
// draw order is pass 1 followed by pass 2.
TEST(Geometry, TranslucentSolidsComeLast) {
  using V = std::vector<std::string>;
  const SceneTexture wood = SceneTexture::Wood, glass = SceneTexture::Glass, poly = SceneTexture::Polycarbon;
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, SceneTexture>> solids;
    V pass1, pass2;
  } cases[] = {
      {"nothing translucent", {{"a", wood}, {"b", SceneTexture::None}}, {"a", "b"}, {}},
      {"only glass", {{"a", glass}, {"b", glass}}, {}, {"a", "b"}},
      {"mixed keeps list order", {{"pane", poly}, {"post", wood}, {"glass", glass}, {"beam", wood}},
       {"post", "beam"}, {"pane", "glass"}},
  };
  for (const Case& c : cases) {
    TBTLGeometry g;
    for (const auto& [name, texture] : c.solids) Solid(g, name, texture);
    EXPECT_EQ(Names(g.ElementsInPass(1)), c.pass1) << c.name;
    EXPECT_EQ(Names(g.ElementsInPass(2)), c.pass2) << c.name;
    V all = c.pass1;
    all.insert(all.end(), c.pass2.begin(), c.pass2.end());
    EXPECT_EQ(Names(g.ElementsInDrawOrder()), all) << c.name;
  }

  // Only solids are sorted out by texture; a glass-textured pipe stays opaque.
  TBTLGeometry g;
  auto* pipe = g.AddElement(new TBTLGuttering);
  pipe->Texture = SceneTexture::Glass;
  EXPECT_EQ(g.ElementsInPass(1).size(), 1u);
}

// Null comes back unchanged and is not stored, leaving only the one solid's entries.
TEST(Geometry, AppendingNullChangesNothing) {
  TBTLGeometry g;
  Solid(g, "a", SceneTexture::Wood);
  EXPECT_EQ(g.AddElement(nullptr), nullptr);
  EXPECT_EQ(g.AddObject(nullptr), nullptr);
  EXPECT_EQ(g.Elements.Count(), 1);
  EXPECT_EQ(g.Objects.Count(), 1);
}

// Adding 25 elements grew the capacity to 30. Clear empties both lists and shrinks them back to 10
// but keeps the tags.
TEST(Geometry, ClearKeepsTagsAndStartsSmall) {
  TBTLGeometry g;
  auto* tag = new TBTLTag;
  tag->Name = "group";
  tag->Items.Add(new std::string("item"));
  g.Tags.Add(tag);
  for (int i = 0; i < 25; ++i) Solid(g, "s", SceneTexture::Wood);
  EXPECT_EQ(g.Elements.Capacity(), 30);

  g.Clear();
  EXPECT_EQ(g.Elements.Count(), 0);
  EXPECT_EQ(g.Objects.Count(), 0);
  EXPECT_EQ(g.Elements.Capacity(), 10);
  EXPECT_EQ(g.Objects.Capacity(), 10);
  ASSERT_EQ(g.Tags.Count(), 1);
  EXPECT_EQ(g.Tags.Get(0)->Name, "group");
}

// An object that claims every point but is not a polygon.
class EverywhereObject : public TBTLObject3D {
 public:
  EverywhereObject() : TBTLObject3D("", "x") {}
  bool HitTest(double, double) const override { return true; }
};

// The first tagged polygon holding the point wins. At (150, 150) both tagged squares contain it,
// and first, added earlier, is returned. At (210, 210) only second does, since first ends at 200.
// The everywhere object is never returned, though it was added first and claims every point.
TEST(Geometry, PickTakesTheFirstMatchingPolygon) {
  TBTLGeometry g;
  EXPECT_EQ(PickObject(g, "x", 150, 150), nullptr);

  g.AddObject(new EverywhereObject);
  TBTLPolygon* untagged = g.AddObject(Square("untagged", "", 100, 100, 100));
  TBTLPolygon* first = g.AddObject(Square("first", "x", 100, 100, 100));
  TBTLPolygon* second = g.AddObject(Square("second", "x", 120, 120, 100));
  g.AddObject(Square("far left", "x", -300, 400, 400));
  g.ProjectObjects(PixelView());

  EXPECT_EQ(PickObject(g, "x", 150, 150), first);
  EXPECT_EQ(PickObject(g, "x", 210, 210), second);
  EXPECT_EQ(PickObject(g, "", 150, 150), untagged);
  // Inside the visible part of an outline reaching 300 px left of the view.
  EXPECT_EQ(PickObject(g, "x", 50, 500), nullptr);
  // This point lies outside every square.
  EXPECT_EQ(PickObject(g, "x", 500, 50), nullptr);
}

// Only four-cornered faces become mesh faces, with corners kept in order. Of a triangle, a square
// and a pentagon, only the square is drawn, untextured and untransformed.
TEST(Element3D, BaseDrawsOnlyFourCorneredFaces) {
  TBTLElement3D e;
  e.Faces.Add(new TBTLFace3D({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
  e.Faces.Add(new TBTLFace3D({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}));
  e.Faces.Add(new TBTLFace3D({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {1, 2, 0}, {0, 1, 0}}));
  TElementDrawing d = e.BuildDrawing(false);
  ASSERT_EQ(d.Mesh.Faces.size(), 1u);
  EXPECT_EQ(d.Mesh.Faces[0].Count, 4);
  EXPECT_EQ(d.Mesh.Faces[0].Corners[2].Position, (TPoint3D{1, 1, 0}));
  EXPECT_EQ(d.Material.Texture, SceneTexture::None);
  EXPECT_FALSE(d.Transformed);
}

// Fewer than two path points give no tube. Otherwise each segment becomes eight quads, so five
// points (four segments) give 32.
TEST(Guttering, TubeAlongThePath) {
  struct Case {
    const char* name;
    std::vector<TPoint3D> path;
    int quads;
  } cases[] = {
      {"no corners", {}, 0},
      {"one corner", {{0, 0.1, 0}}, 0},
      {"straight pipe", {{0, 0.1, 0}, {0, 2.0, 0}}, 8},
      {"downpipe with bend", {{0, 0.1, 1.6}, {0, 1.7, 1.6}, {0, 1.95, 1.68}, {0, 2.13, 1.68}, {0, 2.21, 1.68}}, 32},
  };
  for (const Case& c : cases) {
    TBTLGuttering pipe;
    pipe.Radius = kDownpipeRadius;
    for (const TPoint3D& p : c.path) pipe.AddPathPoint(p.x, p.y, p.z);
    TMesh mesh = pipe.BuildDrawing(false).Mesh;
    EXPECT_EQ(static_cast<int>(mesh.Faces.size()), c.quads) << c.name;
    EXPECT_EQ(mesh.CountFaces(TMeshPart::Tube), c.quads) << c.name;
  }

  // A rising pipe: an octagon prism with outward faces and horizontal normals.
  TBTLGuttering pipe;
  pipe.Radius = 0.04;
  pipe.AddPathPoint(1, 0.1, 2);
  pipe.AddPathPoint(1, 2.1, 2);
  TMesh mesh = pipe.BuildDrawing(false).Mesh;
  double area = 0;
  for (const TMeshFace& face : mesh.Faces) {
    area += FaceArea(face);
    const TPoint3D n = face.Corners[0].Normal;
    EXPECT_NEAR(Length(n), 1, 1e-12);
    EXPECT_EQ(n.y, 0);
    EXPECT_GT(Dot(WindingNormal(face), n), 0);
    // Each face centre lies outward from the axis midpoint (1, 1.1, 2) along its normal.
    EXPECT_GT(Dot(testing::FaceCentre(face) - TPoint3D{1, 1.1, 2}, n), 0);
    // Every quad carries these texture coordinates in corner order.
    const TPoint2D tex[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(face.Corners[static_cast<std::size_t>(i)].TexCoord, tex[i]);
  }
  // Each octagon side is 2r sin(π/8) wide and the pipe is 2.0 long: 8 × 2 × 0.04 × 0.3827 × 2.0 ≈
  // 0.4898.
  EXPECT_NEAR(area, 8 * 2 * 0.04 * std::sin(std::numbers::pi / 8) * 2.0, 1e-12);
}

// A white opaque slot gives channel values of 1. The shadow drawing stays visible but is black
// with alpha 0.2.
TEST(Guttering, ColouredLikeASolid) {
  TFixedColorSlot slot({255, 255, 255, 255});
  TBTLGuttering pipe;
  pipe.ColorRef = &slot;
  TElementDrawing normal = pipe.BuildDrawing(false);
  EXPECT_EQ(normal.Material.R, 1);
  EXPECT_EQ(normal.Material.A, 1);
  TElementDrawing shadow = pipe.BuildDrawing(true);
  EXPECT_TRUE(shadow.Visible);
  EXPECT_EQ(shadow.Material.R, 0);
  EXPECT_NEAR(shadow.Material.A, 0.2, 1e-12);
}

}  // namespace
}  // namespace quintrel
