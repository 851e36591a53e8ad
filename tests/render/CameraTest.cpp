// The orbiting camera: the eye's floor, projection and rays through the
// view's centre, the site turn, and the pointer rules for the view values.
#include <gtest/gtest.h>

#include <cmath>

#include "render/Camera.h"
#include "render/Graphics.h"

namespace quintrel {
namespace {

// The view values after start-up.
void StartView(TGraphics& g) {
  // Distance, eye height and orbit angle as the program starts; the other view values keep
  // TGraphics' defaults.
  g.Distance = 7.89;
  g.Rig->EyeHeight = 4.6;
  g.Rig->Angle = -48.697;
}

TEST(CameraTest, EyeNeverBelowSixtyCentimetres) {
  struct Case {
    double eyeHeight, targetY, expectedEyeY;
  };
  const Case cases[] = {
      {-5, 1, 0.6},    // far below the floor
      {-0.4, 1, 0.6},  // exactly at the floor
      {0, 0.3, 0.6},
      {4.6, 1, 5.6},   // above the floor: as set
      {-0.3, 1, 0.7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.eyeHeight);
    TGraphics g;
    StartView(g);
    g.Rig->EyeHeight = c.eyeHeight;
    g.TargetY = c.targetY;
    TCamera camera;
    SetUpCamera(g, camera);
    EXPECT_NEAR(camera.Eye.y, c.expectedEyeY, 1e-12);
  }
}

// Checks every pair of site turn and orbit angle, including a full quarter turn and angles past
// 90.
TEST(CameraTest, TargetProjectsToTheViewCentreAndTheCentreRayHitsIt) {
  for (double groundAngle : {0.0, 37.0, 90.0, 250.0}) {
    for (double angle : {-48.697, 0.0, 135.0}) {
      SCOPED_TRACE(testing::Message() << "ground " << groundAngle << " angle " << angle);
      TGraphics g;
      StartView(g);
      g.GroundAngle = groundAngle;
      g.Rig->Angle = angle;
      g.TargetZ = 0.75;
      TCamera camera;
      SetUpCamera(g, camera);
      TPoint2D screen;
      EXPECT_TRUE(camera.ProjectPoint(camera.Target, screen));
      EXPECT_NEAR(screen.x, g.ViewWidth * 0.5, 1e-6);  // Normalize snaps tiny components
      EXPECT_NEAR(screen.y, g.ViewHeight * 0.5, 1e-6);

      TPoint3D origin, point;
      // For the centre pixel the ray starts at the eye, and its second point is the target itself.
      camera.ScreenRay(g.ViewWidth * 0.5, g.ViewHeight * 0.5, origin, point);
      EXPECT_EQ(origin, camera.Eye);
      EXPECT_NEAR(point.x, camera.Target.x, 1e-7);
      EXPECT_NEAR(point.y, camera.Target.y, 1e-7);
      EXPECT_NEAR(point.z, camera.Target.z, 1e-7);
    }
  }
}

// Round trip: the ray through pixel (100, 300), projected back, lands on the same pixel within
// 1e-9.
TEST(CameraTest, ProjectionAndRayAgreeOffCentre) {
  TGraphics g;
  StartView(g);
  TCamera camera;
  SetUpCamera(g, camera);
  TPoint3D origin, point;
  camera.ScreenRay(100, 300, origin, point);
  TPoint2D screen;
  camera.ProjectPoint(point, screen);
  EXPECT_NEAR(screen.x, 100, 1e-9);
  EXPECT_NEAR(screen.y, 300, 1e-9);
}

// With the two horizontal offsets at right angles, a cross product of -Distance² means both have
// length Distance and the x-z angle fell by 90 degrees. The eye height does not change.
TEST(CameraTest, SiteAzimuthTurnsTheEyeAQuarterAroundTheLookAtLine) {
  TGraphics g;
  StartView(g);
  TCamera before, after;
  SetUpCamera(g, before);
  g.GroundAngle = 90;
  SetUpCamera(g, after);
  const TPoint3D a = before.Eye - before.Target, b = after.Eye - after.Target;
  EXPECT_NEAR(a.x * b.x + a.z * b.z, 0, 1e-6);                     // horizontally at right angles
  EXPECT_NEAR(a.x * b.z - a.z * b.x, -Square(g.Distance), 1e-6);  // the angle in x-z went down by 90
  EXPECT_DOUBLE_EQ(a.y, b.y);
}

// PanX moves along the camera's Right axis and PanY along world y, for the eye and the target
// alike, so the view's direction stays the same.
TEST(CameraTest, PanShiftsEyeAndTargetWithoutTurningTheAxes) {
  TGraphics g;
  StartView(g);
  TCamera plain, shifted;
  SetUpCamera(g, plain);
  g.PanX = 1.5;
  g.PanY = -0.5;
  SetUpCamera(g, shifted);
  const TPoint3D expected = plain.Right * 1.5 + TPoint3D{0, -0.5, 0};
  const TPoint3D eyeShift = shifted.Eye - plain.Eye, targetShift = shifted.Target - plain.Target;
  for (const TPoint3D& shift : {eyeShift, targetShift}) {
    EXPECT_NEAR(shift.x, expected.x, 1e-12);
    EXPECT_NEAR(shift.y, expected.y, 1e-12);
    EXPECT_NEAR(shift.z, expected.z, 1e-12);
  }
  EXPECT_EQ(shifted.Forward, plain.Forward);
  EXPECT_EQ(shifted.Right, plain.Right);
}

// Checks unit length for all three axes, and that Up is perpendicular to Right and Forward and
// points upward. FocalLength is 204 / tan(25°), about 437.5.
TEST(CameraTest, BasisIsOrthonormal) {
  TGraphics g;
  StartView(g);
  TCamera camera;
  SetUpCamera(g, camera);
  EXPECT_NEAR(Length(camera.Right), 1, 1e-12);
  EXPECT_NEAR(Length(camera.Up), 1, 1e-12);
  EXPECT_NEAR(Length(camera.Forward), 1, 1e-12);
  EXPECT_NEAR(Dot(camera.Right, camera.Up), 0, 1e-12);
  EXPECT_NEAR(Dot(camera.Forward, camera.Up), 0, 1e-12);
  EXPECT_GT(camera.Up.y, 0);
  EXPECT_NEAR(camera.FocalLength, 204 / std::tan(DegToRad(25)), 1e-9);
}

// The projector copies the view's size. For points behind the eye it returns NaN coordinates
// rather than mirrored positions.
TEST(CameraTest, PickingProjectionHidesPointsBehindTheEye) {
  TGraphics g;
  StartView(g);
  TCamera camera;
  SetUpCamera(g, camera);
  const TViewProjector view = camera.Projector();
  EXPECT_EQ(view.Width, g.ViewWidth);
  const TPoint2D centre = view.ToScreen(camera.Target);
  EXPECT_NEAR(centre.x, g.ViewWidth * 0.5, 1e-9);
  // One unit straight behind the eye.
  const TPoint2D behind = view.ToScreen(camera.Eye - camera.Forward);
  EXPECT_TRUE(std::isnan(behind.x));
  EXPECT_TRUE(std::isnan(behind.y));
}

// A step of 120 moves one unit: a positive step comes closer and a negative one goes farther. The
// distance is clamped only at the bound it moves towards (2 when closer, 60 when farther).
TEST(CameraTest, WheelStepsCheckOnlyTheBoundTheyMoveTowards) {
  struct Case {
    double from;
    int delta;
    double to;
  };
  // From 70, coming closer gives 69 because the upper bound is not checked. From 1, coming closer
  // would give 0, so it is clamped to 2.
  const Case cases[] = {
      {8, -120, 9},   {8, 120, 7},      {8, 0, 7},    // zero counts as coming closer
      {60, -120, 60}, {59.5, -120, 60}, {2, 120, 2},  {2.5, 120, 2},
      {70, -120, 60}, {70, 120, 69},                  // beyond the range after a drag zoom
      {1, 120, 2}, {1, -120, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " " << c.delta);
    TGraphics g;
    g.Distance = c.from;
    WheelStep(g, c.delta);
    EXPECT_DOUBLE_EQ(g.Distance, c.to);
  }
}

TEST(CameraTest, DragsMoveTheViewByTheirPerPixelRates) {
  TGraphics g;
  StartView(g);
  OrbitDrag(g, 200, 100, 100, 110);  // 100 pixels left, 10 down
  EXPECT_NEAR(g.Rig->Angle, -48.697 + 57.29577951, 1e-9);
  EXPECT_NEAR(g.Rig->EyeHeight, 4.6 + 0.5, 1e-12);
  PanDrag(g, 100, 100, 90, 120);
  EXPECT_NEAR(g.PanX, 0.1, 1e-12);
  EXPECT_NEAR(g.PanY, 0.2, 1e-12);
  ZoomDrag(g, 100, 50);
  EXPECT_NEAR(g.Distance, 7.89 + 0.5, 1e-12);
}

}  // namespace
}  // namespace quintrel
