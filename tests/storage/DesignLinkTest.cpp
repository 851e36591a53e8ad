// Design links: the model code of the first item, every key of the items
// that follow, the ties the building's switches keep, colours by name and
// the end of the list at an empty item.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "document/DesignLink.h"
#include "model/ColorSlots.h"
#include "tests/storage/DesignFixture.h"

namespace quintrel {
namespace {

using testing::TDesignFixture;

std::string ColorLabel(const TBTLObject& colors, int slot) {
  const TBTLColor* color = colors.Slot(slot)->Current;
  return color ? color->Label : std::string("<none>");
}

TEST(DesignLink, W4WithWidthLengthAndCoveringGivesThatFreestandingCarport) {
  TDesignFixture f;
  // Lengths in a link are centimetres (450 becomes 4.5 m, 600 becomes 6.0 m), and D is one above
  // the stored covering, so D=2 gives Covering 1.
  ApplyDesignLink("W4,W=450,L=600,D=2", f.design);
  EXPECT_EQ(f.shed.TypeCode, "T2");
  EXPECT_EQ(f.shed.Model2, 1);
  EXPECT_EQ(f.shed.Model3, 0);
  EXPECT_EQ(f.shed.Arched, 1);
  EXPECT_EQ(f.shed.Width, 4.5);
  EXPECT_EQ(f.shed.Length, 6.0);
  EXPECT_EQ(f.shed.Covering, 1);
  EXPECT_EQ(f.shed.Name, "Carport W4");
}

TEST(DesignLink, TheFirstItemSelectsTheModelWithThatModelsDefaults) {
  struct TCase {
    const char* first;
    const char* type;
    int model2;
    int model3;
    double width;  // the chosen model's own default
    double length;
  };
  // Codes are found anywhere in the first item and in either case, as "p1", "xW3x" and
  // "carport-P2" show; "W3P2" holds two codes and gets the P2 row's results.
  const TCase cases[] = {
      {"p1", "T1", 0, 0, 3.45, 5.32},         {"carport-P2", "T1", 1, 0, 3.4, 5.62},
      {"P3", "T1", 0, 1, 3.4, 5.32},          {"xW3x", "T2", 0, 0, 3.45, 5.32},
      {"M5", "T3", 0, 0, 3.48, 5.32},         {"m6", "T3", 1, 0, 3.3, 5.62},
      {"W3P2", "T1", 1, 0, 3.4, 5.62},  // the codes are tried in table order
  };
  for (const TCase& c : cases) {
    // A fresh fixture for each case, with Width 7.0 and Model2 1 set first, shows the chosen
    // model's defaults replacing whatever the carport had.
    TDesignFixture f;
    f.shed.Width = 7.0;
    f.shed.Model2 = 1;
    ApplyDesignLink(c.first, f.design);
    EXPECT_EQ(f.shed.TypeCode, c.type) << c.first;
    EXPECT_EQ(f.shed.Model2, c.model2) << c.first;
    EXPECT_EQ(f.shed.Model3, c.model3) << c.first;
    EXPECT_EQ(f.shed.Width, c.width) << c.first;
    EXPECT_EQ(f.shed.Length, c.length) << c.first;
  }
}

// Every model chosen by a link starts with the automatic post count, except
// where its own two-post default holds; a link's length counts the posts
// again, as the length slider does.
TEST(DesignLink, PostsFollowTheModelAndTheLength) {
  struct TCase {
    const char* link;  // nullptr: the start-up design
    std::vector<double> posts;
    int autoPosts;
  };
  // Worked numbers: "M6,W=400,L=1500" spaces six posts 2.58 apart, the first and last each 1.05
  // from an end of the 15 m carport; "P1" alone keeps its two posts with AutoPosts 0, while
  // "P1,L=900" counts four again with AutoPosts 1.
  const TCase cases[] = {
      {nullptr, {1.16, 4.46}, 1},
      {"W3,W=600,L=600", {0.60, 2.20, 3.80, 5.40}, 1},
      {"M6,W=400,L=1500", {1.05, 3.63, 6.21, 8.79, 11.37, 13.95}, 1},
      {"P1", {1.06, 4.26}, 0},
      {"P1,L=900", {0.90, 3.30, 5.70, 8.10}, 1},
      {"P1,L=0", {1.06, 4.26}, 0},  // a length not taken changes nothing
      {"W4", {1.16, 4.46}, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.link ? c.link : "start-up");
    TDesignFixture f;
    if (c.link) ApplyDesignLink(c.link, f.design);
    EXPECT_EQ(f.shed.AutoPosts, c.autoPosts);
    // ASSERT ends the test at a wrong post count, so positions are only compared by index when the
    // counts agree.
    ASSERT_EQ(f.shed.EffectivePosts, static_cast<int>(c.posts.size()));
    // Positions are computed, so they are compared within 1e-9 rather than exactly.
    for (std::size_t k = 0; k < c.posts.size(); ++k) EXPECT_NEAR(f.shed.PostPosition(int(k)), c.posts[k], 1e-9) << k;
  }
}

TEST(DesignLink, WithoutAModelCodeTheCarportKeepsItsModel) {
  TDesignFixture f;
  f.shed.Model2 = 1;
  // The carport is made T2 with Model2 1 by hand; "X9" matches no code, so this model, its width
  // 5.5 and only the link's length of 7.0 m remain.
  f.shed.SetType("T2", true, false);
  f.shed.Regenerate(1);
  f.shed.Width = 5.5;
  ApplyDesignLink("X9,L=700", f.design);
  EXPECT_EQ(f.shed.TypeCode, "T2");
  EXPECT_EQ(f.shed.Model2, 1);
  EXPECT_EQ(f.shed.Width, 5.5);
  EXPECT_EQ(f.shed.Length, 7.0);
}

TEST(DesignLink, PostShiftsTakeHundredthsWithinOneMetre) {
  TDesignFixture f;
  // S3 sets index 2; 150 cm is beyond one metre, so the shift stays 0.0, while -40 is taken as
  // -0.4.
  ApplyDesignLink("X,S3=150", f.design);
  EXPECT_EQ(f.shed.PostShift[2], 0.0);
  ApplyDesignLink("X,S3=-40", f.design);
  EXPECT_EQ(f.shed.PostShift[2], -0.4);
  // S10=100 reaches index 9 at exactly 1.0, so the one-metre limit is inclusive; S2=abc does not
  // parse and index 1 stays 0.0.
  ApplyDesignLink("X,S10=100,S1=-100,S11=5,S0=5,S2=abc", f.design);
  EXPECT_EQ(f.shed.PostShift[9], 1.0);
  EXPECT_EQ(f.shed.PostShift[1], 0.0);
}

TEST(DesignLink, AnEmptyItemEndsTheList) {
  TDesignFixture f;
  ApplyDesignLink("W4,W=450,,L=600", f.design);
  EXPECT_EQ(f.shed.Width, 4.5);
  EXPECT_EQ(f.shed.Length, 5.62);  // the model's default, not the link's
  // An item of spaces only is empty once trimmed, so H=250 after it is never read and the height
  // keeps 2.05.
  ApplyDesignLink("X,  ,H=250", f.design);
  EXPECT_EQ(f.shed.Height, 2.05);
}

TEST(DesignLink, ItemsAreTrimmedAndCapitalisedAndThoseWithoutKeyOrValueSkipped) {
  TDesignFixture f;
  // "w4" still selects the model, " w=480 " is trimmed and capitalised into W=480, and "NOEQUALS",
  // "=5" and "L=" are skipped, so the length keeps W4's default 5.62.
  ApplyDesignLink("w4, w=480 ,NOEQUALS,=5,L=, h=250", f.design);
  EXPECT_EQ(f.shed.Width, 4.8);
  EXPECT_EQ(f.shed.Length, 5.62);
  EXPECT_EQ(f.shed.Height, 2.5);
}

TEST(DesignLink, OnlyItemsTwoToThirtyAreRead) {
  TDesignFixture f;
  std::string link = "X";
  // The model item plus 28 repeats makes 29 items, so W=500 is item 30, the last one read, and
  // H=250 is item 31, which is dropped.
  for (int i = 0; i < 28; ++i) link += ",CIEN=0";
  ApplyDesignLink(link + ",W=500,H=250", f.design);  // items 30 and 31
  EXPECT_EQ(f.shed.Width, 5.0);
  EXPECT_EQ(f.shed.Height, 2.05);
}

TEST(DesignLink, LengthsCountAboveZeroWithinTheirRanges) {
  TDesignFixture f;
  const double width = f.shed.Width;
  // A zero width is not taken, while H2=330 gives 3.3.
  ApplyDesignLink("X,W=0,H2=330", f.design);
  EXPECT_EQ(f.shed.Width, width);
  EXPECT_EQ(f.shed.Height2, 3.3);
  // A negative width is refused and "abc" does not parse, so width and height are unchanged.
  ApplyDesignLink("X,W=-300,L=4.5,H=abc", f.design);
  EXPECT_EQ(f.shed.Width, width);
  EXPECT_EQ(f.shed.Height, 2.05);
  // A link is typed by hand: a carport the pages could not make is held
  // within their ranges.
  ApplyDesignLink("X,W=99999,L=1,H=2000000000", f.design);
  // 99999 cm is held down to 9.8, a 1 cm length raised to 3.0 and the huge height held to 3.0.
  EXPECT_EQ(f.shed.Width, 9.8);
  EXPECT_EQ(f.shed.Length, 3.0);
  EXPECT_EQ(f.shed.Height, 3.0);
}

TEST(DesignLink, RoofShapeAndCovering) {
  TDesignFixture f;
  // KSZTALTS=1 turns on both Arched and Wavy, and PROSTA=1 turns both off again.
  ApplyDesignLink("P1,KSZTALTS=1", f.design);
  EXPECT_EQ(f.shed.Arched, 1);
  EXPECT_EQ(f.shed.Wavy, 1);
  ApplyDesignLink("X,PROSTA=1", f.design);
  EXPECT_EQ(f.shed.Arched, 0);
  EXPECT_EQ(f.shed.Wavy, 0);
  ApplyDesignLink("X,PROSTA=0,D=1", f.design);
  EXPECT_EQ(f.shed.Arched, 0);
  EXPECT_EQ(f.shed.Covering, 0);
  // D=3 gives the highest covering, 2, and D=4 gives no covering beyond it.
  ApplyDesignLink("X,D=3", f.design);
  EXPECT_EQ(f.shed.Covering, 2);
  ApplyDesignLink("X,D=4", f.design);
  EXPECT_EQ(f.shed.Covering, 2);
}

TEST(DesignLink, GutterAndWallPostSwitchesKeepTheirTies) {
  TDesignFixture f;
  // R switches the gutter together with both of its sides, on and off.
  ApplyDesignLink("P1,R=1", f.design);
  EXPECT_EQ(f.shed.Guttering, 1);
  EXPECT_EQ(f.shed.GutterLeft, 1);
  EXPECT_EQ(f.shed.GutterRight, 1);
  ApplyDesignLink("X,R=0", f.design);
  EXPECT_EQ(f.shed.Guttering, 0);
  EXPECT_EQ(f.shed.GutterLeft, 0);
  EXPECT_EQ(f.shed.GutterRight, 0);
  ApplyDesignLink("X,RL=1", f.design);
  EXPECT_EQ(f.shed.GutterLeft, 1);
  EXPECT_EQ(f.shed.Guttering, 1);
  // "TAK" is not read as on: the right gutter stays 0 and Guttering drops to 0, though RL=1 had
  // just raised it.
  ApplyDesignLink("X,RP=TAK", f.design);
  EXPECT_EQ(f.shed.GutterRight, 0);
  EXPECT_EQ(f.shed.Guttering, 0);

  // SLUPKI sets PostsByWall and every entry of WallPost together.
  ApplyDesignLink("X,SLUPKI=1", f.design);
  EXPECT_EQ(f.shed.PostsByWall, 1);
  for (std::uint8_t post : f.shed.WallPost) EXPECT_EQ(post, 1);
  ApplyDesignLink("X,SLUPKI=0", f.design);
  EXPECT_EQ(f.shed.PostsByWall, 0);
  for (std::uint8_t post : f.shed.WallPost) EXPECT_EQ(post, 0);
}

TEST(DesignLink, ViewAndSiteSwitches) {
  TDesignFixture f;
  ApplyDesignLink("X,WYMIARY=0,CIEN=1,TLO=0,ZIEMIA=2,FULLSCREEN=0", f.design);
  EXPECT_EQ(f.view.dimensionsShown, 0);
  EXPECT_EQ(f.site.shadow, 1);
  EXPECT_EQ(f.view.PanoramaMode, 0);
  EXPECT_EQ(f.view.GroundKind, 2);
  EXPECT_EQ(f.view.FullWindow, 1);  // any value asks for the full window
  // "x" for CIEN turns the shadow off, while TLO=2 and ZIEMIA=3 are not taken and leave the
  // earlier values.
  ApplyDesignLink("X,WYMIARY=1,CIEN=x,TLO=2,ZIEMIA=3", f.design);
  EXPECT_EQ(f.view.dimensionsShown, 1);
  EXPECT_EQ(f.site.shadow, 0);
  EXPECT_EQ(f.view.PanoramaMode, 0);
  EXPECT_EQ(f.view.GroundKind, 2);
}

TEST(DesignLink, CameraValuesTakeEitherSeparatorAndIgnoreWhatDoesNotParse) {
  TDesignFixture f;
  ApplyDesignLink("X,CAM.X=1.5,CAM.Y=-0.25,CAM.ZOOM=9.75,CAM.ANGLE=-60,CAM.CZ=3.2", f.design);
  EXPECT_EQ(f.view.PanX, 1.5);
  EXPECT_EQ(f.view.PanY, -0.25);
  EXPECT_EQ(f.view.Distance, 9.75);
  EXPECT_EQ(f.view.RigAngle, -60.0);
  EXPECT_EQ(f.view.EyeHeight, 3.2);
  // An unparsable value, an empty one and 1e999, which overflows a double, each leave the field as
  // it was.
  ApplyDesignLink("X,CAM.ZOOM=abc,CAM.X=,CAM.Y=1e999", f.design);
  EXPECT_EQ(f.view.Distance, 9.75);
  EXPECT_EQ(f.view.PanX, 1.5);
  EXPECT_EQ(f.view.PanY, -0.25);
}

// Camera values are taken within what the camera can reach: the wheel's
// distances, no farther off on any axis, and the heading of any turn.
TEST(DesignLink, CameraValuesStayWithinTheCamerasReach) {
  struct TCase {
    const char* item;
    // A pointer to a double member lets one table check different fields of the view.
    double TViewState::*field;
    double expected;
  };
  // Distance is held between 2 and 60, the pans and eye height within ±60, and the angle loses
  // whole turns: 400 becomes 40 and -400.5 becomes -40.5, while 359 stays.
  const TCase cases[] = {
      {"CAM.ZOOM=1e308", &TViewState::Distance, 60.0}, {"CAM.ZOOM=0.5", &TViewState::Distance, 2.0},
      {"CAM.ZOOM=-7", &TViewState::Distance, 2.0},      {"CAM.ZOOM=60", &TViewState::Distance, 60.0},
      {"CAM.X=-1e200", &TViewState::PanX, -60.0},       {"CAM.Y=75", &TViewState::PanY, 60.0},
      {"CAM.CZ=1e9", &TViewState::EyeHeight, 60.0},     {"CAM.CZ=-1e9", &TViewState::EyeHeight, -60.0},
      {"CAM.ANGLE=400", &TViewState::RigAngle, 40.0},   {"CAM.ANGLE=-400.5", &TViewState::RigAngle, -40.5},
      {"CAM.ANGLE=359", &TViewState::RigAngle, 359.0},
  };
  for (const TCase& c : cases) {
    TDesignFixture f;
    ApplyDesignLink(std::string("X,") + c.item, f.design);
    EXPECT_DOUBLE_EQ(f.view.*c.field, c.expected) << c.item;
  }
  TDesignFixture f;
  // An angle this large must still come back finite and under one turn, though no exact value is
  // expected.
  ApplyDesignLink("X,CAM.ANGLE=1e308", f.design);
  EXPECT_TRUE(std::isfinite(f.view.RigAngle));
  EXPECT_LT(std::abs(f.view.RigAngle), 360.0);
}

TEST(DesignLink, ConstructionAndGutteringColoursByNameOrCode) {
  TDesignFixture f;
  const std::string construction = ColorLabel(f.colors, kBeamsSlot);
  // An unknown colour name leaves the beams slot on the colour it had.
  ApplyDesignLink("X,KK=NO SUCH COLOUR", f.design);
  EXPECT_EQ(ColorLabel(f.colors, kBeamsSlot), construction);
  // "GRAFITOWY" finds the colour labelled "Grafitowy", so names match whatever their case.
  ApplyDesignLink("X,KK=TM 1813,KR=GRAFITOWY", f.design);
  EXPECT_EQ(ColorLabel(f.colors, kBeamsSlot), "TM 1813");
  EXPECT_EQ(ColorLabel(f.colors, kGutteringSlot), "Grafitowy");
}

TEST(DesignLink, RoofTintByNameOrNumberFollowsTheCovering) {
  struct TCase {
    const char* link;
    const char* tint;
    int covering;
  };
  const TCase cases[] = {
      {"X,D=1,KD=OPAL", "Opal-bia\xB3y", 0},
      {"X,D=2,KD=1", "Opal-bia\xB3y", 1},
      {"X,D=2,KD=BEZBARWNY", "Brak/bezbarwny", 1},
      {"X,D=2,KD=3", "Dymny br\xB9z", 1},
      {"X,D=2,KD=DYMNY", "Dymny br\xB9z", 1},
      // With the solid panel the number 3 means amber, which overrides the
      // smoked tint matched before it.
      {"X,D=1,KD=3", "Bursztynowy", 0},
      {"X,D=1,KD=DYMIONY", "Dymiony", 0},
      {"X,D=2,KD=BURSZTYN", "Bursztynowy", 0},
      // A tint the covering does not offer gives way to the clear one.
      {"X,D=1,KD=DYMNY", "Brak/bezbarwny", 0},
      {"X,D=3,KD=OPAL", "Brak/bezbarwny", 2},
  };
  for (const TCase& c : cases) {
    // A fresh fixture per case keeps one case's tint and covering from carrying into the next.
    TDesignFixture f;
    ApplyDesignLink(c.link, f.design);
    EXPECT_EQ(ColorLabel(f.colors, kRoofTopSlot), c.tint) << c.link;
    EXPECT_EQ(f.shed.Covering, c.covering) << c.link;
  }
}

}  // namespace
}  // namespace quintrel
