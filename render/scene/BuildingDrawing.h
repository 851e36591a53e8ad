// The carport in the frame: its model with the sun's planar shadow, the
// add-ons, the roof panes and the billboards, each at the step of the frame
// that draws it, and a drawer that holds what lasts from frame to frame.
#pragma once

#include "render/scene/BuildingOverlays.h"
#include "render/scene/Sunlight.h"

namespace quintrel {

class TBTLShed;
class TBTLStructure;
class TGraphics;
struct TSiteValues;

// The building's model: while `shadow` is on and the sun is up, the main
// geometry flattened onto the ground from the sun point in translucent
// black (Graphics' ShadowPass set meanwhile); then the main geometry lit by
// the sun (light 0 off at night) and the structure's outlines.
void DrawModel(TGraphics& g, TBTLShed& shed, const TSunlight& light, bool shadow);

// The solids of every switched-on add-on slot.
void DrawAddOns(TBTLShed& shed);

// The roof panes: after the model and the add-ons, so that the glass shows
// them, and never in the shadow.
void DrawRoofGeometry(TBTLShed& shed);

// The billboards around the carport.
void DrawPickGeometry(TBTLShed& shed);

// Every outline of the structure in the line colour (bytes R, G, B).
void DrawStructure(const TBTLStructure& structure, std::uint32_t lineColor);

// What the design tool (or a headless client) says about the view for the
// carport's drawing; the overlays' part is read every frame, the rest when
// the display lists are compiled.
struct TBuildingView {
  // The site's shadow switch.
  bool Shadow = false;
  // The "Time" page of the "Options" menu is open: rose and sun are drawn.
  bool TimePageShown = false;
  TOverlayOptions Overlays;
};

// The carport's part of every frame, one call per step of the frame routine
// (see TFrameClient). Keeps the sunlight between frames.
class TBuildingDrawer {
 public:
  // Every frame before the scene list: the sun's light, ambient level and
  // sky colour, and with the "Time" page the rose and the sun.
  void UpdateSunlight(TGraphics& g, const TSiteValues& site, const TBuildingView& view);
  // Into the scene list: the model with its shadow.
  void DrawScene(TGraphics& g, TBTLShed& shed, const TBuildingView& view);
  // Into the scene list after the scene: add-ons, then roof panes.
  void DrawRailings(TBTLShed& shed) { DrawAddOns(shed); }
  void DrawSecondGeometry(TBTLShed& shed) { DrawRoofGeometry(shed); }
  // Into the background list.
  void DrawPickGeometry(TBTLShed& shed) { quintrel::DrawPickGeometry(shed); }
  // Every frame after the scene list: markers, post lines, dimension chains
  // (labels in the renderer's flat font) and the hover outline.
  void DrawOverlays(TGraphics& g, TBTLShed& shed, const TBuildingView& view);

  // All of the carport's frame at once, without display lists, in the
  // frame's order: for measuring and for callers without a frame routine.
  void DrawAll(TGraphics& g, TBTLShed& shed, const TSiteValues& site, const TBuildingView& view);

  const TSunlight& Light() const { return sunlight_.Light(); }

 private:
  TSunlightState sunlight_;
};

}  // namespace quintrel
