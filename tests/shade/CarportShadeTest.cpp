// The carport's shade: the solids are the ones export writes, the area is
// the footprint, side walls keep low sun out, and a day's samples.
#include <gtest/gtest.h>

#include "document/DesignLink.h"
#include "model/AddOnPanel.h"
#include "model/RailingManager.h"
#include "shade/CarportShade.h"
#include "storage/ExportScene.h"

namespace quintrel {
namespace {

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

TEST(CarportShade, ShadedRunsJoinNeighbouringSamples) {
  const auto sample = [](std::optional<double> shaded) { return TShadeSample{{}, {}, shaded}; };
  const std::vector<TShadeSample> samples = {sample({}),  sample(0.2), sample(0.5), sample(0.9), sample(0.4),
                                             sample(0.6), sample({}),  sample(0.7), sample(0.8)};
  const std::vector<std::pair<int, int>> expected = {{2, 3}, {5, 5}, {7, 8}};
  EXPECT_EQ(ShadedRuns(samples), expected);
}

}  // namespace
}  // namespace quintrel
