// Sunlight in the frame: light 0, the sky colour, the compass rose and the
// sun drawn while the "Time" page is open.
#include "render/scene/Sunlight.h"

#include <GL/gl.h>

#include <cmath>

#include "render/Graphics.h"
#include "render/Lighting.h"
#include "render/Renderer.h"
#include "site/SiteValues.h"

namespace quintrel {
namespace {

constexpr double kSunPointSize = 50;
constexpr std::uint32_t kYellowLine = 0x00FFFF;  // bytes R, G, B from the lowest
// glLineStipple draws a pixel where the pattern bit is set, lowest bit first, so with factor 1
// this gives runs of eight pixels on and eight off.
constexpr std::uint16_t kDashedPattern = 255;

// Angles repeat across the three loops: 90° gets a green line of height 10 and width 4, then a
// blue one of height 8 and width 2, then a blue one of height 5 and width 1, for 4 + 8 + 36 = 48
// lines in all.
std::vector<TRoseLine> MakeRose() {
  std::vector<TRoseLine> rose;
  const double quarterColors[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}};
  for (int i = 0; i < 4; ++i)
    rose.push_back({i * 90.0, 10, 4, quarterColors[i][0], quarterColors[i][1], quarterColors[i][2]});
  for (int i = 0; i < 8; ++i) rose.push_back({i * 45.0, 8, 2, 0, 0, 1});
  for (int i = 0; i < 36; ++i) rose.push_back({i * 10.0, 5, 1, 0, 0, 1});
  return rose;
}

void Line(const TPoint3D& a, const TPoint3D& b) {
  glBegin(GL_LINES);
  glVertex3d(a.x, a.y, a.z);
  glVertex3d(b.x, b.y, b.z);
  glEnd();
}

}  // namespace

// Built once, on the first call, and shared by every frame after it.
const std::vector<TRoseLine>& CompassRose() {
  static const std::vector<TRoseLine> rose = MakeRose();
  return rose;
}

void DrawSunAndRose(const TSunlight& light, double siteAzimuth) {
  // Returns before touching any GL state, so a night frame leaves texturing and lighting as they
  // were.
  if (light.Night) return;
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_LIGHTING);
  glEnable(GL_DEPTH_TEST);
  for (const TRoseLine& line : CompassRose()) {
    // Subtracting the site's azimuth turns the rose with the site: Angle 90 and azimuth 30 give
    // 60°, a foot at (0.5, 0, 0.866) times kSunDistance on the ground plane.
    const double a = DegToRad(line.Angle - siteAzimuth);
    const TPoint3D foot{kSunDistance * std::cos(a), 0, kSunDistance * std::sin(a)};
    glLineWidth(static_cast<GLfloat>(line.Width));
    glColor4d(line.R, line.G, line.B, 1);
    Line(foot, foot + TPoint3D{0, line.Height, 0});
  }

  const TPoint3D sun = light.SunPoint;
  const TPoint3D ground{sun.x, 0, sun.z};
  if (Renderer != nullptr) Renderer->LineColor = kYellowLine;
  glColor4d(1, 1, 0, 1);
  // With the depth test off the sun point shows over the scene; it is back on for the lines.
  glDisable(GL_DEPTH_TEST);
  glPointSize(static_cast<GLfloat>(kSunPointSize));
  glBegin(GL_POINTS);
  glVertex3d(sun.x, sun.y, sun.z);
  glEnd();
  glEnable(GL_DEPTH_TEST);
  glLineWidth(1);
  Line({}, sun);
  glEnable(GL_LINE_STIPPLE);
  glLineStipple(1, kDashedPattern);
  Line({}, ground);
  Line(ground, sun);
  glDisable(GL_LINE_STIPPLE);
  // Puts back the all-ones pattern, so that stippling switched on later draws solid lines.
  glLineStipple(1, 0xFFFF);
}

const TSunlight& TSunlightState::Update(TGraphics& g, const TSiteValues& site, bool timePageShown) {
  // The previous ambient goes in so that a night frame can keep it.
  light_ = SiteSunlight(site, light_.Ambient);
  g.BackColor = {light_.BackColor[0], light_.BackColor[1], light_.BackColor[2]};
  // Drawn before lighting goes on; DrawSunAndRose switches lighting off itself.
  if (timePageShown) DrawSunAndRose(light_, site.azimuth);
  glEnable(GL_LIGHTING);
  const TPoint3D& p = light_.SunPoint;
  // With w = 1 the light is positional, at the sun point.
  SetLight({static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z), 1},
           static_cast<float>(light_.Ambient));
  return light_;
}

}  // namespace quintrel
