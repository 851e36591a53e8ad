// The scenery every frame stands in: the sky cone, the panorama cylinder,
// the ground and the paved area under the carport. Immediate-mode drawing
// that the frame compiles into the background list.
#pragma once

namespace quintrel {

class TGraphics;
struct TGLTexture;

// Sky cone in BackColor at the horizon fading to light blue overhead, and
// with PanoramaMode 1 the panorama picture around it, turned by GroundAngle.
void DrawSkyAndPanorama(const TGraphics& g, const TGLTexture* panorama);

// The 160 m square ground: grass (kind 1), concrete (kind 2) or plain
// shaded (kind 0), turned by GroundAngle.
void DrawGround(const TGraphics& g, const TGLTexture* grass, const TGLTexture* concrete);

// Brick paving with a concrete border around a building of the given width
// (across, z) and length (along, x), turned by GroundAngle.
void DrawPavement(const TGraphics& g, double width, double length, const TGLTexture* brick,
                  const TGLTexture* concrete);

}  // namespace quintrel
