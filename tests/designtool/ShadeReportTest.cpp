// The shade report of the "Time" page: the line for the chosen time, the
// day's plot and the shaded hours follow time, date, place, design and
// language, and nothing is computed while the page is hidden.
#include <cmath>

#include "designtool/ShadeReport.h"
#include "site/SiteTexts.h"
#include "tests/designtool/ToolTestSupport.h"
#include "ui/GLPlot.h"
#include "ui/GLSlider.h"
#include "ui/GLText.h"

namespace quintrel::testing {
namespace {

class ShadeReportTest : public DesignToolTest {
 protected:
  void SetUp() override {
    LoadTranslationTables();
    Build();
    tool_->OpenMenu("Options");
    Click("OptionsMenu", "Time");
  }

  void Update() { UpdateShadeReport(*tool_, TDayWork::Whole); }
  std::string Caption(const char* name) { return Layout("Time").FindText(name)->Caption; }
  TGLPlot& Plot() { return *Layout("Time").FindPlot("ShadePlot"); }

  // The share the carport gives at the site's place and chosen time.
  std::optional<double> Expected() {
    return TCarportShade(tool_->document.Shed()).At(ShadePlaceOf(tool_->document.Site), *ParseDateText(tool_->document.Site.dateText)).Shaded;
  }
  std::string ExpectedText() { return std::to_string(std::lround(*Expected() * 100)) + " %"; }
  void SetTime(int minutes) { Layout("Time").FindSlider("TimeSl")->SetValue(minutes, Notify::Yes); }
  // The quarter hours with the sun up.
  std::size_t QuarterHoursOfDaylight() {
    std::size_t count = 0;
    for (int minute = 0; minute < 1440; minute += 15) count += minute >= Plot().From && minute < Plot().To;
    return count;
  }
};

TEST_F(ShadeReportTest, FollowsTheChosenTimeAndMarksItOnTheDay) {
  Update();
  EXPECT_EQ(Caption("LShade"), "Cie\xF1 na miejscu parkingowym:");
  EXPECT_EQ(Caption("ShadeValue"), ExpectedText());
  EXPECT_TRUE(tool_->shadeReport.DayComplete());
  // Gdańsk on 1 July: quarter hours from about 3:15 to 20:15.
  EXPECT_NEAR(Plot().From, 3 * 60 + 15, 10);
  EXPECT_NEAR(Plot().To, 20 * 60 + 20, 10);
  EXPECT_EQ(Plot().Points.size(), QuarterHoursOfDaylight());
  EXPECT_EQ(Plot().Marker, 12 * 60.0);
  EXPECT_EQ(Caption("ShadeRise"), ClockOfDay(static_cast<int>(std::lround(Plot().From))));
  EXPECT_NE(Caption("ShadeHours"), "...");

  SetTime(9 * 60 + 10);
  Update();
  EXPECT_EQ(Caption("ShadeValue"), ExpectedText());
  EXPECT_EQ(Plot().Marker, 9 * 60 + 10.0);
  EXPECT_NEAR(*Plot().ValueAt(9 * 60 + 10), *Expected(), 0.1);

  SetTime(23 * 60);
  Update();
  EXPECT_EQ(Caption("ShadeValue"), "noc");
  EXPECT_FALSE(Plot().Marker.has_value());
  EXPECT_EQ(Plot().Points.size(), QuarterHoursOfDaylight());
}

TEST_F(ShadeReportTest, FollowsDatePlaceDirectionDesignAndLanguage) {
  Update();
  const std::string summer = Caption("ShadeHours");
  const double summerFrom = Plot().From;

  tool_->document.Site.SetDateTime(DayNumber(2015, 12, 21) + 0.5);
  Update();
  EXPECT_EQ(Caption("ShadeValue"), ExpectedText());
  EXPECT_GT(Plot().From, summerFrom + 4 * 60);
  EXPECT_NE(Caption("ShadeHours"), summer);

  tool_->document.Site.latitude = -33.8667;  // Sydney's latitude: midsummer in December
  tool_->document.Site.longitude = 151.2167;
  tool_->document.Site.timeZone = -10;
  Update();
  EXPECT_EQ(Caption("ShadeValue"), ExpectedText());
  EXPECT_LT(Plot().From, 6 * 60);

  Layout("Time").FindSlider("Azimuth")->SetValue(90, Notify::Yes);
  Update();
  EXPECT_EQ(Caption("ShadeValue"), ExpectedText());

  tool_->document.Shed().Width = 5.0;
  tool_->ApplyChange(TChange::MainStructure);
  Update();
  EXPECT_EQ(Caption("ShadeValue"), ExpectedText());

  tool_->ApplyLanguage(2);
  Update();
  EXPECT_EQ(Caption("LShade"), "Shade on the parking area:");
  EXPECT_EQ(Caption("LShadeHours"), "Half or more in shade:");
}

TEST_F(ShadeReportTest, RestsWhileThePageIsHidden) {
  Update();
  const std::string noon = Caption("ShadeValue");
  tool_->OpenMenu("");
  SetTime(0);
  Update();
  EXPECT_EQ(Caption("ShadeValue"), noon);
  tool_->OpenMenu("Options");
  Update();
  EXPECT_EQ(Caption("ShadeValue"), "noc");
}

}  // namespace
}  // namespace quintrel::testing
