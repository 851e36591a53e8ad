// Sky, panorama, ground and pavement.
#include "render/Scenery.h"

#include <GL/gl.h>

#include <cmath>

#include "core/Vector.h"
#include "render/Graphics.h"
#include "render/Texture.h"

namespace quintrel {
namespace {

constexpr int kSegments = 12;
constexpr double kSegmentAngle = 30.0;  // degrees
constexpr double kBaseHeight = -10;
constexpr double kSkyBaseRadius = 150;
constexpr double kSkyTopRadius = 3;
constexpr double kSkyTopHeight = 54;
constexpr double kPanoramaRadius = 50;
constexpr double kPanoramaTop = 22;
// The panorama's seam sits 36 degrees round from +x.
constexpr double kPanoramaOffset = 0.6283185307179586;
constexpr double kGroundHalf = 80;
constexpr double kGroundRepeats = 20;
constexpr double kShade = 0.6;

// Quads are given lower-left, lower-right, upper-right, upper-left as seen
// from inside the cone and the cylinder, so back-face culling keeps them.
void Band(double lowerRadius, double lowerHeight, double upperRadius, double upperHeight, double offset,
          double topT, const TBackColor* lowerColour) {
  glBegin(GL_QUADS);
  for (int i = 0; i < kSegments; ++i) {
    const double a0 = DegToRad(i * kSegmentAngle) + offset;
    const double a1 = DegToRad((i + 1) * kSegmentAngle) + offset;
    const double s0 = static_cast<double>(i) / kSegments;
    const double s1 = static_cast<double>(i + 1) / kSegments;
    auto lower = [&](double a, double s) {
      if (lowerColour) glColor3d(lowerColour->R / 255.0, lowerColour->G / 255.0, lowerColour->B / 255.0);
      glTexCoord2d(s, 0);
      glVertex3d(lowerRadius * std::cos(a), lowerHeight, lowerRadius * std::sin(a));
    };
    auto upper = [&](double a, double s) {
      if (lowerColour) glColor3d(0.5, 0.5, 1);
      glTexCoord2d(s, topT);
      glVertex3d(upperRadius * std::cos(a), upperHeight, upperRadius * std::sin(a));
    };
    glNormal3d(0, 1, 0);
    lower(a0, s0);
    lower(a1, s1);
    upper(a1, s1);
    upper(a0, s0);
  }
  glEnd();
}

// One quad at `height` over (x, z) corners (-a, -b), (-a, b), (a, b), (a, -b)
// with its texture repeated c by d times; the far half shaded when asked.
void GroundQuad(double a, double b, double height, double c, double d, bool shadeFarHalf) {
  const double shade = shadeFarHalf ? kShade : 1.0;
  glBegin(GL_QUADS);
  glNormal3d(0, 1, 0);
  glColor3d(1, 1, 1);
  glTexCoord2d(0, 0);
  glVertex3d(-a, height, -b);
  glTexCoord2d(c, 0);
  glVertex3d(-a, height, b);
  glColor3d(shade, shade, shade);
  glTexCoord2d(c, d);
  glVertex3d(a, height, b);
  glTexCoord2d(0, d);
  glVertex3d(a, height, -b);
  glEnd();
}

}  // namespace

void DrawSkyAndPanorama(const TGraphics& g, const TGLTexture* panorama) {
  glDisable(GL_TEXTURE_2D);
  Band(kSkyBaseRadius, kBaseHeight, kSkyTopRadius, kSkyTopHeight, 0, 1, &g.BackColor);
  if (g.PanoramaMode != 1) return;
  BindTexture(panorama);
  glColor4d(1, 1, 1, 1);
  Band(kPanoramaRadius, kBaseHeight, kPanoramaRadius, kPanoramaTop, kPanoramaOffset - DegToRad(g.GroundAngle),
       0.999, nullptr);
}

void DrawGround(const TGraphics& g, const TGLTexture* grass, const TGLTexture* concrete) {
  glPushMatrix();
  glRotated(g.GroundAngle, 0, 1, 0);
  if (g.GroundKind == 1)
    BindTexture(grass);
  else if (g.GroundKind == 2)
    BindTexture(concrete);
  else
    glDisable(GL_TEXTURE_2D);
  // The shading is what makes the untextured ground read as a surface.
  GroundQuad(kGroundHalf, kGroundHalf, 0, kGroundRepeats, kGroundRepeats, g.GroundKind == 0);
  glPopMatrix();
}

void DrawPavement(const TGraphics& g, double width, double length, const TGLTexture* brick,
                  const TGLTexture* concrete) {
  glPushMatrix();
  glRotated(g.GroundAngle, 0, 1, 0);
  BindTexture(concrete);
  double a = length * 0.5 + 0.08 + 1.3 + 5;
  double b = width * 0.5 + 0.08 + 1.5 + 5;
  double c = 1.5 * std::sqrt(a * a + b * b);
  GroundQuad(a, b, 0.01, c, c * (a / b), true);
  BindTexture(brick);
  a = length * 0.5 + 1.3 + 5;
  b = width * 0.5 + 1.5 + 5;
  c = 1.5 * std::sqrt(a * a + b * b);
  GroundQuad(a, b, 0.02, c, c * (a / b), true);
  glPopMatrix();
}

}  // namespace quintrel
