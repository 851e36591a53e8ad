// The view from four clicks against the renderer's own camera: the plain
// reproduction of the camera agrees with it, views chosen at random over the
// camera's range are found again from clicks half a pixel off, and clicks
// that outline no rectangle seen from above are refused.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "render/Camera.h"
#include "render/Graphics.h"
#include "site/ViewMatch.h"

namespace quintrel {
namespace {

TViewFrame Frame(int width, int height, double targetZ, double groundAngle) {
  TViewFrame frame;
  frame.ViewWidth = width;
  frame.ViewHeight = height;
  frame.TargetZ = targetZ;
  frame.GroundAngle = groundAngle;
  return frame;
}

// The renderer's camera for a pose: what the program shows.
TCamera ProgramCamera(const TViewPose& pose, const TViewFrame& frame) {
  TGraphics g;
  g.ViewWidth = frame.ViewWidth;
  g.ViewHeight = frame.ViewHeight;
  g.TargetY = frame.TargetY;
  g.TargetZ = frame.TargetZ;
  g.GroundAngle = frame.GroundAngle;
  g.Rig->Angle = pose.Angle;
  g.Rig->EyeHeight = pose.EyeHeight;
  g.Distance = pose.Distance;
  g.PanX = pose.PanX;
  g.PanY = pose.PanY;
  TCamera camera;
  SetUpCamera(g, camera);
  return camera;
}

TPoint2D ProgramProjection(const TCamera& camera, const TPoint3D& p) {
  TPoint2D screen;
  camera.ProjectPoint(p, screen);
  return screen;
}

double Gap(const TPoint2D& a, const TPoint2D& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Views over the camera's range: any turn of rig and site, the eye from
// below its floor to high above, near and far, shifted both ways.
struct TRandomView {
  TViewPose Pose;
  TViewFrame Frame;
  double Length = 0, Width = 0;
};

TRandomView RandomView(std::mt19937& random) {
  const auto uniform = [&random](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  static constexpr struct {
    int Width, Height;
  } kViewports[] = {{796, 408}, {1600, 815}, {1280, 939}};
  // The default carport, a wide modular row, a parking bay.
  static constexpr double kRectangles[][2] = {{5.32, 3.45}, {16.0, 10.5}, {5.0, 2.5}};
  TRandomView v;
  const auto& viewport = kViewports[std::uniform_int_distribution<int>(0, 2)(random)];
  v.Frame = Frame(viewport.Width, viewport.Height, std::uniform_int_distribution<int>(0, 1)(random) ? 1.8 : 0.0,
                  uniform(0, 360));
  const auto& rectangle = kRectangles[std::uniform_int_distribution<int>(0, 2)(random)];
  v.Length = rectangle[0];
  v.Width = rectangle[1];
  v.Pose = {uniform(-180, 180), uniform(-0.5, 9), uniform(3, 40), uniform(-4, 4), uniform(-2, 3)};
  return v;
}

TEST(ViewMatchTest, CameraIsTheRenderersCamera) {
  std::mt19937 random(7);
  for (int n = 0; n < 200; ++n) {
    const TRandomView v = RandomView(random);
    SCOPED_TRACE(n);
    const TCamera program = ProgramCamera(v.Pose, v.Frame);
    const TViewCamera plain = ViewCamera(v.Pose, v.Frame);
    EXPECT_EQ(plain.FocalLength, program.FocalLength);
    for (const auto& [a, b] : {std::pair{plain.Eye, program.Eye}, std::pair{plain.Target, program.Target},
                               std::pair{plain.Right, program.Right}, std::pair{plain.Up, program.Up},
                               std::pair{plain.Forward, program.Forward}}) {
      EXPECT_NEAR(a.x, b.x, 1e-12);
      EXPECT_NEAR(a.y, b.y, 1e-12);
      EXPECT_NEAR(a.z, b.z, 1e-12);
    }
    for (const TPoint3D& p : {TPoint3D{0, 0, 0}, TPoint3D{2.66, 0, -1.7}, TPoint3D{-3, 2.5, 4}}) {
      const TPoint2D a = plain.Project(p), b = ProgramProjection(program, p);
      EXPECT_NEAR(a.x, b.x, 1e-9);
      EXPECT_NEAR(a.y, b.y, 1e-9);
    }
  }
}

TEST(ViewMatchTest, RandomViewsAreFoundAgainFromClicksHalfAPixelOff) {
  std::mt19937 random(19);
  std::uniform_real_distribution<double> jitter(-0.5, 0.5);
  int matched = 0;
  for (int n = 0; n < 4000 && matched < 300; ++n) {
    const TRandomView v = RandomView(random);
    const TCamera program = ProgramCamera(v.Pose, v.Frame);
    const TGroundCorners corners = GroundCorners(v.Length, v.Width);
    // Only views that show the whole rectangle from above, large enough to
    // click: every corner in the picture and in front of the eye.
    TCornerClicks exact;
    bool usable = program.Eye.y > 0.3;
    for (int i = 0; i < kCornerCount; ++i) {
      exact[i] = ProgramProjection(program, corners[i]);
      usable = usable && Dot(corners[i] - program.Eye, program.Forward) > 1.0 && exact[i].x > 5 &&
               exact[i].y > 5 && exact[i].x < v.Frame.ViewWidth - 5 && exact[i].y < v.Frame.ViewHeight - 5;
    }
    if (!usable || CornerOutlineProblem(exact) != TMatchProblem::None) continue;
    // Sides of 20 pixels at least, and no corner within 8 pixels of the
    // diagonal through its neighbours (thinner outlines are refused as
    // lying in a line once clicking moves them half a pixel).
    double smallestSide = std::numeric_limits<double>::max(), lowest = smallestSide;
    for (int i = 0; i < kCornerCount; ++i) {
      const TPoint2D &a = exact[(i + 3) % 4], &b = exact[i], &c = exact[(i + 1) % 4];
      smallestSide = std::min(smallestSide, Gap(b, c));
      lowest = std::min(lowest, std::abs((c.x - a.x) * (b.y - a.y) - (c.y - a.y) * (b.x - a.x)) / Gap(a, c));
    }
    if (smallestSide < 20 || lowest < 8) continue;
    ++matched;

    SCOPED_TRACE(testing::Message() << "view " << n << ": angle " << v.Pose.Angle << " eye " << v.Pose.EyeHeight
                                    << " distance " << v.Pose.Distance << " pan " << v.Pose.PanX << ", "
                                    << v.Pose.PanY << " ground " << v.Frame.GroundAngle);
    const TViewMatch clean = MatchView(exact, v.Length, v.Width, v.Frame);
    ASSERT_EQ(clean.Problem, TMatchProblem::None);
    EXPECT_LT(clean.ResidualPx, 1e-3);

    TCornerClicks clicks = exact;
    for (TPoint2D& click : clicks) click = {click.x + jitter(random), click.y + jitter(random)};
    const TViewMatch found = MatchView(clicks, v.Length, v.Width, v.Frame);
    ASSERT_EQ(found.Problem, TMatchProblem::None);
    EXPECT_LT(found.ResidualPx, 1.0);
    // The program, given the pose found, shows each corner within a pixel
    // of where the true view shows it.
    const TCamera shown = ProgramCamera(found.Pose, v.Frame);
    for (int i = 0; i < kCornerCount; ++i) EXPECT_LT(Gap(ProgramProjection(shown, corners[i]), exact[i]), 1.0) << i;
  }
  EXPECT_EQ(matched, 300);
}

TEST(ViewMatchTest, CluesThatShowNoRectangleFromAboveAreRefused) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct Case {
    const char* Name;
    TCornerClicks Clicks;
    double Length, Width;
    TMatchProblem Expected;
  } cases[] = {
      {"all four in a line", {{{100, 100}, {200, 101}, {300, 102}, {400, 103}}}, 5, 3, TMatchProblem::CornersInLine},
      {"three in a line", {{{200, 300}, {400, 300}, {600, 301}, {400, 100}}}, 5, 3, TMatchProblem::CornersInLine},
      {"two on one spot", {{{200, 100}, {600, 100}, {600, 100}, {200, 300}}}, 5, 3, TMatchProblem::CornersInLine},
      {"sides crossing", {{{200, 100}, {600, 100}, {200, 300}, {600, 300}}}, 5, 3, TMatchProblem::SidesCross},
      {"a corner inside", {{{200, 100}, {600, 100}, {400, 150}, {200, 300}}}, 5, 3, TMatchProblem::NotConvex},
      {"counter-clockwise", {{{200, 100}, {200, 300}, {600, 300}, {600, 100}}}, 5, 3, TMatchProblem::SeenFromBelow},
      {"not a number", {{{nan, 100}, {600, 100}, {600, 300}, {200, 300}}}, 5, 3, TMatchProblem::NoView},
      {"no rectangle", {{{200, 100}, {600, 100}, {600, 300}, {200, 300}}}, 0, 3, TMatchProblem::NoView},
  };
  const TViewFrame frame = Frame(796, 408, 0, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const TViewMatch match = MatchView(c.Clicks, c.Length, c.Width, frame);
    EXPECT_EQ(match.Problem, c.Expected);
    EXPECT_EQ(match.Pose.Distance, 0);
    EXPECT_NE(MatchProblemText(c.Expected)[0], '\0');
  }
}

TEST(ViewMatchTest, RefusedWhenThePointTheViewTurnsAboutLiesBehindTheEye) {
  // A view of the rectangle from 12 m in front of it; the camera turning
  // about a line 30 m further back cannot show it so.
  const TViewFrame near = Frame(796, 408, 0, 0);
  const TViewCamera camera = ViewCamera({0, 3, 12, 0, 0}, near);  // at z = 12, looking along -z
  TCornerClicks clicks;
  const TGroundCorners corners = GroundCorners(5.32, 3.45);
  for (int i = 0; i < kCornerCount; ++i) clicks[i] = camera.Project(corners[i]);
  ASSERT_EQ(MatchView(clicks, 5.32, 3.45, near).Problem, TMatchProblem::None);
  const TViewFrame farPivot = Frame(796, 408, camera.Eye.z + 30, 0);
  EXPECT_EQ(MatchView(clicks, 5.32, 3.45, farPivot).Problem, TMatchProblem::NoView);
}

}  // namespace
}  // namespace quintrel
