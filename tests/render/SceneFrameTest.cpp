// Frames of the carport's drawing on the offscreen context, with a few boxes
// in place of the generated carport: the sun's shadow on the ground only
// while the switch is on and the sun is up, glass that shows what stands
// behind it, colour slots read when the lists are compiled, black colours
// drawn with their alternative texture, turned solids, and the rose only by
// day; lists of unchanged solids kept between rebuilds, and closed solids
// seen whole with their back faces culled and casting the same shadow with
// one side of their faces culled.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "geometry/ColorSlot.h"
#include "geometry/Loft3D.h"
#include "model/StructureShapes.h"
#include "render/scene/BuildingDrawing.h"
#include "site/SiteValues.h"
#include "document/DesignDocument.h"
#include "tests/render/RenderFixture.h"

namespace quintrel {
namespace {

// The frame client a design tool would be, drawing the carport through the
// scene drawer.
class SceneClient : public TFrameClient {
 public:
  explicit SceneClient(TBTLShed& shed) : shed_(shed) {}

  void DrawPickGeometry(TGraphics&) override { drawer.DrawPickGeometry(shed_); }
  void UpdateSunlight(TGraphics& g) override { drawer.UpdateSunlight(g, site, view); }
  void DrawScene(TGraphics& g) override { drawer.DrawScene(g, shed_, view); }
  void DrawRailings(TGraphics&) override { drawer.DrawRailings(shed_); }
  void DrawSecondGeometry(TGraphics&) override { drawer.DrawSecondGeometry(shed_); }
  void DrawBuildingOverlays(TGraphics& g) override { drawer.DrawOverlays(g, shed_, view); }

  TBuildingDrawer drawer;
  TSiteValues site;
  TBuildingView view;

 private:
  TBTLShed& shed_;
};

class SceneFrameTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    // An empty carport: the tests put their own solids in.
    TBTLShed& shed = design_.Shed();
    shed.Geometry.Clear();
    shed.RoofGeometry.Clear();
    shed.PickGeometry.Clear();
    shed.Structure.Clear();
    shed.Hovered = nullptr;
    if (Renderer) Renderer->SetFrameClient(&client_);
    // Looking down from the +x side onto the point 1 above the centre.
    Graphics->Rig->Angle = 90;
    Graphics->Rig->EyeHeight = 8;
    Graphics->Distance = 6;
    Graphics->ShowPavement = 0;
    Graphics->PanoramaMode = 0;
  }

  TBTLGeometry& Solids() { return design_.Shed().Geometry; }

  // A box x0 - c .. x0 along x, z0 - e .. z0 + e across, y0 .. y0 + d up.
  TBTLLoft3D* Box(TBTLGeometry& geometry, const TColorSlot* color, double c, double d, double e, double x0,
                  double y0, double z0, SceneTexture texture = SceneTexture::None, double alpha = 1) {
    return AddBox(geometry, "", texture, 1, 1, color, nullptr, alpha, c, d, e, x0, y0, z0);
  }

  // Draws two frames (the second sees the sky colour and light the first
  // computed) and returns the pixel showing scene point p.
  Rgb Look(const TPoint3D& p, bool rebuild = true) {
    Graphics->RebuildLists = rebuild ? 1 : 0;
    DrawAndRead();
    Graphics->RebuildLists = rebuild ? 1 : 0;
    return PixelOf(DrawAndRead(), p);
  }

  static Rgb PixelOf(const TImageExt& image, const TPoint3D& p) {
    TPoint2D screen;
    Renderer->Camera->ProjectPoint(p, screen);
    const int x = static_cast<int>(screen.x), y = kViewTop + static_cast<int>(screen.y);
    EXPECT_TRUE(x >= 0 && x < kWidth && y >= kViewTop && y < kViewTop + Graphics->ViewHeight)
        << "point off the view: " << p.x << ' ' << p.y << ' ' << p.z;
    return Pixel(image, x, y);
  }

  static int Sum(const Rgb& c) { return c.R + c.G + c.B; }

  TDesignDocument design_;
  SceneClient client_{design_.Shed()};
};

TEST_F(SceneFrameTest, TheSunsShadowDarkensTheGroundOnlyWhileTheSwitchIsOn) {
  // A slab 2 above the ground; the noon sun over Gdańsk (high in the south,
  // the scene's -x side) lays its shadow towards +x, past the slab's edge
  // where the camera sees the ground.
  Box(Solids(), nullptr, 2, 0.1, 1, 1, 2, 0);
  const TPoint3D inShadow{1.8, 0, 0.1}, outside{-1, 0, 2.5};

  const Rgb lit = Look(inShadow);
  const Rgb litOutside = Look(outside);
  client_.view.Shadow = true;
  const Rgb shaded = Look(inShadow);
  const Rgb shadedOutside = Look(outside);
  EXPECT_LT(Sum(shaded), Sum(lit) * 0.9) << Sum(shaded) << " vs " << Sum(lit);
  EXPECT_NEAR(Sum(shadedOutside), Sum(litOutside), 3);

  // At midnight the switch stays on, but a sun below the horizon casts none.
  client_.site.SetDateTime(DayNumber(2015, 7, 1));
  const Rgb nightShadowOn = Look(inShadow);
  client_.view.Shadow = false;
  const Rgb nightShadowOff = Look(inShadow);
  EXPECT_NEAR(Sum(nightShadowOn), Sum(nightShadowOff), 3);
  EXPECT_EQ(Graphics->BackColor.R, 0);
}

TEST_F(SceneFrameTest, GlassShowsWhatStandsBehindItWhereverItIsListed) {
  TFixedColorSlot red(TRgba{255, 0, 0, 255});
  // The pane comes first in the list; the glass is still drawn after the
  // box behind it.
  TBTLLoft3D* pane = Box(Solids(), nullptr, 0.01, 3, 1.5, 1, 0, 0, SceneTexture::Glass, 0.4);
  Box(Solids(), &red, 1, 2, 0.5, -0.5, 0, 0);
  const TPoint3D behind{-0.5, 1, 0};

  const Rgb throughGlass = Look(behind);
  EXPECT_GT(throughGlass.R, throughGlass.G + 40);
  EXPECT_GT(throughGlass.R, throughGlass.B + 40);

  pane->Texture = SceneTexture::None;
  pane->Alpha = 1;
  const Rgb throughBoard = Look(behind);
  EXPECT_LT(std::abs(throughBoard.R - throughBoard.G), 20);
}

TEST_F(SceneFrameTest, ColourSlotsRecolourWhenTheListsAreCompiledWithoutRegenerating) {
  TFixedColorSlot slot(TRgba{255, 0, 0, 255});
  Box(Solids(), &slot, 1, 1, 1, 0.5, 0, 0);
  const TPoint3D top{0, 1, 0};

  const Rgb red = Look(top);
  EXPECT_GT(red.R, red.B + 60);

  slot.Set(TRgba{0, 0, 255, 255});
  const Rgb replayed = Look(top, false);
  EXPECT_EQ(replayed.R, red.R);
  EXPECT_EQ(replayed.B, red.B);
  const Rgb blue = Look(top);
  EXPECT_GT(blue.B, blue.R + 60);
}

TEST_F(SceneFrameTest, PureBlackDrawsTheAlternativeTexture) {
  TFixedColorSlot black(TRgba{0, 0, 0, 255});
  TBTLLoft3D* box = Box(Solids(), &black, 1, 1, 1, 0.5, 0, 0);
  // The side facing the camera, away from the sun, where no highlight falls.
  const TPoint3D side{0.5, 0.5, 0};

  EXPECT_LT(Sum(Look(side)), 60);
  box->AltTexture = SceneTexture::Wood;
  EXPECT_GT(Sum(Look(side)), 150);
}

TEST_F(SceneFrameTest, ATurnedSolidTurnsAboutItsFirstCorner) {
  TFixedColorSlot red(TRgba{255, 0, 0, 255});
  // 2 long along x from -1 to 1, 0.4 across; its first corner is (1, 0, 0.2).
  TBTLLoft3D* box = Box(Solids(), &red, 2, 1, 0.2, 1, 0, 0);
  const TPoint3D straightTop{-0.5, 1, 0}, turnedTop{0.8, 1, 1.2};
  auto isRed = [](const Rgb& c) { return c.R > c.G + 60 && c.R > c.B + 60; };
  EXPECT_TRUE(isRed(Look(straightTop)));
  EXPECT_FALSE(isRed(Look(turnedTop)));

  // A quarter turn about the vertical through that corner: the box now
  // runs from it towards +z.
  box->Transformed = 1;
  box->Angle = 90;
  box->Axis = {0, 1, 0};
  EXPECT_FALSE(isRed(Look(straightTop)));
  EXPECT_TRUE(isRed(Look(turnedTop)));
}

TEST_F(SceneFrameTest, ARebuildWithTheSameSolidsKeepsTheirListsAndANewSolidShows) {
  TFixedColorSlot red(TRgba{255, 0, 0, 255});
  Box(Solids(), &red, 1, 1, 1, 0.5, 0, 0);
  const TPoint3D beside{0, 0.5, 2};
  auto isRed = [](const Rgb& c) { return c.R > c.G + 60 && c.R > c.B + 60; };
  EXPECT_FALSE(isRed(Look(beside)));
  const std::size_t kept = Graphics->Lists.Count();
  EXPECT_GT(kept, 0u);
  EXPECT_FALSE(isRed(Look(beside)));
  EXPECT_EQ(Graphics->Lists.Count(), kept);

  Box(Solids(), &red, 1, 1, 0.5, 0.5, 0, 2);
  EXPECT_TRUE(isRed(Look(beside)));
}

TEST_F(SceneFrameTest, ClosedSolidsShowFromEverySideWhicheverWayTheirOutlineRuns) {
  // Culled back faces must never be the ones facing the eye: boxes with
  // both outline directions and both depth signs, seen from above and
  // from the side.
  TFixedColorSlot red(TRgba{255, 0, 0, 255});
  auto isRed = [](const Rgb& c) { return c.R > c.G + 60 && c.R > c.B + 60; };
  const struct {
    const char* name;
    bool reversed;
    double depthSign;
  } cases[] = {{"as built", false, 1}, {"depth flipped", false, -1}, {"reversed", true, 1}, {"both", true, -1}};
  for (const auto& c : cases) {
    Solids().Clear();
    TBTLLoft3D* box = Box(Solids(), &red, 1, 1, 1, 0.5, 0, 0);
    TBTLPolygon& outline = box->Profile;
    const int n = outline.Count();
    if (c.reversed) {
      // The normal turns with the outline; so does the depth, for the same box.
      std::vector<TPoint3D> corners;
      for (int i = n - 2; i >= 0; --i) corners.push_back(outline.Vertex(i));
      corners.push_back(corners.front());
      for (int i = 0; i < n; ++i) outline.Nodes.Get(i)->Position = corners[static_cast<std::size_t>(i)];
      outline.Project();
      box->Depth = -box->Depth;
    }
    if (c.depthSign < 0) {
      // The same box from its far end: the outline moved there and
      // extruded back.
      const TPoint3D shift = outline.Frame.N * -box->Depth;
      for (int i = 0; i < n; ++i) outline.Nodes.Get(i)->Position = outline.Vertex(i) + shift;
      box->Depth = -box->Depth;
    }
    EXPECT_TRUE(isRed(Look({0, 1, 0}))) << c.name << ": top";
    EXPECT_TRUE(isRed(Look({0.5, 0.5, 0}))) << c.name << ": side";
  }
}

TEST_F(SceneFrameTest, TheRoseAndTheSunShowOnlyByDay) {
  auto changedPixels = [&](bool timePage) {
    client_.view.TimePageShown = false;
    Look({0, 0, 0});
    const TImageExt without = DrawAndRead();
    client_.view.TimePageShown = timePage;
    const TImageExt with = DrawAndRead();
    int changed = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) changed += Sum(Pixel(with, x, y)) != Sum(Pixel(without, x, y));
    return changed;
  };
  // Looking along the ground towards the rose's northern quarter line.
  Graphics->Rig->Angle = -90;
  Graphics->Rig->EyeHeight = 1;
  Graphics->Distance = 20;
  EXPECT_GT(changedPixels(true), 0);
  client_.site.SetDateTime(DayNumber(2015, 7, 1));
  EXPECT_EQ(changedPixels(true), 0);
}


// A solid the drawing is not told is closed: both of its sides go into the
// shadow.
class NotKnownClosedLoft : public TBTLLoft3D {
 public:
  using TBTLLoft3D::TBTLLoft3D;
  bool ClosedSurface() const override { return false; }
};

// A prism of the outline (closed by repetition) in a plane of normal -x,
// pushed `depth` towards -x.
TBTLLoft3D* Prism(TBTLGeometry& geometry, const std::vector<TPoint3D>& outline, double depth, bool knownClosed) {
  auto* profile = new TBTLPolygon("", "", 0, 1, 0);
  for (const TPoint3D& p : outline) profile->AddVertex(p.x, p.y, p.z, 0, 0);
  profile->AddVertex(outline.front().x, outline.front().y, outline.front().z, 0, 0);
  profile->Project();
  geometry.AddObject(profile);
  TBTLLoft3D* solid = knownClosed ? new TBTLLoft3D("", *profile, -depth) : new NotKnownClosedLoft("", *profile, -depth);
  return geometry.AddElement(solid);
}

TEST_F(SceneFrameTest, ClosedSolidsCastTheSameShadowAsWhenBothTheirSidesAreDrawn) {
  // A raised slab, a post, and a U whose arms shade the ground twice over
  // (each ray of light passes through both), turned about the vertical.
  auto build = [&](bool knownClosed) {
    Solids().Clear();
    Prism(Solids(), {{1, 2, 1}, {1, 2.1, 1}, {1, 2.1, -1}, {1, 2, -1}}, 2, knownClosed);
    Prism(Solids(), {{-0.5, 0, 0.2}, {-0.5, 2, 0.2}, {-0.5, 2, -0.2}, {-0.5, 0, -0.2}}, 0.4, knownClosed);
    TBTLLoft3D* u = Prism(Solids(),
                          {{0.5, 0, 1.5}, {0.5, 1.5, 1.5}, {0.5, 1.5, 1.2}, {0.5, 0.3, 1.2}, {0.5, 0.3, 0.8},
                           {0.5, 1.5, 0.8}, {0.5, 1.5, 0.5}, {0.5, 0, 0.5}},
                          0.3, knownClosed);
    u->Transformed = 1;
    u->Angle = 30;
    u->Axis = {0, 1, 0};
    ASSERT_EQ(u->ClosedSurface(), knownClosed);
  };
  auto frame = [&] {
    Look({0, 0, 0});
    return DrawAndRead();
  };
  // Pixels of the view whose colours differ by more than rounding.
  auto differing = [&](const TImageExt& a, const TImageExt& b) {
    int count = 0;
    for (int y = kViewTop; y < kViewTop + Graphics->ViewHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const Rgb p = Pixel(a, x, y), q = Pixel(b, x, y);
        count += std::abs(p.R - q.R) > 2 || std::abs(p.G - q.G) > 2 || std::abs(p.B - q.B) > 2;
      }
    return count;
  };
  Graphics->Distance = 9;
  // Morning sun from the east, noon from the south, a low evening sun from
  // the west.
  for (const double hour : {7.0, 12.0, 19.0}) {
    SCOPED_TRACE(hour);
    client_.site.SetDateTime(DayNumber(2015, 7, 1) + hour / 24);
    client_.view.Shadow = false;
    build(true);
    const TImageExt unshaded = frame();
    client_.view.Shadow = true;
    const TImageExt culled = frame();
    build(false);
    const TImageExt bothSides = frame();
    EXPECT_GT(differing(culled, unshaded), 100) << "no shadow to compare";
    EXPECT_LE(differing(culled, bothSides), 4);
  }
}

}  // namespace
}  // namespace quintrel
