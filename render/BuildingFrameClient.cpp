// The carport of a design drawn without the design tool.
#include "render/BuildingFrameClient.h"

#include "render/Graphics.h"
#include "storage/DesignDocument.h"

namespace quintrel {

void TBuildingFrameClient::ApplyDesign(TGraphics& g) {
  g.ApplyView(design_.View);
  g.GroundAngle = design_.Site.azimuth;
  DimensionsShown = design_.View.dimensionsShown != 0;
  // Daylight until the sun's position is computed for the site.
  g.BackColor = {255, 255, 255};
  g.RebuildLists = 1;
}

void TBuildingFrameClient::UpdateSunlight(TGraphics& g) {}

void TBuildingFrameClient::DrawScene(TGraphics& g) {}

void TBuildingFrameClient::DrawRailings(TGraphics& g) {}

void TBuildingFrameClient::DrawBuildingOverlays(TGraphics& g) {}

bool TBuildingFrameClient::BuildingSize(double& width, double& length) const {
  if (!design_.Shed) return false;
  width = design_.Shed->Width;
  length = design_.Shed->Length;
  return true;
}

}  // namespace quintrel
