// The options pages at work: the background switches set the scenery and
// follow a design's, the time and direction sliders, the place and date
// windows through the host, the shadow box, and the "Time" page refreshed
// from a replaced design.
#include "core/Text.h"
#include "render/Graphics.h"
#include "site/PlaceEntry.h"
#include "site/SiteTexts.h"
#include "tests/designtool/ToolTestSupport.h"
#include "ui/GLCheckBox.h"
#include "ui/GLRadioButton.h"
#include "ui/GLSlider.h"
#include "ui/GLText.h"

namespace quintrel::testing {
namespace {

// Answers the place and date windows as the customer would.
class TSiteHost : public TRecordingHost {
 public:
  // Each call is recorded. With PlaceName empty the window counts as cancelled and site is left as
  // it was. Otherwise an entry is prepared from the current site, and every listed place whose
  // name matches exactly is chosen in turn, so with duplicates the last one wins. The answer is
  // whatever Accept returns, and Accept writes into site. If no name matches, nothing is chosen
  // and Accept decides on the prepared values alone.
  bool ChoosePlace(TSiteValues& site, const TMKList<TBTLLocation>& places) override {
    Calls.push_back("place");
    if (PlaceName.empty()) return false;
    TPlaceEntry entry;
    entry.Prepare(site);
    for (int i = 0; i < places.Count(); ++i)
      if (places.Get(i)->name == PlaceName) entry.ChooseListed(*places.Get(i));
    std::string message;
    return entry.Accept(site, message);
  }
  // A Date of 0 stands for a cancelled window. Any other value is handed back as it is: a day
  // number with the time of day as its fraction, for example DayNumber(2015, 12, 21) + 1110 /
  // 1440.0 for 18:30.
  bool ChooseDate(double& dateTime) override {
    Calls.push_back("date");
    if (Date == 0) return false;
    dateTime = Date;
    return true;
  }

  std::string PlaceName;  // empty: cancelled
  double Date = 0;        // 0: cancelled
};

class SitePagesTest : public DesignToolTest {
 protected:
  void SetUp() override {
    // On a host that answers the windows.
    Build("design.quintrel", false, &siteHost_);
    // Page reaches each page through its entry in the options menu, so every test starts with that
    // menu open.
    tool_->OpenMenu("Options");
  }

  // Clicks the page's menu entry first, so the page is shown before its layout is returned; Layout
  // adds a failure if the name is unknown.
  TGLLayout& Page(const char* name) {
    Click("OptionsMenu", name);
    return Layout(name);
  }
  // Both helpers read from the "Time" page, whichever page was opened last.
  std::string Caption(const char* name) { return Layout("Time").FindText(name)->Caption; }
  TGLSlider& Slider(const char* name) { return *Layout("Time").FindSlider(name); }

  TSiteHost siteHost_;
};

// The steps run in order and share state. Each pair is what the scenery must be after that click,
// so panorama and ground switch independently: for example, Ground2 keeps panorama 0 from Pano0,
// and Pano1 keeps ground 0 from Ground0.
TEST_F(SitePagesTest, TheBackgroundSwitchesSetTheScenery) {
  TGLLayout& page = Page("Background");
  const struct {
    const char* Radio;
    int Panorama, Ground;
  } steps[] = {{"Pano0", 0, 1}, {"Ground2", 0, 2}, {"Ground0", 0, 0}, {"Pano1", 1, 0}, {"Ground1", 1, 1}};
  for (const auto& step : steps) {
    EXPECT_TRUE(Click("Background", step.Radio)) << step.Radio;
    EXPECT_EQ(graphics_.PanoramaMode, step.Panorama) << step.Radio;
    EXPECT_EQ(graphics_.GroundKind, step.Ground) << step.Radio;
    EXPECT_TRUE(page.FindRadioButton(step.Radio)->Checked);
  }
  // The pavement starts on, so the first click turns both the flag and the box off, and the second
  // turns both on again.
  Click("Background", "Pavement");
  EXPECT_EQ(graphics_.ShowPavement, 0);
  EXPECT_FALSE(page.FindCheckBox("Pavement")->Checked);
  Click("Background", "Pavement");
  EXPECT_EQ(graphics_.ShowPavement, 1);
  EXPECT_TRUE(page.FindCheckBox("Pavement")->Checked);
}

TEST_F(SitePagesTest, TheBackgroundPageFollowsTheSceneryOfAReplacedDesign) {
  // The scenery is set in the document before DesignReplaced, so the page's checks must come from
  // the design and not from earlier clicks.
  tool_->document.View.PanoramaMode = 0;
  tool_->document.View.GroundKind = 2;
  tool_->document.View.ShowPavement = 0;
  tool_->DesignReplaced();
  TGLLayout& page = Page("Background");
  for (const char* on : {"Pano0", "Ground2"}) EXPECT_TRUE(page.FindRadioButton(on)->Checked) << on;
  for (const char* off : {"Pano1", "Ground0", "Ground1"}) EXPECT_FALSE(page.FindRadioButton(off)->Checked) << off;
  EXPECT_FALSE(page.FindCheckBox("Pavement")->Checked);
  // Box and flag stay in step.
  Click("Background", "Pavement");
  EXPECT_EQ(graphics_.ShowPavement, 1);
  EXPECT_TRUE(page.FindCheckBox("Pavement")->Checked);
}

TEST_F(SitePagesTest, TheTimeSliderKeepsTheDate) {
  Page("Time");
  EXPECT_EQ(Caption("TimeValue"), "12:00");
  // The slider's value is the minute of the day. 1439 gives 23:59 and 0 gives midnight, and in
  // both cases the date part stays 2015-07-01.
  Slider("TimeSl").SetValue(1439, Notify::Yes);
  EXPECT_EQ(tool_->document.Site.dateText, "2015-07-01 23:59:00");
  EXPECT_EQ(Caption("TimeValue"), "23:59");
  EXPECT_EQ(Caption("DateValue"), "2015-07-01");
  Slider("TimeSl").SetValue(0, Notify::Yes);
  EXPECT_EQ(tool_->document.Site.dateText, "2015-07-01 00:00:00");
}

TEST_F(SitePagesTest, TheDirectionSliderTurnsTheSiteAndNamesTheDirection) {
  Page("Time");
  // The values include 350 and a return to 0. Each one must reach the document's azimuth, the
  // ground angle and the caption alike.
  for (int azimuth : {45, 90, 100, 350, 0}) {
    Slider("Azimuth").SetValue(azimuth, Notify::Yes);
    EXPECT_EQ(tool_->document.Site.azimuth, azimuth);
    EXPECT_EQ(graphics_.GroundAngle, azimuth);
    EXPECT_EQ(Caption("AzimuthValue"), AzimuthText(azimuth));
  }
  Slider("Azimuth").SetValue(90, Notify::Yes);
  EXPECT_EQ(ToUtf8(Caption("AzimuthValue")), "90\u00B0 [E]");
}

TEST_F(SitePagesTest, TheShadowBoxSwitchesTheShadow) {
  Page("Time");
  Click("Time", "Shadow");
  EXPECT_EQ(tool_->document.Site.shadow, 1);
  Click("Time", "Shadow");
  EXPECT_EQ(tool_->document.Site.shadow, 0);
}

TEST_F(SitePagesTest, ThePlaceWindowSetsThePlaceAndPausesThePointer) {
  Page("Time");
  // The host's clock reads 50000 when the window closes, and that tick is what dialogClosedAt must
  // hold.
  siteHost_.Ticks = 50000;
  EXPECT_TRUE(Click("Time", "SetLocation"));  // cancelled
  EXPECT_EQ(siteHost_.Calls.back(), "place");
  EXPECT_EQ(ToUtf8(Caption("City")), "Gda\u0144sk");
  // A cancelled window leaves the city unchanged and records no closing time.
  EXPECT_EQ(tool_->dialogClosedAt, 0u);

  siteHost_.PlaceName = "Nowy Jork";
  Click("Time", "SetLocation");
  EXPECT_EQ(Caption("City"), "Nowy Jork , USA");
  EXPECT_EQ(tool_->document.Site.timeZone, 5);
  EXPECT_EQ(tool_->document.Site.longitude, -74.0167);
  EXPECT_EQ(tool_->dialogClosedAt, 50000u);
  // The click that closed the window must not turn the view.
  siteHost_.Ticks = 51999;
  EXPECT_FALSE(tool_->PointerMove(300, 200, kLeftButton));
  siteHost_.Ticks = 52000;
  EXPECT_TRUE(tool_->PointerMove(300, 200, 0));
}

TEST_F(SitePagesTest, TheDateWindowSetsDateAndTimeAndTheSliderFollows) {
  Page("Time");
  Click("Time", "BDate");  // cancelled
  EXPECT_EQ(siteHost_.Calls.back(), "date");
  EXPECT_EQ(tool_->document.Site.dateTime, kStartDateTime);
  EXPECT_EQ(Caption("DateValue"), "2015-07-01");

  // 18 * 60 + 30 = 1110 minutes, which must come back as 18:30 in the text, the caption and the
  // slider.
  siteHost_.Date = DayNumber(2015, 12, 21) + (18 * 60 + 30) / 1440.0;
  siteHost_.Ticks = 70000;
  Click("Time", "BDate");
  EXPECT_EQ(tool_->document.Site.dateText, "2015-12-21 18:30:00");
  EXPECT_EQ(Caption("TimeValue"), "18:30");
  EXPECT_EQ(Caption("DateValue"), "2015-12-21");
  EXPECT_EQ(Slider("TimeSl").Value, 18 * 60 + 30);
  EXPECT_EQ(tool_->dialogClosedAt, 70000u);
}

TEST_F(SitePagesTest, AReplacedDesignSetsTheTimePageAndIsAppliedFromIt) {
  // 18:30 on the chosen date is again 1110 minutes on the time slider.
  tool_->document.Site.SetDateTime(DayNumber(2016, 1, 15) + (18 * 60 + 30) / 1440.0);
  tool_->document.Site.azimuth = 47.6;
  tool_->document.Site.cityName = "Rzym";
  tool_->document.Site.shadow = 1;
  tool_->DesignReplaced();
  EXPECT_EQ(Slider("TimeSl").Value, 1110);
  // The slider holds 47 for an azimuth of 47.6, and the document's azimuth and the ground angle
  // are then set back from the slider.
  EXPECT_EQ(Slider("Azimuth").Value, 47);
  EXPECT_EQ(tool_->document.Site.azimuth, 47);  // as the slider has it
  EXPECT_EQ(graphics_.GroundAngle, 47);
  EXPECT_EQ(tool_->document.Site.dateText, "2016-01-15 18:30:00");
  EXPECT_EQ(Caption("City"), "Rzym");
  EXPECT_EQ(Caption("AzimuthValue"), AzimuthText(47));
  EXPECT_EQ(Caption("DateValue"), "2016-01-15");
  EXPECT_TRUE(Layout("Time").FindCheckBox("Shadow")->Checked);
}

}  // namespace
}  // namespace quintrel::testing
