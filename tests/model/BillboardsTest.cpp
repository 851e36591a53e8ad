// Tests of the billboards: their places on the circle, sizes, pictures by
// language and the pick data the pointer handling reads.
#include "model/Billboards.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ShedChecks.h"
#include "model/Shed.h"

namespace quintrel {
namespace {

using testing::Extent;
using testing::TBox;

// Board positions lie on a circle of radius 45, so 1e-6 is a tight tolerance on exact placement.
constexpr double kTol = 1e-6;

// Elements not named "x" are poles from the ground to 2.0. Board n must be centred at angle n·π/2
// + π/10 - yaw on the 45 circle, so with yaw 0.3 board 0 sits at about 0.014 radians. Boards are
// counted in building order, which must match BillboardSize(n).
TEST(BillboardsTest, FourBoardsOnPolesFacingTheCarport) {
  TBTLGeometry g;
  const double yaw = 0.3;
  PlaceBillboards(g, yaw, "PL", "https://example.invalid", nullptr);
  int boards = 0;
  for (int i = 0; i < g.Elements.Count(); ++i) {
    auto* solid = static_cast<TBTLLoft3D*>(g.Elements.Get(i));
    TBox b = Extent(*solid);
    if (solid->Name != "x") {
      // A pole from the ground to the board.
      EXPECT_NEAR(b.lo.y, 0, kTol);
      EXPECT_NEAR(b.hi.y, 2.0, kTol);
      EXPECT_NEAR(b.SizeX(), 0.3, 0.02);
      continue;
    }
    const int n = boards++;
    SCOPED_TRACE(n);
    const double theta = n * std::numbers::pi / 2 + std::numbers::pi / 10 - yaw;
    EXPECT_NEAR((b.lo.x + b.hi.x) / 2, 45 * std::cos(theta), kTol);
    EXPECT_NEAR((b.lo.z + b.hi.z) / 2, 45 * std::sin(theta), kTol);
    const TBillboardSize size = BillboardSize(n);
    EXPECT_NEAR(b.lo.y, 2.0, kTol);
    EXPECT_NEAR(b.hi.y, 2.0 + size.Height, kTol);
    // The board is turned, so its width is checked as the diagonal of its x and z extents.
    EXPECT_NEAR(std::hypot(b.SizeX(), b.SizeZ()), size.Width, kTol);
    EXPECT_EQ(solid->Closed, 0);
    EXPECT_EQ(solid->Texture, BillboardTexture(n, "PL"));
    // The drawn face (-N) looks at the carport.
    const TPoint3D n3 = solid->Profile.Frame.N;
    // A dot product below -0.99 with the direction towards the origin means N points away from the
    // carport, so the drawn -N face looks at it.
    EXPECT_LT(n3.x * -std::cos(theta) + n3.z * -std::sin(theta), -0.99);
  }
  EXPECT_EQ(boards, kBillboardCount);

  // Pickable profiles carry the address and the board's number.
  int picks = 0;
  // Objects tagged "x" carry the link, and their Key is their index among the boards, counted from
  // 0.
  for (int i = 0; i < g.Objects.Count(); ++i) {
    TBTLObject3D* o = g.Objects.Get(i);
    if (o->Tag != "x") continue;
    EXPECT_EQ(o->Name, "x");
    EXPECT_EQ(o->Link, "https://example.invalid");
    EXPECT_EQ(o->Key, std::to_string(picks));
    ++picks;
  }
  EXPECT_EQ(picks, kBillboardCount);
}

// Boards 0 and 2 show the same picture in every language; only boards 1 and 3 change, and PL uses
// their plain variants.
TEST(BillboardsTest, PicturesByLanguage) {
  struct Case {
    const char* language;
    SceneTexture t[4];
  } cases[] = {
      {"PL", {SceneTexture::Adv1, SceneTexture::Adv2, SceneTexture::Adv3, SceneTexture::Adv4}},
      {"EN", {SceneTexture::Adv1, SceneTexture::Adv2En, SceneTexture::Adv3, SceneTexture::Adv4En}},
      {"DE", {SceneTexture::Adv1, SceneTexture::Adv2De, SceneTexture::Adv3, SceneTexture::Adv4De}},
      {"FR", {SceneTexture::Adv1, SceneTexture::Adv2Fr, SceneTexture::Adv3, SceneTexture::Adv4Fr}},
  };
  for (const Case& c : cases)
    for (int n = 0; n < 4; ++n) EXPECT_EQ(BillboardTexture(n, c.language), c.t[n]) << c.language << n;
}

// PlaceBillboards must null Hovered, which was set to one of the pick objects. Afterwards the pick
// geometry holds exactly two elements per board (board and pole), so nothing from earlier is kept.
TEST(BillboardsTest, ShedReplacesItsBoardsAndForgetsTheHoveredOne) {
  TBTLShed shed("Wiata");
  shed.Hovered = shed.PickGeometry.Objects.Get(0);
  shed.BillboardLanguage = "DE";
  shed.PlaceBillboards();
  EXPECT_EQ(shed.Hovered, nullptr);
  EXPECT_EQ(shed.PickGeometry.Elements.Count(), 2 * kBillboardCount);
}

}  // namespace
}  // namespace quintrel
