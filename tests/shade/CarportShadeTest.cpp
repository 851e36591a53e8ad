// The carport's shade: the solids are the ones export writes, the area is
// the footprint, side walls keep low sun out, and a day's samples.
#include <gtest/gtest.h>

#include "bench/LargestDesign.h"
#include "document/DesignLink.h"
#include "model/AddOnPanel.h"
#include "model/RailingManager.h"
#include "shade/CarportShade.h"
#include "storage/ExportScene.h"

namespace quintrel {
namespace {

// Shares agree to this: the same corners go to Clipper either way, rounded
// alike, and only where it rounds crossings to its 10 micrometre grid do
// the two differ (up to about 7e-7 of the area seen, with low sun's shadows
// tens of metres long crossing each other).
constexpr double kFaceByFaceTolerance = 1e-6;

TEST(CarportShade, CastsWithTheSolidsExportWrites) {
  TDesignDocument design;
  ApplyDesignLink("M6,W=500,L=700,RL=1", design);
  TBTLRailingManager& addOns = *design.Shed().AddOns;
  for (int i = 0; i < addOns.Count(); ++i)
    if (addOns.Slot(i)->Kind == TSlotKind::TopBeam) addOns.Switch(addOns.Slot(i), TAddOnPanel::TopBeam);

  const TExportScene scene = CollectExportScene(design.Shed());
  const std::vector<TShadeSolid> solids = CarportSolids(design.Shed());
  ASSERT_EQ(solids.size(), scene.Parts.size());
  for (std::size_t i = 0; i < solids.size(); ++i) {
    std::size_t corners = 0;
    for (const auto& face : solids[i].Faces) corners += face.size();
    EXPECT_EQ(corners, scene.Parts[i].Positions.size()) << scene.Parts[i].Name;
  }
  // The modules' row is centred: the area runs over the total width.
  const TGroundArea area = ParkingArea(design.Shed());
  EXPECT_DOUBLE_EQ(area.X0, -3.5);
  EXPECT_DOUBLE_EQ(area.X1, 3.5);
  EXPECT_DOUBLE_EQ(area.Z1 - area.Z0, design.Shed().TotalWidth);
  EXPECT_NEAR(area.Z0 + area.Z1, 0, 1e-12);
}

TEST(CarportShade, SideWallsShadeMoreInLowSun) {
  TDesignDocument open, walled;
  for (TDesignDocument* design : {&open, &walled}) ApplyDesignLink("W3", *design);
  // The walls along both long sides.
  TBTLRailingManager& addOns = *walled.Shed().AddOns;
  ASSERT_TRUE(addOns.SwitchNamed("FH0_0", TAddOnPanel::Sides));
  ASSERT_TRUE(addOns.SwitchNamed("FH1_0", TAddOnPanel::Sides));

  const TCarportShade without(open.Shed()), with(walled.Shed());
  const auto share = [](const TCarportShade& shade, const TSunDirection& sun) {
    return shade.Caster().ShadedShare(sun, shade.Area()).value_or(-1);
  };
  // Low sun across the long sides, from either side.
  for (const TSunDirection sun : {TSunDirection{90, 12}, TSunDirection{270, 8}, TSunDirection{250, 20}}) {
    SCOPED_TRACE(sun.Azimuth);
    EXPECT_GT(share(with, sun), share(without, sun) + 0.2);
  }
}

TEST(CarportShade, DayRunsFromMidnightWithNightsLeftOpen) {
  TDesignDocument design;
  const TCarportShade shade(design.Shed());
  const TShadePlace gdansk = ShadePlaceOf(design.Site);
  const std::vector<TShadeSample> day = shade.Day(gdansk, 2015, 6, 21, 15);
  ASSERT_EQ(day.size(), 96u);
  EXPECT_EQ(day[50].Time.Hour, 12);
  EXPECT_EQ(day[50].Time.Minute, 30);
  EXPECT_FALSE(day[0].Shaded.has_value());
  EXPECT_TRUE(day[48].Shaded.has_value());

  const std::optional<TDaylight> light = DaylightOf(gdansk, 2015, 6, 21);
  ASSERT_TRUE(light.has_value());
  // Gdańsk at midsummer, on the site's standard time (UTC+1): up about
  // 17 hours 10 minutes from about 3:13.
  EXPECT_NEAR(light->Sunset - light->Sunrise, 17 * 60 + 10, 5);
  EXPECT_NEAR(light->Sunrise, 3 * 60 + 13, 5);
  for (const TShadeSample& s : day) {
    const double minute = s.Time.Hour * 60 + s.Time.Minute;
    EXPECT_EQ(s.Shaded.has_value(), minute >= light->Sunrise && minute < light->Sunset) << minute;
  }
  // Near the pole in winter the sun stays down; in summer it never sets.
  EXPECT_FALSE(DaylightOf({78, 15, -1, 0}, 2015, 12, 21).has_value());
  const std::optional<TDaylight> polarDay = DaylightOf({78, 15, -1, 0}, 2015, 6, 21);
  ASSERT_TRUE(polarDay.has_value());
  EXPECT_EQ(polarDay->Sunrise, 0);
  EXPECT_EQ(polarDay->Sunset, 1440);
}

TEST(CarportShade, FigureEqualsEveryFaceCastOnItsOwn) {
  // The caster's hulls, faces turned to the sun and, on a large carport,
  // covered bands and neighbours united first, against the plain union of
  // every face's shadow.
  const auto walled = [](TDesignDocument& design) {
    ApplyDesignLink("W3", design);
    design.Shed().AddOns->SwitchNamed("FH0_0", TAddOnPanel::Sides);
    design.Shed().AddOns->SwitchNamed("FH1_0", TAddOnPanel::Sides);
  };
  const auto beams = [](TDesignDocument& design) {
    ApplyDesignLink("M6,W=500,L=700,RL=1", design);
    TBTLRailingManager& addOns = *design.Shed().AddOns;
    for (int i = 0; i < addOns.Count(); ++i)
      if (addOns.Slot(i)->Kind == TSlotKind::TopBeam) addOns.Switch(addOns.Slot(i), TAddOnPanel::TopBeam);
  };
  // Two modules with every add-on: enough solids for the shortcuts.
  const auto everything = [](TDesignDocument& design) {
    TBTLShed& shed = design.Shed();
    shed.SetType("T3", {.Fields = TypeFields::Reset});
    shed.EnterModuleCount(2);
    shed.Arched = 1;
    shed.Regenerate();
    TBTLRailingManager& addOns = *shed.AddOns;
    for (int i = 0; i < addOns.Count(); ++i) {
      TBTLRailing* slot = addOns.Slot(i);
      const TAddOnPanel panel = PanelFor(slot->Kind);
      if (!slot->Active && panel != TAddOnPanel::None) addOns.Switch(slot, panel);
    }
  };
  const struct {
    const char* Name;
    void (*Make)(TDesignDocument&);
    std::size_t AtLeastSolids;  // the shortcuts start at 1500
  } designs[] = {{"start-up", [](TDesignDocument&) {}, 1}, {"walled", walled, 1}, {"top beams", beams, 1},
                 {"every add-on", everything, 1500}};
  const TSunDirection suns[] = {{0, 70}, {35, 45}, {100, 20}, {200, 8}, {290, 2.5}, {160, 58}};
  for (const auto& d : designs) {
    SCOPED_TRACE(d.Name);
    TDesignDocument design;
    d.Make(design);
    const std::vector<TShadeSolid> solids = CarportSolids(design.Shed());
    ASSERT_GE(solids.size(), d.AtLeastSolids);
    const TCarportShade shade(solids, ParkingArea(design.Shed()));
    for (const TSunDirection& sun : suns) {
      SCOPED_TRACE(testing::Message() << "azimuth " << sun.Azimuth << ", elevation " << sun.Elevation);
      const std::optional<double> fast = shade.Caster().ShadedShare(sun, shade.Area());
      const std::optional<double> plain = FaceByFaceShadedShare(solids, sun, shade.Area());
      ASSERT_TRUE(fast && plain);
      EXPECT_NEAR(*fast, *plain, kFaceByFaceTolerance);
    }
  }
}

TEST(CarportShade, ShadedRunsJoinNeighbouringSamples) {
  const auto sample = [](std::optional<double> shaded) { return TShadeSample{{}, {}, shaded}; };
  const std::vector<TShadeSample> samples = {sample({}),  sample(0.2), sample(0.5), sample(0.9), sample(0.4),
                                             sample(0.6), sample({}),  sample(0.7), sample(0.8)};
  const std::vector<std::pair<int, int>> expected = {{2, 3}, {5, 5}, {7, 8}};
  EXPECT_EQ(ShadedRuns(samples), expected);
}

}  // namespace
}  // namespace quintrel
