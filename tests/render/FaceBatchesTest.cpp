// How solids are gathered into batches (no context needed): opaque solids
// by material whatever lies between them, blended ones in their order,
// shadow materials and closed surfaces kept apart, and batch keys that
// follow the solids' faces but not their colours.
#include "render/scene/FaceBatches.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "geometry/Loft3D.h"

namespace quintrel {
namespace {

// The profile is the unit square in the plane at this x (y from 0 to 1, z from -0.5 to 0.5),
// closed by repeating its first vertex and lofted by depth; different x values give separate
// solids.
std::unique_ptr<TBTLLoft3D> Box(double x, double depth = -0.5) {
  TBTLPolygon profile("", "", 0, 0, 1);
  profile.AddVertex(x, 0, 0.5, 0, 0);
  profile.AddVertex(x, 1, 0.5, 1, 0);
  profile.AddVertex(x, 1, -0.5, 1, 1);
  profile.AddVertex(x, 0, -0.5, 0, 1);
  profile.AddVertex(x, 0, 0.5, 0, 0);
  return std::make_unique<TBTLLoft3D>("", profile, depth);
}

// Only red, alpha and texture vary, so materials in these tests differ in nothing else.
TMaterial Colour(double r, double a = 1, SceneTexture texture = SceneTexture::None) {
  return TMaterial{texture, r, 0, 0, a};
}

TEST(FaceBatches, OpaqueSolidsGatherByMaterialBlendedOnesKeepTheirOrder) {
  std::vector<std::unique_ptr<TBTLLoft3D>> solids;
  // There are seven boxes, one for each Add, so a batch's members can be identified by pointer.
  for (int i = 0; i < 7; ++i) solids.push_back(Box(i));
  const TMaterial red = Colour(1), green = Colour(0.5), glass = Colour(1, 1, SceneTexture::Glass),
                  faint = Colour(1, 0.4);
  TFaceBatches batches;
  batches.Add(*solids[0], red);
  batches.Add(*solids[1], glass);
  batches.Add(*solids[2], green);
  batches.Add(*solids[3], red);
  batches.Add(*solids[4], glass);
  batches.Add(*solids[5], faint);
  batches.Add(*solids[6], glass);

  // Opaque solids join the batch of their material across any solids between them. A blended one
  // (glass or alpha below 1) joins only the batch of the blended solid just before it, so faint at
  // 5 splits the glass at 6 from the glass at 1 and 4.
  const std::vector<const TFaceBatch*> drawn = batches.Batches();
  // red (0, 3), green (2), then glass (1, 4), faint (5), glass (6).
  const struct {
    double r, a;
    SceneTexture texture;
    std::size_t solids;
  } expected[] = {{1, 1, SceneTexture::None, 2},
                  {0.5, 1, SceneTexture::None, 1},
                  {1, 1, SceneTexture::Glass, 2},
                  {1, 0.4, SceneTexture::None, 1},
                  {1, 1, SceneTexture::Glass, 1}};
  ASSERT_EQ(drawn.size(), std::size(expected));
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_EQ(drawn[i]->Material.R, expected[i].r) << i;
    EXPECT_EQ(drawn[i]->Material.A, expected[i].a) << i;
    EXPECT_EQ(drawn[i]->Material.Texture, expected[i].texture) << i;
    EXPECT_EQ(drawn[i]->Closed.size() + drawn[i]->Open.size(), expected[i].solids) << i;
  }
  // Within a batch, solids keep the order they were added: solid 3 is the red batch's second
  // closed member.
  EXPECT_EQ(drawn[0]->Closed[1], solids[3].get());
}

TEST(FaceBatches, ShadowMaterialsAndOpenSolidsAreKeptApart) {
  auto a = Box(0), b = Box(1), c = Box(2), pane = Box(3);
  // Closed = 0 sends the pane into Open of the same batch instead of Closed.
  pane->Closed = 0;
  const TMaterial red = Colour(1), shadow = Colour(0, 0.2), lighter = Colour(0, 0.1);
  TFaceBatches batches;
  // The shadow material is part of the grouping: a and pane share red and shadow and form one
  // batch, b with the lighter shadow forms another, and c with no shadow forms a third that casts
  // none.
  batches.Add(*a, red, &shadow);
  batches.Add(*b, red, &lighter);
  batches.Add(*c, red);
  batches.Add(*pane, red, &shadow);
  const std::vector<const TFaceBatch*> drawn = batches.Batches();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_TRUE(drawn[0]->CastsShadow);
  EXPECT_EQ(drawn[0]->Closed.size(), 1u);
  EXPECT_EQ(drawn[0]->Open.size(), 1u);
  EXPECT_EQ(drawn[1]->ShadowMaterial.A, 0.1);
  EXPECT_FALSE(drawn[2]->CastsShadow);
}

TEST(FaceBatches, KeysFollowTheFacesNotTheColours) {
  // Each call builds a fresh TFaceBatches, so the key depends only on the solids passed and their
  // order.
  auto key = [](const std::vector<TBTLLoft3D*>& solids, const TMaterial& m) {
    TFaceBatches batches;
    for (TBTLLoft3D* s : solids) batches.Add(*s, m);
    return batches.Batches().front()->ClosedKey;
  };
  auto a = Box(0), b = Box(1), deeper = Box(1, -0.7);
  const std::uint64_t reference = key({a.get(), b.get()}, Colour(1));
  // Changing only the colour keeps the key; order, a changed depth or one solid fewer each change
  // it.
  EXPECT_EQ(key({a.get(), b.get()}, Colour(0.2)), reference);
  EXPECT_NE(key({b.get(), a.get()}, Colour(1)), reference);
  EXPECT_NE(key({a.get(), deeper.get()}, Colour(1)), reference);
  EXPECT_NE(key({a.get()}, Colour(1)), reference);
}

TEST(FaceBatches, BuiltFacesArePlacedAndTurnedOutward) {
  // With a positive depth the box runs from x = 0 towards +x and its caps
  // are wound inward; built outward, every triangle and quad is
  // counter-clockwise seen from outside, and the offset lifts it by 2.
  auto box = Box(0, 0.5);
  // With Transformed set, Offset moves every built vertex, here 2 upward, which the EXPECT_GE on
  // each face's first vertex checks.
  box->Transformed = 1;
  box->Offset = {0, 2, 0};
  const TBatchFaces faces = BuildBatchFaces({box.get()}, true);
  ASSERT_EQ(faces.Triangles.size(), 12u);
  ASSERT_EQ(faces.Quads.size(), 16u);
  // The box spans x 0 to 0.5, y 2 to 3 after the offset, and z -0.5 to 0.5, so its centre is
  // (0.25, 2.5, 0).
  const TPoint3D centre{0.25, 2.5, 0};
  auto point = [](const TBatchVertex& v) { return TPoint3D{v.Position[0], v.Position[1], v.Position[2]}; };
  auto expectOutward = [&](const std::vector<std::uint32_t>& indices, std::size_t corners) {
    // Each face takes `corners` consecutive indices; its first three corners are enough to fix its
    // normal.
    for (std::size_t i = 0; i + corners <= indices.size(); i += corners) {
      const TPoint3D a = point(faces.Vertices.at(indices[i])), b = point(faces.Vertices.at(indices[i + 1])),
                     c = point(faces.Vertices.at(indices[i + 2]));
      // By the right-hand rule the cross product of the two edges from a is the face normal, and a
      // positive dot with a - centre means it points away from the box, which makes the winding
      // counter-clockwise seen from outside.
      EXPECT_GT(Dot(Cross(b - a, c - a), a - centre), 0) << "face at vertex " << i;
      EXPECT_GE(a.y, 2.0 - 1e-6);
    }
  };
  expectOutward(faces.Triangles, 3);
  expectOutward(faces.Quads, 4);
}

}  // namespace
}  // namespace quintrel
