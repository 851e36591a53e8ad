// What the layers above the renderer draw into a frame. RenderFrame calls
// these in its fixed order with the matrices and state named at each one;
// the design tool implements all of them, the headless tool only the
// building's. Every default draws nothing.
#pragma once

namespace quintrel {

class TGraphics;

class TFrameClient {
 public:
  virtual ~TFrameClient() = default;

  // Window-frame pass: 2D over the whole surface (pixels, y down), depth
  // test and culling off. Window buttons, footer, flags, information icon.
  virtual void DrawChrome(TGraphics& g) {}

  // Compiled into the background list after sky, ground and pavement (only
  // when lists are rebuilt): the building's pickable geometry.
  virtual void DrawPickGeometry(TGraphics& g) {}

  // Viewport 2D pass (view pixels, y down) before the model: the enlarged
  // site photo behind it.
  virtual void DrawPhotoPreview(TGraphics& g) {}

  // Every frame, in the 3D pass before the scene list is replayed, after
  // light 0 was set from the lighting constants: the sun's light position,
  // ambient level and the sky colour for the next frame.
  virtual void UpdateSunlight(TGraphics& g) {}

  // Compiled into the scene list (only when lists are rebuilt), in this
  // order: the building with its shadow and the sun, the railings, the
  // second geometry.
  virtual void DrawScene(TGraphics& g) {}
  virtual void DrawRailings(TGraphics& g) {}
  virtual void DrawSecondGeometry(TGraphics& g) {}

  // Every frame in 3D after the scene list: the building's add-ons,
  // handles and dimension lines.
  virtual void DrawBuildingOverlays(TGraphics& g) {}

  // Viewport 2D pass, depth test and culling off: legend, help card,
  // layouts, the design's name, photo thumbnails.
  virtual void DrawOverlays(TGraphics& g) {}

  // The building's width and length (metres) for the pavement; false
  // without a building (no pavement is drawn).
  virtual bool BuildingSize(double& width, double& length) const { return false; }

  // Hides (false) or shows again (true) the interface overlays and panels
  // around a capture of the view; the capture draws a frame in between.
  virtual void ShowInterface(bool shown) {}
};

}  // namespace quintrel
