// The orbiting camera and the pointer rules that move it.
#include "render/Camera.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <limits>

#include "render/Graphics.h"

namespace quintrel {

// FocalLength is in pixels: half the viewport height over the tangent of half the field of view,
// e.g. height 600 at 45 degrees gives 300 / 0.414 ≈ 724. ViewportHeight must be set before this
// call.
void TCamera::SetProjection(double aspect, double fieldOfView) {
  Aspect = aspect;
  FieldOfView = fieldOfView;
  FocalLength = ViewportHeight * 0.5 / std::tan(DegToRad(FieldOfView * 0.5));
}

void TCamera::SetLookAt(const TPoint3D& eye, const TPoint3D& target, const TPoint3D& upHint) {
  Eye = eye;
  Target = target;
  UpHint = upHint;
  FocalLength = ViewportHeight * 0.5 / std::tan(DegToRad(FieldOfView * 0.5));
  Forward = target - eye;
  Normalize(Forward);
  Up = upHint;
  Normalize(Up);
  // Right comes from Forward and the hint, then Up is rebuilt from Right and Forward, so the basis
  // stays orthonormal even when the hint is not perpendicular to the view.
  Right = Cross(Forward, Up);
  Normalize(Right);
  Up = Cross(Right, Forward);
  Normalize(Up);
}

bool TCamera::ProjectPoint(const TPoint3D& p, TPoint2D& screen) const {
  const TPoint3D d = p - Eye;
  const double depth = Dot(d, Forward);
  // The right and up components are scaled by FocalLength / depth and moved to the viewport
  // centre, y flipped: 1 m right, 10 m ahead, focal length 724 and width 800 give x = 72.4 + 400 =
  // 472.4.
  screen.x = Dot(d, Right) * FocalLength / depth + ViewportWidth * 0.5;
  screen.y = ViewportHeight * 0.5 - Dot(d, Up) * FocalLength / depth;
  return true;
}

void TCamera::ScreenRay(double sx, double sy, TPoint3D& origin, TPoint3D& point) const {
  origin = Eye;
  // The inverse of ProjectPoint's mapping: the pixel's offset from the centre, with y turned
  // upward, plus FocalLength along Forward gives the ray direction.
  const double l = sx - ViewportWidth * 0.5;
  const double m = ViewportHeight - sy - ViewportHeight * 0.5;
  TPoint3D direction = Right * l + Up * m + Forward * FocalLength;
  Normalize(direction);
  point = Eye + direction * Length(Eye - Target);
}

TViewProjector TCamera::Projector() const {
  TViewProjector view;
  view.Width = ViewportWidth;
  view.Height = ViewportHeight;
  // The lambda holds its own copy of the camera, so the projector keeps the basis of the moment it
  // was made.
  view.ToScreen = [camera = *this](const TPoint3D& p) {
    if (Dot(p - camera.Eye, camera.Forward) <= 0) {
      const double nan = std::numeric_limits<double>::quiet_NaN();
      return TPoint2D{nan, nan};
    }
    TPoint2D screen;
    camera.ProjectPoint(p, screen);
    return screen;
  };
  return view;
}

void SetUpCamera(const TGraphics& g, TCamera& camera) {
  const double aspect = static_cast<double>(g.ViewWidth) / static_cast<double>(g.ViewHeight);
  const double yaw = 90 - g.Rig->Angle;
  double eyeHeight = g.Rig->EyeHeight;
  // The clamp keeps the eye's absolute height, EyeHeight + TargetY, at least kMinEyeHeight.
  if (g.Rig->EyeHeight + g.TargetY < kMinEyeHeight) eyeHeight = kMinEyeHeight - g.TargetY;
  camera.ViewportWidth = g.ViewWidth;
  camera.ViewportHeight = g.ViewHeight;
  camera.SetProjection(aspect, kFieldOfView);
  // The eye orbits (0, TargetY, TargetZ) at radius Distance; with Angle 0 and GroundAngle 0, theta
  // is 90 degrees and the eye sits at x = 0, z = Distance + TargetZ.
  const double theta = DegToRad(yaw - g.GroundAngle);
  camera.SetLookAt({g.Distance * std::cos(theta), eyeHeight + g.TargetY, g.Distance * std::sin(theta) + g.TargetZ},
                   {0, g.TargetY, g.TargetZ}, {0, 1, 0});
  // A shift moves eye and target together and leaves the axes as they are.
  const TPoint3D shift = camera.UpHint * g.PanY + camera.Right * g.PanX;
  camera.Eye = camera.Eye + shift;
  camera.Target = camera.Target + shift;
}

void LoadCameraMatrices(const TCamera& camera) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(camera.FieldOfView, camera.Aspect, kNearPlane, kFarPlane);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  gluLookAt(camera.Eye.x, camera.Eye.y, camera.Eye.z, camera.Target.x, camera.Target.y, camera.Target.z,
            camera.Up.x, camera.Up.y, camera.Up.z);
}

// A zero delta counts as a notch closer.
void WheelStep(TGraphics& g, int delta) {
  if (delta < 0) {
    g.Distance += 1.0;
    if (g.Distance > kMaxDistance) g.Distance = kMaxDistance;
  } else {
    g.Distance -= 1.0;
    if (g.Distance < kMinDistance) g.Distance = kMinDistance;
  }
}

void OrbitDrag(TGraphics& g, int previousX, int previousY, int x, int y) {
  // Travel to the left (x falling) raises Angle by RadToDeg(0.01) degrees per pixel; EyeHeight
  // grows as y grows.
  g.Rig->Angle += RadToDeg(0.01) * (previousX - x);
  g.Rig->EyeHeight += 0.05 * (y - previousY);
}

void PanDrag(TGraphics& g, int previousX, int previousY, int x, int y) {
  g.PanX += 0.01 * (previousX - x);
  g.PanY -= 0.01 * (previousY - y);
}

void ZoomDrag(TGraphics& g, int previousY, int y) { g.Distance += 0.01 * (previousY - y); }

}  // namespace quintrel
