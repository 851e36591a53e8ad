// The photo page's "4 corners" mode as the customer uses it: four clicks on
// the photo solve the view, a dragged click moves it at once, clicks that
// outline no rectangle are refused with the view left alone, another
// rectangle is typed in centimetres, and Cancel puts the photo's pose back.
#include <algorithm>
#include <cmath>

#include "core/Messages.h"
#include "render/Graphics.h"
#include "site/ViewMatch.h"
#include "tests/designtool/ToolTestSupport.h"

namespace quintrel::testing {
namespace {

// Keeps what the value entry was filled with and its acceptance.
class TEntryHost : public TRecordingHost {
 public:
  void ShowValueEntry(const TValueEntryTexts& texts, std::function<bool(const std::string&)> accept) override {
    Texts = texts;
    Accept = std::move(accept);
  }
  TValueEntryTexts Texts;
  std::function<bool(const std::string&)> Accept;
};

TViewPose PoseOf(const TGraphics& g) { return {g.Rig->Angle, g.Rig->EyeHeight, g.Distance, g.PanX, g.PanY}; }

TViewFrame FrameOf(const TGraphics& g) {
  TViewFrame frame;
  frame.ViewWidth = g.ViewWidth;
  frame.ViewHeight = g.ViewHeight;
  frame.TargetY = g.TargetY;
  frame.TargetZ = g.TargetZ;
  frame.GroundAngle = g.GroundAngle;
  return frame;
}

void ExpectSamePose(const TViewPose& a, const TViewPose& b) {
  EXPECT_EQ(a.Angle, b.Angle);
  EXPECT_EQ(a.EyeHeight, b.EyeHeight);
  EXPECT_EQ(a.Distance, b.Distance);
  EXPECT_EQ(a.PanX, b.PanX);
  EXPECT_EQ(a.PanY, b.PanY);
}

class CornerMatchingTest : public DesignToolTest {
 protected:
  void SetUp() override {
    Build("design.quintrel", false, &entryHost_);
    auto added = std::make_unique<TBTLPhoto>();
    added->Picture->TexWidth = 4000;
    added->Picture->TexHeight = 3000;
    photo_ = tool_->document.Photos.Add(std::move(added));
    tool_->document.Photos.photoShown = 1;
    tool_->SelectPhoto(photo_);
    tool_->SetPhotoMatching(true);
    photoPose_ = PoseOf(graphics_);
  }

  // Where the view `pose` shows the carport's footprint, in whole pixels as
  // the pointer gives them.
  TCornerClicks CornersShownBy(const TViewPose& pose) {
    const TViewCamera camera = ViewCamera(pose, FrameOf(graphics_));
    const TGroundCorners corners = GroundCorners(tool_->document.Shed().Length, tool_->document.Shed().TotalWidth);
    TCornerClicks clicks;
    for (int i = 0; i < kCornerCount; ++i) {
      const TPoint2D p = camera.Project(corners[i]);
      clicks[i] = {std::round(p.x), std::round(p.y)};
    }
    return clicks;
  }

  void ClickAt(const TPoint2D& p) {
    tool_->PointerDown(static_cast<int>(p.x), static_cast<int>(p.y), kLeftButton);
    tool_->PointerUp(static_cast<int>(p.x), static_cast<int>(p.y), 0);
  }

  // The largest distance between the clicks and the footprint's corners as
  // the current view shows them.
  double Miss(const TCornerClicks& clicks) {
    const TViewCamera camera = ViewCamera(PoseOf(graphics_), FrameOf(graphics_));
    const TGroundCorners corners = GroundCorners(tool_->cornerMatching.RectangleLength(),
                                                 tool_->cornerMatching.RectangleWidth());
    double miss = 0;
    for (int i = 0; i < kCornerCount; ++i) {
      const TPoint2D p = camera.Project(corners[i]);
      miss = std::max(miss, std::hypot(p.x - clicks[i].x, p.y - clicks[i].y));
    }
    return miss;
  }

  std::string Caption(const char* name) {
    const TGLText* text = Layout(kCornerPanelName).FindText(name);
    return text ? text->Caption : "(none)";
  }

  TEntryHost entryHost_;
  TBTLPhoto* photo_ = nullptr;
  TViewPose photoPose_;
};

TEST_F(CornerMatchingTest, FourClicksSolveTheViewADraggedClickMovesItAndCancelRestoresThePose) {
  EXPECT_EQ(VisibleNames(), (std::vector<std::string>{"PhotoMatchingMenu", kCornerPanelName}));
  const TCornerClicks clicks = CornersShownBy({-62, 3.2, 11, 0.4, -0.3});
  for (const TPoint2D& c : clicks) {
    // On the photo, clear of the panels.
    ASSERT_GT(c.x, 160);
    ASSERT_LT(c.x, 640);
    ASSERT_GT(c.y, 20);
    ASSERT_LT(c.y, 390);
  }

  ClickAt(clicks[0]);  // mode still off: nothing is placed
  EXPECT_EQ(tool_->cornerMatching.ClickCount(), 0);
  ASSERT_TRUE(Click(kCornerPanelName, "Corners"));
  ASSERT_TRUE(tool_->cornerMatching.Active());
  EXPECT_EQ(Caption("CornersStep"), "Kliknij naro\xBFnik 1/4");
  for (int i = 0; i < 3; ++i) ClickAt(clicks[i]);
  EXPECT_EQ(Caption("CornersStep"), "Kliknij naro\xBFnik 4/4");
  ExpectSamePose(PoseOf(graphics_), photoPose_);  // nothing solved before the fourth

  ClickAt(clicks[3]);
  EXPECT_EQ(tool_->cornerMatching.Problem(), TMatchProblem::None);
  EXPECT_LT(tool_->cornerMatching.ResidualPx(), 1.0);
  EXPECT_LT(Miss(clicks), 1.0);
  EXPECT_NEAR(graphics_.Rig->Angle, -62, 0.5);
  EXPECT_NE(Caption("CornersError").find(" px"), std::string::npos);

  // Dragging the rear right click: the view follows before the release.
  TCornerClicks dragged = clicks;
  dragged[2] = {clicks[2].x + 12, clicks[2].y + 6};
  tool_->PointerDown(static_cast<int>(clicks[2].x), static_cast<int>(clicks[2].y), kLeftButton);
  tool_->PointerMove(static_cast<int>(dragged[2].x), static_cast<int>(dragged[2].y), kLeftButton);
  EXPECT_EQ(tool_->cornerMatching.Clicks()[2].x, dragged[2].x);
  EXPECT_LT(Miss(dragged), tool_->cornerMatching.ResidualPx() + 1e-9);
  EXPECT_GT(Miss(clicks), 1.0);
  tool_->PointerUp(static_cast<int>(dragged[2].x), static_cast<int>(dragged[2].y), 0);

  // A left drag elsewhere does not move the camera in this mode.
  const TViewPose solved = PoseOf(graphics_);
  tool_->PointerDown(400, 300, kLeftButton);
  tool_->PointerMove(450, 250, kLeftButton);
  tool_->PointerUp(450, 250, 0);
  ExpectSamePose(PoseOf(graphics_), solved);

  ASSERT_TRUE(Click("PhotoMatchingMenu", "Cancel"));
  ExpectSamePose(PoseOf(graphics_), photoPose_);
  EXPECT_FALSE(tool_->cornerMatching.Active());
  EXPECT_EQ(tool_->document.Photos.photoMatching, 0);
}

TEST_F(CornerMatchingTest, ClicksThatOutlineNoRectangleAreRefusedAndTheViewStays) {
  ASSERT_TRUE(Click(kCornerPanelName, "Corners"));
  const TPoint2D inLine[] = {{200, 100}, {300, 150}, {400, 200}, {500, 250}};
  MessageCapture messages;
  for (const TPoint2D& p : inLine) ClickAt(p);
  EXPECT_EQ(tool_->cornerMatching.Problem(), TMatchProblem::CornersInLine);
  EXPECT_EQ(messages.Messages(), std::vector<std::string>{MatchProblemText(TMatchProblem::CornersInLine)});
  EXPECT_EQ(Caption("CornersStep"), MatchProblemText(TMatchProblem::CornersInLine));
  EXPECT_EQ(Caption("CornersError"), "");
  ExpectSamePose(PoseOf(graphics_), photoPose_);

  // Dragging the wrong clicks where the corners are gives the view; on the
  // way only the panel tells what is still wrong.
  messages.Clear();
  const TCornerClicks clicks = CornersShownBy({-40, 2.5, 9, 0, 0});
  for (int i = 0; i < kCornerCount; ++i) {
    tool_->PointerDown(static_cast<int>(inLine[i].x), static_cast<int>(inLine[i].y), kLeftButton);
    tool_->PointerMove(static_cast<int>(clicks[i].x), static_cast<int>(clicks[i].y), kLeftButton);
    tool_->PointerUp(static_cast<int>(clicks[i].x), static_cast<int>(clicks[i].y), 0);
  }
  EXPECT_EQ(tool_->cornerMatching.Problem(), TMatchProblem::None);
  EXPECT_LT(Miss(clicks), 1.0);
  EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(CornerMatchingTest, APressTakesHoldOfTheNearestClick) {
  ASSERT_TRUE(Click(kCornerPanelName, "Corners"));
  ClickAt({300, 300});
  ClickAt({400, 300});
  // The first click corrected to lie beside the second.
  tool_->PointerDown(300, 300, kLeftButton);
  tool_->PointerMove(392, 300, kLeftButton);
  tool_->PointerUp(392, 300, 0);
  tool_->PointerDown(400, 300, kLeftButton);
  tool_->PointerMove(450, 250, kLeftButton);
  tool_->PointerUp(450, 250, 0);
  EXPECT_EQ(tool_->cornerMatching.ClickCount(), 2);
  EXPECT_EQ(tool_->cornerMatching.Clicks()[0], (TPoint2D{392, 300}));
  EXPECT_EQ(tool_->cornerMatching.Clicks()[1], (TPoint2D{450, 250}));
}

TEST_F(CornerMatchingTest, AnotherRectangleIsTypedInCentimetres) {
  const TBTLShed& shed = tool_->document.Shed();
  ASSERT_TRUE(Click(kCornerPanelName, "CornersRectValue"));
  EXPECT_EQ(entryHost_.Texts.Label, "D\xB3ugo\x9C\xE6 x szeroko\x9C\xE6 [cm]");
  EXPECT_EQ(entryHost_.Texts.Value, std::to_string(std::lround(shed.Length * 100)) + " x " +
                                        std::to_string(std::lround(shed.TotalWidth * 100)));
  ASSERT_TRUE(entryHost_.Accept);

  const struct {
    const char* Typed;
    bool Taken;
    double Length, Width;  // metres afterwards
  } cases[] = {
      {"500 x 250", true, 5.0, 2.5},
      {" 480X240 ", true, 4.8, 2.4},
      {"2 x 99999", true, 0.1, 100.0},  // kept within 10 cm and 100 m
      {"500", false, 0.1, 100.0},
      {"five x two", false, 0.1, 100.0},
      {"0 x 250", false, 0.1, 100.0},
      {"", true, shed.Length, shed.TotalWidth},  // back to the carport
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    MessageCapture messages;
    EXPECT_EQ(entryHost_.Accept(c.Typed), c.Taken);
    EXPECT_EQ(messages.Messages().size(), c.Taken ? 0u : 1u);
    EXPECT_DOUBLE_EQ(tool_->cornerMatching.RectangleLength(), c.Length);
    EXPECT_DOUBLE_EQ(tool_->cornerMatching.RectangleWidth(), c.Width);
  }

  // A rectangle typed after the clicks solves the view again for it.
  ASSERT_TRUE(Click(kCornerPanelName, "Corners"));
  EXPECT_TRUE(entryHost_.Accept("400 x 300"));
  const TViewCamera camera = ViewCamera({-70, 4, 12, 0, 0}, FrameOf(graphics_));
  const TGroundCorners corners = GroundCorners(4.0, 3.0);
  TCornerClicks clicks;
  for (int i = 0; i < kCornerCount; ++i) {
    const TPoint2D p = camera.Project(corners[i]);
    clicks[i] = {std::round(p.x), std::round(p.y)};
    ClickAt(clicks[i]);
  }
  EXPECT_LT(Miss(clicks), 1.0);
  EXPECT_TRUE(entryHost_.Accept("800 x 600"));
  EXPECT_LT(Miss(clicks), 1.0);
  EXPECT_GT(graphics_.Distance, 18);  // twice as large: about twice as far
}

}  // namespace
}  // namespace quintrel::testing
