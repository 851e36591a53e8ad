// The sun in the scene: light 0 and the sky colour follow the site's sun,
// and while the "Time" page is open a compass rose and the sun are drawn.
#pragma once

#include <vector>

#include "site/Sun.h"

namespace quintrel {

class TGraphics;
struct TSiteValues;

// The compass rose: lines standing on a circle of the sun's distance.
struct TRoseLine {
  double Angle;  // degrees from the rose's start (north) before the site turn
  double Height;
  double Width;  // pixels
  double R, G, B;
};
// Four quarter lines (red, green, blue, magenta from north), eight eighths
// and thirty-six tens of degrees, in drawing order.
const std::vector<TRoseLine>& CompassRose();

// Keeps the ambient level from one frame to the next, since a night frame
// leaves it where the last day frame put it.
class TSunlightState {
 public:
  // Computes the site's sunlight, takes the sky colour into `g` (the next
  // clear and sky use it), switches lighting on and moves light 0 to the sun
  // point with the ambient level, in the current model-view matrix (the
  // camera's). With `timePageShown` and the sun up, the rose and the sun are
  // drawn first. Returns the light for the rest of the frame.
  const TSunlight& Update(TGraphics& g, const TSiteValues& site, bool timePageShown);

  const TSunlight& Light() const { return light_; }

 private:
  TSunlight light_;
};

// The compass rose turned by the site's azimuth, the sun as a large yellow
// point, the line from the centre to it, and dashed, its foot on the ground
// and the drop from the sun to its foot. Nothing at night.
void DrawSunAndRose(const TSunlight& light, double siteAzimuth);

}  // namespace quintrel
