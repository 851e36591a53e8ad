// A frame client that draws a design's carport without the design tool: the
// building with its shadow, billboards, add-ons and dimension chains in the
// sunlight of its site. Used by the command-line tool and for the quote
// preview made without a window.
#pragma once

#include "render/FrameClient.h"
#include "render/scene/BuildingDrawing.h"

namespace quintrel {

class TDesignDocument;

class TBuildingFrameClient : public TFrameClient {
 public:
  explicit TBuildingFrameClient(TDesignDocument& design);

  // Copies the design's camera and scenery switches and its site's azimuth
  // into `g`, takes the sky colour of the site's sun (so that the very first
  // frame shows it), places the billboards for the camera's heading and asks
  // for the display lists to be rebuilt.
  void ApplyDesign(TGraphics& g);

  void DrawPickGeometry(TGraphics& g) override;
  void UpdateSunlight(TGraphics& g) override;
  void DrawScene(TGraphics& g) override;
  void DrawRailings(TGraphics& g) override;
  void DrawSecondGeometry(TGraphics& g) override;
  void DrawBuildingOverlays(TGraphics& g) override;
  bool BuildingSize(double& width, double& length) const override;
  // A capture leaves the dimension chains out, as the desktop program's
  // preview does.
  void ShowInterface(bool shown) override { interfaceShown_ = shown; }

  // What the carport's drawing is told about the view; ApplyDesign fills it
  // from the design (shadow switch, dimension chains).
  TBuildingView View;

 private:
  TDesignDocument& design_;
  TBuildingDrawer drawer_;
  bool interfaceShown_ = true;
};

}  // namespace quintrel
