// The carport of a design drawn without the design tool.
#include "render/BuildingFrameClient.h"

#include "core/Vector.h"
#include "render/Graphics.h"
#include "site/Sun.h"
#include "document/DesignDocument.h"

namespace quintrel {

TBuildingFrameClient::TBuildingFrameClient(TDesignDocument& design) : design_(design) {}

void TBuildingFrameClient::ApplyDesign(TGraphics& g) {
  // The surface keeps its layout whatever the design asks for.
  const std::uint8_t fullWindow = g.FullWindow;
  g.ApplyView(design_.View);
  g.FullWindow = fullWindow;
  g.GroundAngle = design_.Site.azimuth;
  View.Shadow = design_.Site.shadow != 0;
  View.Overlays.DimensionsAlpha = design_.View.dimensionsShown ? 1.0 : 0.0;
  // The desktop program draws the hovered object's outline; nothing hovers
  // without a pointer.
  View.Overlays.HoverOutline = false;
  // The sun sets the sky colour in the frame, for the frames after it; the
  // first frame needs it before.
  const TSunlight light = SiteSunlight(design_.Site, kStartAmbientLevel);
  g.BackColor = {light.BackColor[0], light.BackColor[1], light.BackColor[2]};
  // The billboards are placed for the camera's heading, in the language the
  // shed was given.
  design_.Shed().BillboardYaw = DegToRad(90 - g.Rig->Angle - g.GroundAngle);
  design_.Shed().PlaceBillboards();
  g.RebuildLists = 1;
}

void TBuildingFrameClient::DrawPickGeometry(TGraphics& g) { drawer_.DrawPickGeometry(design_.Shed()); }

void TBuildingFrameClient::UpdateSunlight(TGraphics& g) { drawer_.UpdateSunlight(g, design_.Site, View); }

void TBuildingFrameClient::DrawScene(TGraphics& g) { drawer_.DrawScene(g, design_.Shed(), View); }

void TBuildingFrameClient::DrawRailings(TGraphics& g) { drawer_.DrawRailings(design_.Shed()); }

void TBuildingFrameClient::DrawSecondGeometry(TGraphics& g) { drawer_.DrawSecondGeometry(design_.Shed()); }

void TBuildingFrameClient::DrawBuildingOverlays(TGraphics& g) {
  TBuildingView view = View;
  if (!interfaceShown_) view.Overlays.DimensionsAlpha = 0;
  drawer_.DrawOverlays(g, design_.Shed(), view);
}

bool TBuildingFrameClient::BuildingSize(double& width, double& length) const {
  width = design_.Shed().Width;
  length = design_.Shed().Length;
  return true;
}

}  // namespace quintrel
