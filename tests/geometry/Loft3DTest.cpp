// Tests of extruded solids through their meshes: face structure, enclosed
// volume, outward normals, materials and the rotation about the first corner.
#include "geometry/Loft3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "tests/geometry/MeshChecks.h"

namespace quintrel {
namespace {

using testing::FaceCentre;
using testing::PartArea;
using testing::SignedVolume;
using testing::WindingNormal;

constexpr double kEps = 1e-9;

// The box profile the structure generator uses: a rectangle in the plane
// x = x0 with normal -x, `d` high and 2e wide, texture (t, s) at the top.
TBTLPolygon BoxProfile(double x0, double y0, double z0, double d, double e, double t = 1, double s = 1) {
  TBTLPolygon p("", "", 0, 0, 1);
  p.AddVertex(x0, y0, z0 + e, 0, 0);
  p.AddVertex(x0, y0 + d, z0 + e, t, 0);
  p.AddVertex(x0, y0 + d, z0 - e, t, s);
  p.AddVertex(x0, y0, z0 - e, 0, s);
  p.AddVertex(x0, y0, z0 + e, 0, 0);
  return p;
}

TBTLPolygon FlatProfile(const std::vector<TPoint2D>& corners) {
  TBTLPolygon p("", "", 0, 0, 1);
  for (const TPoint2D& c : corners) p.AddVertex(c.x, c.y, 0, c.x, c.y);
  p.AddVertex(corners[0].x, corners[0].y, 0, corners[0].x, corners[0].y);
  return p;
}

TMesh MeshOf(const TBTLLoft3D& solid) {
  TMesh mesh;
  solid.BuildMesh(mesh);
  return mesh;
}

// Every face's stored normals agree with the side its winding shows.
void ExpectWindingMatchesNormals(const TMesh& mesh, const char* what) {
  for (const TMeshFace& face : mesh.Faces) {
    TPoint3D w = WindingNormal(face);
    for (int i = 0; i < face.Count; ++i)
      EXPECT_GT(Dot(w, face.Corners[static_cast<std::size_t>(i)].Normal), 0) << what;
  }
}

TEST(Loft3D, BoxHasTwoCapsAndFourSides) {
  TBTLPolygon profile = BoxProfile(0, 0, 0, 1, 0.5);
  TBTLLoft3D box("", profile, 0.1);
  TMesh mesh = MeshOf(box);
  EXPECT_EQ(mesh.CountFaces(TMeshPart::NearCap), 2);
  EXPECT_EQ(mesh.CountFaces(TMeshPart::FarCap), 2);
  EXPECT_EQ(mesh.CountFaces(TMeshPart::Side), 4);
  EXPECT_EQ(mesh.Faces.size(), 8u);
  EXPECT_NEAR(PartArea(mesh, TMeshPart::NearCap), 1, kEps);
  EXPECT_NEAR(PartArea(mesh, TMeshPart::FarCap), 1, kEps);

  box.Closed = 0;
  mesh = MeshOf(box);
  EXPECT_EQ(mesh.CountFaces(TMeshPart::NearCap), 2);
  EXPECT_EQ(mesh.Faces.size(), 2u);
}

TEST(Loft3D, ClosedSolidsEncloseTheirVolumeWithOutwardFaces) {
  struct Case {
    const char* name;
    TBTLPolygon profile;
    double depth;
    double volume;
  };
  // The generators' convention: a negative depth with their winding.
  Case cases[] = {
      {"post 0.12 x 0.12 x 2.2", BoxProfile(1.06, 0, 0, 2.2, 0.06), -0.12, 0.12 * 0.12 * 2.2},
      {"concave L in z = 0", FlatProfile({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}), -0.5, 1.5},
      {"sloping pane", FlatProfile({{0, 0}, {3, 0}, {3, 1}, {0, 1}}), -0.03, 0.09},
  };
  cases[2].profile.Nodes.Get(2)->Position.z = 0.5;  // tilt the far edge out of z = 0
  cases[2].profile.Nodes.Get(3)->Position.z = 0.5;
  cases[2].volume = 3 * std::hypot(1.0, 0.5) * 0.03;

  for (Case& c : cases) {
    TBTLLoft3D solid("", c.profile, c.depth);
    TMesh mesh = MeshOf(solid);
    EXPECT_NEAR(SignedVolume(mesh), c.volume, 1e-9) << c.name;
    ExpectWindingMatchesNormals(mesh, c.name);
    EXPECT_NEAR(PartArea(mesh, TMeshPart::NearCap), PartArea(mesh, TMeshPart::FarCap), 1e-9) << c.name;
  }
}

TEST(Loft3D, ProfileInZPlaneDrawsDespiteUnsolvedPlaneCoordinates) {
  TBTLLoft3D solid("", FlatProfile({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}), -0.5);
  EXPECT_EQ(solid.Profile.PlaneCoords.Count(), 0);
  TMesh mesh = MeshOf(solid);
  EXPECT_NEAR(PartArea(mesh, TMeshPart::NearCap), 3, kEps);
  EXPECT_EQ(mesh.CountFaces(TMeshPart::Side), 6);
  EXPECT_NEAR(PartArea(mesh, TMeshPart::Side), 8 * 0.5, kEps);
  for (const TMeshFace& face : mesh.Faces) {
    if (face.Part != TMeshPart::NearCap) continue;
    for (int i = 0; i < 3; ++i) {
      const TMeshVertex& v = face.Corners[static_cast<std::size_t>(i)];
      EXPECT_EQ(v.Normal, (TPoint3D{0, 0, -1}));
      // The caps carry their corners' texture coordinates (here = x, y).
      EXPECT_EQ(v.TexCoord, (TPoint2D{v.Position.x, v.Position.y}));
    }
  }
}

TEST(Loft3D, CapsAndSidesFollowTheDrawingContract) {
  TBTLLoft3D box("", BoxProfile(2, 0, 0, 1, 0.5), -0.3);
  box.RepeatS = 2;
  box.RepeatT = 3;
  TMesh mesh = MeshOf(box);
  const TPoint3D n = box.Profile.Frame.N;  // -x
  const TPoint3D shift = n * 0.3;          // P - d N

  for (const TMeshFace& face : mesh.Faces) {
    for (int i = 0; i < face.Count; ++i) {
      const TMeshVertex& v = face.Corners[static_cast<std::size_t>(i)];
      if (face.Part == TMeshPart::NearCap) {
        EXPECT_EQ(v.Normal, -n);
        EXPECT_NEAR(v.Position.x, 2, kEps);
      } else if (face.Part == TMeshPart::FarCap) {
        EXPECT_EQ(v.Normal, n);
        EXPECT_NEAR(v.Position.x, 1.7, kEps);
      }
    }
  }

  // The first side runs from corner 1 back to corner 0.
  const TMeshFace* side = nullptr;
  for (const TMeshFace& face : mesh.Faces)
    if (face.Part == TMeshPart::Side) {
      side = &face;
      break;
    }
  ASSERT_NE(side, nullptr);
  const TPoint3D p0 = box.Profile.Vertex(0), p1 = box.Profile.Vertex(1);
  const TPoint3D corners[] = {p1, p1 + shift, p0 + shift, p0};
  const TPoint2D tex[] = {{0, 0}, {2, 0}, {2, 3}, {0, 3}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(side->Corners[static_cast<std::size_t>(i)].Position, corners[i]) << i;
    EXPECT_EQ(side->Corners[static_cast<std::size_t>(i)].TexCoord, tex[i]) << i;
    // The wall at z = +0.5 faces +z.
    EXPECT_LT(Length(side->Corners[static_cast<std::size_t>(i)].Normal - TPoint3D{0, 0, 1}), kEps) << i;
  }
}

TEST(Loft3D, HolesCutCapsAndGetWallsFacingIntoThem) {
  const std::vector<TPoint2D> holeCorners = {{1, 1}, {3, 1}, {3, 3}, {1, 3}};
  for (bool reversed : {false, true}) {
    TBTLLoft3D plate("", FlatProfile({{0, 0}, {4, 0}, {4, 4}, {0, 4}}), -1);
    auto* hole = new TBTLLoftHole;
    for (int i = 0; i < 4; ++i) {
      const TPoint2D& c = holeCorners[static_cast<std::size_t>(reversed ? 3 - i : i)];
      hole->AddPoint({c.x, c.y, 0}, c);
    }
    plate.Holes.Add(hole);
    TMesh mesh = MeshOf(plate);
    // Either direction of the inner outline cuts the same hole.
    EXPECT_NEAR(PartArea(mesh, TMeshPart::NearCap), 12, kEps) << reversed;
    EXPECT_NEAR(PartArea(mesh, TMeshPart::FarCap), 12, kEps) << reversed;
    EXPECT_EQ(mesh.CountFaces(TMeshPart::HoleWall), 4) << reversed;
    ExpectWindingMatchesNormals(mesh, reversed ? "reversed hole" : "hole");
    if (reversed) continue;
    // Wound like the outline, the walls face into the hole and the whole
    // surface encloses the plate without the hole.
    EXPECT_NEAR(SignedVolume(mesh), 12, kEps);
    for (const TMeshFace& face : mesh.Faces) {
      if (face.Part != TMeshPart::HoleWall) continue;
      TPoint3D towardsAxis = TPoint3D{2, 2, 0.5} - FaceCentre(face);
      EXPECT_GT(Dot(face.Corners[0].Normal, towardsAxis), 0);
    }
  }
}

TEST(Loft3D, Materials) {
  struct Case {
    const char* name;
    bool hasSlot;
    TRgba color;
    SceneTexture texture, alt;
    bool alphaFromColor;
    bool shadow;
    SceneTexture expectTexture;
    double r, g, b, a;
  };
  const SceneTexture none = SceneTexture::None, wood = SceneTexture::Wood;
  const Case cases[] = {
      {"no slot: white", false, {}, wood, none, false, false, wood, 1, 1, 1, 0.5},
      {"colour", true, {255, 51, 0, 255}, wood, none, false, false, wood, 1, 0.2, 0, 0.5},
      {"black with alternative texture", true, {0, 0, 0, 255}, none, wood, false, false, wood, 1, 1, 1, 0.5},
      {"black without alternative", true, {0, 0, 0, 255}, wood, none, false, false, wood, 0, 0, 0, 0.5},
      {"opacity from colour", true, {10, 10, 10, 128}, none, none, true, false, none, 10 / 255., 10 / 255.,
       10 / 255., 128 / 255.},
      {"shadow of a post", true, {200, 100, 50, 255}, wood, none, false, true, wood, 0, 0, 0, 0.2},
      {"shadow of glass", true, {200, 100, 50, 255}, SceneTexture::Glass, none, false, true, SceneTexture::Glass, 0,
       0, 0, 0.1},
      {"shadow of polycarbonate", false, {}, SceneTexture::Polycarbon, none, false, true, SceneTexture::Polycarbon,
       0, 0, 0, 0.1},
  };
  for (const Case& c : cases) {
    TFixedColorSlot slot(c.color);
    TBTLLoft3D solid("", BoxProfile(0, 0, 0, 1, 1), -1);
    solid.Texture = c.texture;
    solid.AltTexture = c.alt;
    solid.Alpha = 0.5;
    solid.AlphaFromColor = c.alphaFromColor;
    solid.ColorRef = c.hasSlot ? &slot : nullptr;
    TElementDrawing d = solid.BuildDrawing(c.shadow);
    ASSERT_TRUE(d.Visible) << c.name;
    EXPECT_EQ(d.Material.Texture, c.expectTexture) << c.name;
    EXPECT_NEAR(d.Material.R, c.r, kEps) << c.name;
    EXPECT_NEAR(d.Material.G, c.g, kEps) << c.name;
    EXPECT_NEAR(d.Material.B, c.b, kEps) << c.name;
    EXPECT_NEAR(d.Material.A, c.a, kEps) << c.name;
  }

  // The opacity taken from a colour stays with the solid.
  TFixedColorSlot tint({0, 0, 255, 128});
  TBTLLoft3D pane("", BoxProfile(0, 0, 0, 1, 1), -0.03);
  pane.AlphaFromColor = 1;
  pane.ColorRef = &tint;
  pane.BuildDrawing(false);
  tint.Reset();
  EXPECT_NEAR(pane.BuildDrawing(false).Material.A, 128 / 255., kEps);
  EXPECT_NEAR(pane.Alpha, 128 / 255., kEps);
}

TEST(Loft3D, OnlyProfilesNamedXCastNoShadow) {
  TBTLPolygon board = BoxProfile(0, 2, 0, 7, 9.5);
  board.Name = "x";
  TBTLLoft3D billboard("", board, -0.1);
  EXPECT_FALSE(billboard.BuildDrawing(true).Visible);
  EXPECT_TRUE(billboard.BuildDrawing(false).Visible);

  TBTLLoft3D named("x", BoxProfile(0, 0, 0, 1, 1), -0.1);
  EXPECT_TRUE(named.BuildDrawing(true).Visible);
}

TEST(Loft3D, TurnsAboutTheVerticalThroughItsFirstCorner) {
  struct Case {
    const char* name;
    TPoint3D offset;
    TPoint3D firstCorner, oppositeCorner;  // corners 0 and 3 after the turn
  };
  // Profile in the plane x = 2; corner 0 at (2, 0, 0.5), corner 3 at (2, 0, -0.5).
  // Turned 90 degrees about +y, a step along z becomes a step along x, and an
  // offset along x (applied in the turned frame) becomes one along -z.
  const Case cases[] = {
      {"plain turn", {0, 0, 0}, {2, 0, 0.5}, {1, 0, 0.5}},
      {"turn with offset", {1, 0, 0}, {2, 0, -0.5}, {1, 0, -0.5}},
  };
  for (const Case& c : cases) {
    TBTLLoft3D brace("", BoxProfile(2, 0, 0, 1, 0.5), -0.1);
    brace.Transformed = 1;
    brace.Angle = 90;
    brace.Axis = {0, 1, 0};
    brace.Offset = c.offset;
    TElementDrawing d = brace.BuildDrawing(false);
    ASSERT_TRUE(d.Transformed) << c.name;
    auto near = [&](const TPoint3D& a, const TPoint3D& b) { return Length(a - b) < 1e-12; };
    EXPECT_TRUE(near(d.Transform.TransformPoint(brace.Profile.Vertex(0)), c.firstCorner)) << c.name;
    EXPECT_TRUE(near(d.Transform.TransformPoint(brace.Profile.Vertex(3)), c.oppositeCorner)) << c.name;

    // The whole near cap now lies across z, facing -z, and the turn keeps
    // the enclosed volume.
    TMesh placed = TransformMesh(d.Mesh, d.Transform);
    for (const TMeshFace& face : placed.Faces) {
      if (face.Part != TMeshPart::NearCap) continue;
      for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(face.Corners[static_cast<std::size_t>(i)].Position.z, c.firstCorner.z, 1e-12) << c.name;
        EXPECT_TRUE(near(face.Corners[static_cast<std::size_t>(i)].Normal, {0, 0, -1})) << c.name;
      }
    }
    EXPECT_NEAR(SignedVolume(placed), 0.1, 1e-12) << c.name;
  }

  TBTLLoft3D still("", BoxProfile(2, 0, 0, 1, 0.5), -0.1);
  still.Angle = 90;
  still.Axis = {0, 1, 0};
  EXPECT_FALSE(still.BuildDrawing(false).Transformed);
}

TEST(Loft3D, KeepsItsOwnProjectedCopyOfTheProfile) {
  TBTLPolygon profile = BoxProfile(0, 0, 0, 1, 1);  // never projected: zero frame
  TBTLLoft3D solid("CL", &profile, -1);
  EXPECT_EQ(solid.Frame.N, (TPoint3D{}));
  EXPECT_EQ(solid.Profile.Frame.N, (TPoint3D{-1, 0, 0}));
  EXPECT_EQ(profile.Frame.N, (TPoint3D{}));
  EXPECT_NE(solid.Profile.Nodes.Get(0), profile.Nodes.Get(0));

  TBTLLoft3D empty("", static_cast<const TBTLPolygon*>(nullptr), -1);
  EXPECT_TRUE(MeshOf(empty).Faces.empty());
}

// The outline corners reversed (the closing repeat stays last).
TBTLPolygon Reversed(const TBTLPolygon& profile) {
  TBTLPolygon p("", "", 0, 0, 1);
  const int n = profile.Count() - 1;
  for (int k = n - 1; k >= 0; --k) {
    const TPoint3D v = profile.Vertex(k);
    const TPoint2D t = profile.TexCoord(k);
    p.AddVertex(v.x, v.y, v.z, t.x, t.y);
  }
  const TPoint3D first = profile.Vertex(n - 1);
  p.AddVertex(first.x, first.y, first.z, 0, 0);
  return p;
}

TEST(Loft3D, ClosedSurfacesSayWhichPartsAreWoundInward) {
  // Either way round and extruded either way, a box's faces turned as
  // WindsOutward says all face away from its centre.
  const struct {
    const char* name;
    bool reversed;
    double depth;
  } cases[] = {
      {"as drawn, extruded to +x", false, -0.5},
      {"as drawn, extruded to -x", false, 0.5},
      {"reversed, extruded to +x", true, -0.5},
      {"reversed, extruded to -x", true, 0.5},
  };
  for (const auto& c : cases) {
    const TBTLPolygon drawn = BoxProfile(0, 0, 0, 1, 0.5);
    TBTLLoft3D box("", c.reversed ? Reversed(drawn) : drawn, c.depth);
    ASSERT_TRUE(box.ClosedSurface()) << c.name;
    TMesh mesh = MeshOf(box);
    TPoint3D centre;
    for (const TMeshFace& face : mesh.Faces) centre = centre + FaceCentre(face);
    centre = centre * (1.0 / static_cast<double>(mesh.Faces.size()));
    for (const TMeshFace& face : mesh.Faces) {
      const double side = Dot(WindingNormal(face), FaceCentre(face) - centre);
      EXPECT_GT(box.WindsOutward(face.Part) ? side : -side, 0) << c.name << ", part " << static_cast<int>(face.Part);
    }
  }

  // A pane (near cap only), a solid with a hole and a flat one are open.
  TBTLLoft3D pane("", BoxProfile(0, 0, 0, 1, 0.5), 0.5);
  pane.Closed = 0;
  TBTLLoft3D flat("", BoxProfile(0, 0, 0, 1, 0.5), 0);
  TBTLLoft3D holed("", BoxProfile(0, 0, 0, 1, 0.5), 0.5);
  holed.Holes.Add(new TBTLLoftHole);
  EXPECT_FALSE(pane.ClosedSurface());
  EXPECT_FALSE(flat.ClosedSurface());
  EXPECT_FALSE(holed.ClosedSurface());
}

TEST(Loft3D, MeshKeyFollowsEveryInputOfTheFaces) {
  const TBTLPolygon profile = BoxProfile(0, 0, 0, 1, 0.5);
  TBTLLoft3D reference("", profile, 0.5);
  TBTLLoft3D same("other name", profile, 0.5);
  same.Alpha = 0.3;  // the material is not part of the faces
  EXPECT_EQ(reference.MeshKey(), same.MeshKey());

  const struct {
    const char* name;
    void (*change)(TBTLLoft3D&);
  } changes[] = {
      {"depth", [](TBTLLoft3D& s) { s.Depth = 0.6; }},
      {"texture repeat", [](TBTLLoft3D& s) { s.RepeatS = 2; }},
      {"open", [](TBTLLoft3D& s) { s.Closed = 0; }},
      {"turned",
       [](TBTLLoft3D& s) {
         s.Transformed = 1;
         s.Angle = 90;
         s.Axis = {0, 1, 0};
       }},
      {"hole", [](TBTLLoft3D& s) { s.Holes.Add(new TBTLLoftHole); }},
      {"corner moved", [](TBTLLoft3D& s) { s.Profile.Nodes.Get(1)->Position.y = 2; }},
  };
  for (const auto& c : changes) {
    TBTLLoft3D changed("", profile, 0.5);
    c.change(changed);
    EXPECT_NE(changed.MeshKey(), reference.MeshKey()) << c.name;
  }
}

// Solids of one shape share their faces' making for drawing: a copy
// standing elsewhere finds the first one's faces, which moved to where it
// stands are the faces it builds on its own, with the same texture
// coordinates and normals.
TEST(Loft3D, CopiesOfAShapeGetTheFacesTheyWouldGetAlone) {
  const std::vector<TPoint2D> notched = {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  // The texture goes with the solid, as on a row of equal battens.
  auto moved = [&](double dx, double dy) {
    TBTLPolygon p("", "", 0, 0, 1);
    for (const TPoint2D& c : notched) p.AddVertex(c.x + dx, c.y + dy, 0, c.x, c.y);
    p.AddVertex(notched[0].x + dx, notched[0].y + dy, 0, notched[0].x, notched[0].y);
    return p;
  };
  ClearShapeCache();
  const TBTLLoft3D first("", moved(0.25, 0.5), -0.4);
  const TBTLLoft3D copy("", moved(17.25, -4.5), -0.4);
  TPoint3D origin, copyOrigin;
  const std::shared_ptr<const TShapeMesh> shape = first.SharedShape(origin);
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(copy.SharedShape(copyOrigin), shape);
  EXPECT_EQ(copyOrigin, (TPoint3D{17.25, -4.5, 0}));
  TMesh shared;
  shape->AppendTo(shared, copyOrigin);
  const TMesh alone = MeshOf(copy);
  ASSERT_EQ(shared.Faces.size(), alone.Faces.size());
  for (std::size_t f = 0; f < alone.Faces.size(); ++f) {
    ASSERT_EQ(shared.Faces[f].Count, alone.Faces[f].Count);
    EXPECT_EQ(shared.Faces[f].Part, alone.Faces[f].Part);
    for (std::size_t k = 0; k < static_cast<std::size_t>(alone.Faces[f].Count); ++k) {
      const TMeshVertex &a = shared.Faces[f].Corners[k], &b = alone.Faces[f].Corners[k];
      EXPECT_LT(Length(a.Position - b.Position), 1e-12) << "face " << f;
      EXPECT_EQ(a.Normal, b.Normal);
      EXPECT_EQ(a.TexCoord, b.TexCoord);
    }
  }
}

}  // namespace
}  // namespace quintrel
