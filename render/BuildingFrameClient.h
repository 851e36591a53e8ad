// A frame client that draws a design's carport without the design tool: the
// building with its shadow, its overlays and the sunlight of its site. Used
// by the command-line tool and the quote preview made without a window.
#pragma once

#include "render/FrameClient.h"

namespace quintrel {

class TDesignDocument;

class TBuildingFrameClient : public TFrameClient {
 public:
  explicit TBuildingFrameClient(TDesignDocument& design) : design_(design) {}

  // Copies the design's view state (camera, scenery switches) and site
  // (azimuth) into `g`, computes the sunlight's sky colour and asks for the
  // display lists to be rebuilt.
  void ApplyDesign(TGraphics& g);

  void UpdateSunlight(TGraphics& g) override;
  void DrawScene(TGraphics& g) override;
  void DrawRailings(TGraphics& g) override;
  void DrawBuildingOverlays(TGraphics& g) override;
  bool BuildingSize(double& width, double& length) const override;
  void ShowInterface(bool shown) override { interfaceShown_ = shown; }

  // Dimension chains are drawn (the design's dimensionsShown by default).
  bool DimensionsShown = true;

 private:
  TDesignDocument& design_;
  bool interfaceShown_ = true;
};

}  // namespace quintrel
