// TGraphics: the drawing surface and the view state the frame routine reads
// (surface and 3D viewport sizes, camera parameters, display lists,
// background choices and the flags that decide when a frame is drawn).
// One instance, `Graphics`, created at start-up.
#pragma once

#include <cstdint>
#include <memory>

#include "core/ShadowMatrix.h"
#include "core/ViewState.h"
#include "render/ListStore.h"
#include "render/RenderContext.h"

namespace quintrel {

// The camera rig: how high the eye stands above the point looked at and how
// far the view is turned about the vertical axis.
struct TSimObject {
  double EyeHeight = 3.1;
  double Angle = -55.0;  // degrees
};

struct TBackColor {
  std::uint8_t R = 0;
  std::uint8_t G = 0;
  std::uint8_t B = 0;
};

// The 3D viewport of the framed layout (850 x 500 window), in OpenGL
// coordinates (y from the bottom).
inline constexpr int kFramedViewportX = 26;
inline constexpr int kFramedViewportY = 21;
inline constexpr int kFramedViewWidth = 796;
inline constexpr int kFramedViewHeight = 408;
inline constexpr int kFramedWindowWidth = 850;
inline constexpr int kFramedWindowHeight = 500;
// The full-window layout keeps this many rows for the frame's header and
// footer, and the viewport starts this far above the bottom edge.
inline constexpr int kFullWindowChromeRows = 85;
inline constexpr int kFullWindowViewportY = 19;

class TGraphics {
 public:
  TGraphics();
  // Releases the context if one was bound; otherwise touches no OpenGL state.
  ~TGraphics();
  TGraphics(const TGraphics&) = delete;
  TGraphics& operator=(const TGraphics&) = delete;

  // Binds `context` (taken over) at a surface of width x height: makes it
  // current, allocates the two display-list names, applies the numeric mode
  // and computes the ground shadow matrix. False when a context is already
  // bound (nothing changes; `context` is dropped) or when `context` is null
  // ("Blad tworzenia okna!" is shown).
  bool CreateContext(std::unique_ptr<TRenderContext> context, int width, int height);

  // Deletes the display lists and lets the context go; `Created` is cleared.
  void ReleaseContext();

  // Makes the context current and allocates SceneList, then BackgroundList.
  // False when there is no context or it cannot be made current.
  bool SetUpPixelFormat();

  // Makes the bound context current; false without one.
  bool MakeCurrent();

  TRenderContext* Context() const { return context_.get(); }

  // Framebuffer pixels per interface pixel for the frame drawn now: the
  // context's ratio, or 1 while OnePixelPerPixel is set. Width, Height,
  // ViewWidth, ViewHeight and everything the interface lays out are in
  // interface pixels; the frame routine scales its viewports by this.
  double PixelRatio() const;

  // The view values a design carries, in and out: camera pose, scenery
  // switches and the layout a design link may ask for (FullWindow; the
  // caller switches the window's layout when it changed).
  void ApplyView(const TViewState& view);
  void StoreView(TViewState& view) const;

  // ViewWidth and ViewHeight for the current FullWindow and surface size:
  // 796 x 408 framed, Width x (Height - 85) full-window (never below 1).
  void UpdateViewSize();

  std::uint8_t Created = 0;
  int Width = 0;
  int Height = 0;
  int PanoramaMode = 1;
  int GroundKind = 1;
  std::uint8_t Closing = 0;
  std::uint8_t RebuildLists = 0;
  std::uint8_t AppActive = 1;
  std::uint8_t ShowPavement = 1;
  unsigned int SceneList = 0;
  unsigned int BackgroundList = 0;
  // The faces the two above draw, kept by content; see TListStore.
  TListStore Lists;
  TBackColor BackColor;
  std::unique_ptr<TSimObject> Rig;
  double TargetY = 1.0;
  double Distance = 8.0;
  double TargetZ = 0;
  double PanX = 0;
  double PanY = 0;
  std::uint8_t ShadowPass = 0;
  double GroundAngle = 0;  // degrees
  int ViewWidth = kFramedViewWidth;
  int ViewHeight = kFramedViewHeight;
  std::uint8_t FullWindow = 0;
  std::uint8_t Frozen = 0;
  // 1 = draw at one framebuffer pixel per interface pixel whatever the
  // display (a capture keeps its size in interface pixels).
  std::uint8_t OnePixelPerPixel = 0;

 private:
  std::unique_ptr<TRenderContext> context_;
};

// The one instance; null before start-up creates it and after shutdown.
extern TGraphics* Graphics;

// The planar shadow matrix onto the ground plane (through (-30, 0, -20),
// (-30, 0, 20) and (40, 0, 20)) for the homogeneous light position `light`.
TMatrix4f GroundShadowMatrix(const TVector4f& light);

// The renderer-wide shadow matrix, computed for the fixed light when a
// context is bound; the building's drawing may recompute it for the sun.
extern TMatrix4f PlanarShadowMatrix;

}  // namespace quintrel
