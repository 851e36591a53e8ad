// The carport's model with its planar shadow, its add-ons, roof panes and
// billboards, and the drawer that runs them at the frame's steps.
#include "render/scene/BuildingDrawing.h"

#include <GL/gl.h>

#include "model/RailingManager.h"
#include "model/Shed.h"
#include "render/Graphics.h"
#include "render/Renderer.h"
#include "render/scene/ElementDrawing.h"
#include "render/scene/FaceBatches.h"

namespace quintrel {
namespace {

TGLFont* FlatFont() { return Renderer != nullptr ? Renderer->Fonts[1].get() : nullptr; }

// The flattened main geometry in translucent black, from the batches of
// its normal drawing.
void DrawShadow(TGraphics& g, const TFaceBatches& faces, const TSunlight& light) {
  const TVector4f sun{static_cast<float>(light.SunPoint.x), static_cast<float>(light.SunPoint.y),
                      static_cast<float>(light.SunPoint.z), 1};
  const TMatrix4f flatten = GroundShadowMatrix(sun);
  glMultMatrixf(flatten.data());
  g.ShadowPass = 1;
  faces.DrawShadow();
  g.ShadowPass = 0;
}

}  // namespace

void DrawModel(TGraphics& g, TBTLShed& shed, const TSunlight& light, bool shadow) {
  glPushMatrix();
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // A sun on or below the horizon casts no shadow: flattened from below
  // the ground the carport would leave a smear on the wrong side.
  const bool castsShadow = shadow && !light.Night && light.SunPoint.y > 0;
  // Both passes draw the same batches of faces, each in its own materials.
  TFaceBatches faces;
  for (TBTLElement3D* element : shed.Geometry.ElementsInDrawOrder()) {
    if (!element->DrawnIn(false)) continue;
    const TMaterial material = element->ResolveMaterial(false);
    if (castsShadow && element->DrawnIn(true)) {
      const TMaterial shadowMaterial = element->ResolveMaterial(true);
      faces.Add(*element, material, &shadowMaterial);
    } else {
      faces.Add(*element, material);
    }
  }
  if (castsShadow) DrawShadow(g, faces, light);
  glPopMatrix();

  glPushMatrix();
  glEnable(GL_LIGHTING);
  glEnable(GL_DEPTH_TEST);
  if (light.Night)
    glDisable(GL_LIGHT0);
  else
    glEnable(GL_LIGHT0);
  glColor4d(1, 1, 1, 1);
  if (!shed.Geometry.DepthManaged) glEnable(GL_DEPTH_TEST);
  faces.Draw();
  if (!shed.Geometry.DepthManaged) glDisable(GL_DEPTH_TEST);
  DrawStructure(shed.Structure, Renderer != nullptr ? Renderer->LineColor : 0);
  glPopMatrix();
  glColor4d(1, 1, 1, 1);
}

void DrawAddOns(TBTLShed& shed) {
  if (!shed.AddOns) return;
  // The slots' solids share a few materials: all of them go into one set of
  // batches, whose opaque faces are drawn before any slot's panes.
  std::vector<TBTLGeometry*> geometries;
  for (int i = 0; i < shed.AddOns->Count(); ++i) {
    TBTLRailing* slot = shed.AddOns->Slot(i);
    if (slot->Active) geometries.push_back(&slot->Geometry);
  }
  DrawGeometries(geometries);
}

void DrawRoofGeometry(TBTLShed& shed) { DrawGeometry(shed.RoofGeometry, false); }

void DrawPickGeometry(TBTLShed& shed) { DrawGeometry(shed.PickGeometry, false); }

void DrawStructure(const TBTLStructure& structure, std::uint32_t lineColor) {
  const double r = (lineColor & 0xFF) / 255.0, g = ((lineColor >> 8) & 0xFF) / 255.0,
               b = ((lineColor >> 16) & 0xFF) / 255.0;
  for (int i = 0; i < structure.Objects.Count(); ++i)
    DrawHaloStrip(structure.Objects.Get(i)->OutlinePoints(), r, g, b, kPlainOutline);
}

void TBuildingDrawer::UpdateSunlight(TGraphics& g, const TSiteValues& site, const TBuildingView& view) {
  sunlight_.Update(g, site, view.TimePageShown);
}

void TBuildingDrawer::DrawScene(TGraphics& g, TBTLShed& shed, const TBuildingView& view) {
  glEnable(GL_POINT_SMOOTH);
  glEnable(GL_POLYGON_SMOOTH);
  glDisable(GL_LINE_SMOOTH);
  glDisable(GL_LINE_STIPPLE);
  DrawModel(g, shed, sunlight_.Light(), view.Shadow);
  glDisable(GL_LINE_STIPPLE);
}

void TBuildingDrawer::DrawOverlays(TGraphics& g, TBTLShed& shed, const TBuildingView& view) {
  TOverlayOptions options = view.Overlays;
  options.GroundKind = g.GroundKind;
  DrawBuildingOverlays(shed, options, FlatFont());
}

void TBuildingDrawer::DrawAll(TGraphics& g, TBTLShed& shed, const TSiteValues& site, const TBuildingView& view) {
  DrawPickGeometry(shed);
  UpdateSunlight(g, site, view);
  DrawScene(g, shed, view);
  DrawRailings(shed);
  DrawSecondGeometry(shed);
  DrawOverlays(g, shed, view);
}

}  // namespace quintrel
