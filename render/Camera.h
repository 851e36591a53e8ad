// The orbiting camera: the basis a frame computes from the view parameters
// in `Graphics`, the projection of world points to view pixels and the rays
// through view pixels used for picking and dragging; and the rules by which
// the pointer changes the view parameters.
#pragma once

#include "core/OrbitCamera.h"
#include "core/Vector.h"
#include "core/ViewState.h"
#include "geometry/Object3D.h"

namespace quintrel {

class TGraphics;

inline constexpr double kNearPlane = 0.2;
inline constexpr double kFarPlane = 1000.0;
inline constexpr double kMinDistance = kMinViewDistance;
inline constexpr double kMaxDistance = kMaxViewDistance;

class TCamera {
 public:
  // Stores both and recomputes FocalLength from ViewportHeight.
  void SetProjection(double aspect, double fieldOfView);
  // Stores the vectors and builds the orthonormal basis Right, Up, Forward.
  void SetLookAt(const TPoint3D& eye, const TPoint3D& target, const TPoint3D& upHint);

  // View pixel of `p` (origin top-left of the 3D viewport, y down). Always
  // true; a point behind the eye gives a mirrored position.
  bool ProjectPoint(const TPoint3D& p, TPoint2D& screen) const;
  // The ray from the eye through view pixel (sx, sy): origin = Eye, point at
  // the eye's distance from the target along it.
  void ScreenRay(double sx, double sy, TPoint3D& origin, TPoint3D& point) const;

  // The projection for picking (TBTLGeometry::ProjectObjects): like
  // ProjectPoint, but points at or behind the eye map to NaN so that nothing
  // around them can be picked.
  TViewProjector Projector() const;

  double FocalLength = 0;
  double FieldOfView = 0;
  double Aspect = 0;
  double ViewportWidth = 0;
  double ViewportHeight = 0;
  TPoint3D Eye;
  TPoint3D Target;
  TPoint3D UpHint;
  TPoint3D Right;
  TPoint3D Up;
  TPoint3D Forward;
};

// Computes the camera of a frame from the view parameters of `g` (aspect,
// yaw, eye height kept at least 0.6 above the ground, look-at, pan shift).
// No OpenGL call; RenderFrame follows it with LoadCameraMatrices.
void SetUpCamera(const TGraphics& g, TCamera& camera);

// Loads the perspective projection and the look-at model-view of `camera`
// into OpenGL (the projection matrix is left selected as model-view).
void LoadCameraMatrices(const TCamera& camera);

// --- Camera controls applied by the pointer handling.
// One wheel notch: a negative delta moves away (+1, at most 60), zero or
// positive comes closer (-1, at least 2); each checks only its own bound.
void WheelStep(TGraphics& g, int delta);
// Left-button drag: turns the rig by 0.01 rad per pixel of x travel and
// raises the eye by 0.05 per pixel of y travel.
void OrbitDrag(TGraphics& g, int previousX, int previousY, int x, int y);
// Right-button drag: shifts the view 0.01 per pixel.
void PanDrag(TGraphics& g, int previousX, int previousY, int x, int y);
// Both buttons: distance + 0.01 per pixel of upward travel (no bounds).
void ZoomDrag(TGraphics& g, int previousY, int y);

}  // namespace quintrel
