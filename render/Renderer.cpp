// The renderer: scene textures and fonts, immediate-mode helpers and the
// toolkit's sprite blits. The frame routine is in RenderFrame.cpp.
#include "render/Renderer.h"

#include <GL/gl.h>

#include <string>

#include "core/Messages.h"
#include "core/Verify.h"
#include "i18n/Localisation.h"
#include "render/Lighting.h"

namespace quintrel {

// Null until CreateRenderer; the free RenderFrame below checks it before drawing.
TRenderer* Renderer = nullptr;

// Loading runs in table order, not in enum order; each record lands at Textures[Index]. Gauge
// values rise from 5 to 94, and the -1 entries load without reporting progress.
const std::array<TSceneTextureEntry, kSceneTextureCount> kSceneTextureTable{{
    {SceneTexture::SkyCaptions, "SKYCAPTIONS", TPictureFormat::Png, 5},
    {SceneTexture::Wood, "WOOD", TPictureFormat::Jpeg, 10},
    {SceneTexture::Adv4De, "ADV4DE", TPictureFormat::Jpeg, 15},
    {SceneTexture::Grass, "GRASS", TPictureFormat::Jpeg, 20},
    {SceneTexture::Panorama, "BGNDA", TPictureFormat::Png, 25},
    {SceneTexture::Concrete, "CONCRETE", TPictureFormat::Jpeg, 30},
    {SceneTexture::Colors, "COLORS", TPictureFormat::Png, 35},
    {SceneTexture::LanguageButtons, "LANGBUTTONS", TPictureFormat::Png, 45},
    {SceneTexture::Adv2En, "ADV2EN", TPictureFormat::Jpeg, 50},
    {SceneTexture::Adv2De, "ADV2DE", TPictureFormat::Jpeg, 55},
    {SceneTexture::Adv4En, "ADV4EN", TPictureFormat::Jpeg, 60},
    {SceneTexture::Adv1, "ADV1", TPictureFormat::Jpeg, 65},
    {SceneTexture::Adv2, "ADV2", TPictureFormat::Jpeg, 70},
    {SceneTexture::Adv3, "ADV3", TPictureFormat::Jpeg, 75},
    {SceneTexture::Adv4, "ADV4", TPictureFormat::Jpeg, 80},
    {SceneTexture::Glass, "GLASS", TPictureFormat::Jpeg, 85},
    {SceneTexture::Polycarbon, "POLYCARBON", TPictureFormat::Jpeg, 90},
    {SceneTexture::Adv2Fr, "ADV2FR", TPictureFormat::Jpeg, 91},
    {SceneTexture::Adv4Fr, "ADV4FR", TPictureFormat::Jpeg, 93},
    {SceneTexture::Brick, "BRICK", TPictureFormat::Png, 94},
    {SceneTexture::Railings, "RAILINGS", TPictureFormat::Png, -1},
    {SceneTexture::ArrowLeft, "ARROWLEFT", TPictureFormat::Png, -1},
    {SceneTexture::ArrowRight, "ARROWRIGHT", TPictureFormat::Png, -1},
}};

// Reads only characters 0 and 2: "4.6 Mesa" gives 4 * 10 + 6 = 46, and an empty text gives 0.
int OpenGLVersionNumber(std::string_view versionText) {
  auto digit = [&](std::size_t i) {
    if (i >= versionText.size()) return 0;
    const char c = versionText[i];
    return c >= '0' && c <= '9' ? c - '0' : 0;
  };
  return 10 * digit(0) + digit(2);
}

// Only the first three characters count: "1.2.1" gives 12, below 13, so the message is built;
// "1.3" gives 13 and an empty string. An empty version text also gives 0, so the message appears
// with nothing after the last label.
std::string OpenGLVersionWarning(std::string_view versionText) {
  constexpr int kLowestVersion = 13;
  const std::string_view shown = versionText.substr(0, 3);
  if (OpenGLVersionNumber(shown) >= kLowestVersion) return {};
  return Translate("Wykryto problem z grafik\xB9!") + "\r\n" +
         Translate("Wersja OpenGL powinna by\xE6 wy\xBFsza ni\xBF 1.2!") + "\r\n" + Translate("Obecna wersja to") +
         " " + std::string(shown);
}

namespace {

// Reported after the last table gauge (94), just before the fonts load.
constexpr int kFontsGauge = 95;

// Texture coordinates of a source rectangle in picture pixels (rows from
// the top); all 0 for a picture without size.
struct TTexRect {
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // v0 at the top edge, v1 at the bottom
};

// Divides by the texture size and flips rows, because OpenGL's v runs upwards. For example, on a
// 256 x 128 texture with sx 64, sy 32, sw 64 and sh 32, this gives u0 0.25, u1 0.5, v0 0.75 and v1
// 0.5.
TTexRect SourceRect(const TGLTexture* tex, double sx, double sy, double sw, double sh) {
  TTexRect r;
  if (tex == nullptr || tex->TexWidth <= 0 || tex->TexHeight <= 0) return r;
  r.u0 = sx / tex->TexWidth;
  r.u1 = (sx + sw) / tex->TexWidth;
  r.v0 = 1 - sy / tex->TexHeight;
  r.v1 = 1 - (sy + sh) / tex->TexHeight;
  return r;
}

// The corners (x1, y1), (x2, y1), (x2, y2), (x1, y2) at z = 0, back to the
// first with `closed`.
void UntexturedRect(GLenum mode, double x1, double y1, double x2, double y2, bool closed) {
  // Texturing is switched off so that the bound texture does not tint the plain colour.
  glDisable(GL_TEXTURE_2D);
  glBegin(mode);
  glVertex3d(x1, y1, 0);
  glVertex3d(x2, y1, 0);
  glVertex3d(x2, y2, 0);
  glVertex3d(x1, y2, 0);
  // Repeating the first corner closes a line strip (DrawFrameRect); quads (FillRect) need no
  // repeat.
  if (closed) glVertex3d(x1, y1, 0);
  glEnd();
}

// (u0, v0), the source's top-left, goes to (x, y), which is the top-left only under the y-down
// orthographic passes.
void TexturedQuad(double x, double y, double w, double h, const TTexRect& t) {
  glBegin(GL_QUADS);
  glTexCoord2d(t.u0, t.v0);
  glVertex3d(x, y, 0);
  glTexCoord2d(t.u1, t.v0);
  glVertex3d(x + w, y, 0);
  glTexCoord2d(t.u1, t.v1);
  glVertex3d(x + w, y + h, 0);
  glTexCoord2d(t.u0, t.v1);
  glVertex3d(x, y + h, 0);
  glEnd();
}

}  // namespace

TRenderer::TRenderer(ProgressFn progress) {
  // A null GL_VERSION is passed as an empty text, which yields the version warning.
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const std::string warning = OpenGLVersionWarning(version != nullptr ? version : "");
  if (!warning.empty()) ShowMessage(warning);
  LineColor = 0;
  Camera = std::make_unique<TCamera>();
  for (const TSceneTextureEntry& entry : kSceneTextureTable) {
    if (progress && entry.Gauge >= 0) progress(entry.Gauge);
    Textures[static_cast<std::size_t>(entry.Index)] = LoadResourceTexture(entry.Resource, entry.Format);
  }
  if (progress) progress(kFontsGauge);
  // Both fonts load from the same "FONT" resource and differ only in the flag.
  Fonts[0] = LoadResourceFont("FONT", false);
  Fonts[1] = LoadResourceFont("FONT", true);
  // A frame replays its background list under the light, colour material
  // and blending that the previous frame left set up; set them up once
  // here so that the first frame looks like every later one.
  SetUpLighting();
  // SetUpLighting leaves lighting on; it is turned off again, while blending stays on for the
  // first frame.
  glDisable(GL_LIGHTING);
  glEnable(GL_BLEND);
}

TRenderer::~TRenderer() = default;

// None maps to null, which BindSceneTexture turns into an untextured bind; any other value must be
// inside the table.
const TGLTexture* TRenderer::SceneTextureRecord(SceneTexture index) const {
  if (index == SceneTexture::None) return nullptr;
  const int i = static_cast<int>(index);
  QUINTREL_VERIFY(i >= 0 && i < kSceneTextureCount);
  return Textures[static_cast<std::size_t>(i)].get();
}

void TRenderer::BindSceneTexture(SceneTexture index) const { BindTexture(SceneTextureRecord(index)); }

void TRenderer::DrawLine(double x1, double y1, double x2, double y2) {
  glDisable(GL_TEXTURE_2D);
  glBegin(GL_LINES);
  glVertex3d(x1, y1, 0);
  glVertex3d(x2, y2, 0);
  glEnd();
}

void TRenderer::DrawFrameRect(double x1, double y1, double x2, double y2) {
  UntexturedRect(GL_LINE_STRIP, x1, y1, x2, y2, true);
}

void TRenderer::FillRect(double x1, double y1, double x2, double y2) {
  UntexturedRect(GL_QUADS, x1, y1, x2, y2, false);
}

void TRenderer::PushTurn(double degrees, double x, double y) {
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glTranslated(x, y, 0);
  glRotated(degrees, 0, 0, 1);
  glTranslated(-x, -y, 0);
}

void TRenderer::PopTurn() {
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
}

void TRenderer::DrawPolyline(const TPoint3D* points, int count, double haloWidth, double width, double r, double g,
                             double b) {
  // A count of 1 still emits a one-vertex strip.
  if (points == nullptr || count < 1) return;
  glDisable(GL_TEXTURE_2D);
  auto strip = [&] {
    glBegin(GL_LINE_STRIP);
    for (int i = 0; i < count; ++i) glVertex3d(points[i].x, points[i].y, points[i].z);
    glEnd();
  };
  // The halo strip goes down first at alpha 0.5, so the opaque line covers its middle.
  if (haloWidth > width) {
    glColor4d(r, g, b, 0.5);
    glLineWidth(static_cast<GLfloat>(haloWidth));
    strip();
  }
  glColor4d(r, g, b, 1);
  glLineWidth(static_cast<GLfloat>(width));
  strip();
}

void TRenderer::DrawPolylineInColor(const TPoint3D* points, int count, double haloWidth, double width) {
  // The red byte is lowest. For example, 0x00FF8000 gives r 0, g 128 / 255 ≈ 0.50 and b 1.
  DrawPolyline(points, count, haloWidth, width, (LineColor & 0xFF) / 255.0, ((LineColor >> 8) & 0xFF) / 255.0,
               ((LineColor >> 16) & 0xFF) / 255.0);
}

void TRenderer::StippleOff() {
  glDisable(GL_LINE_STIPPLE);
  // Resets the pattern to solid, so a later glEnable without StippleOn draws full lines.
  glLineStipple(1, 0xFFFF);
}

void TRenderer::StippleOn(std::uint16_t pattern, double factor) {
  glEnable(GL_LINE_STIPPLE);
  // The factor is cut to an integer: 2.7 gives 2.
  glLineStipple(static_cast<GLint>(factor), pattern);
}

// Note the parameter order: sh comes before sw and dh before dw, with sy last.
void TRenderer::BlitScaled(double dx, double dy, double sx, const TGLTexture* tex, double sh, double sw, double dh,
                           double dw, double sy) {
  BindTexture(tex);
  TexturedQuad(dx, dy, dw, dh, SourceRect(tex, sx, sy, sw, sh));
}

void TRenderer::BlitPixels(double dx, double dy, double sx, const TGLTexture* tex, double h, double w, double sy) {
  // The destination takes the source size, so no scaling happens.
  BlitScaled(dx, dy, sx, tex, h, w, h, w, sy);
}

void TRenderer::BlitCell(double dx, double dy, int column, const TGLTexture* tex, double h, double w, int row) {
  if (tex == nullptr) return;
  // The cell's origin is column * w and row * h. For example, column 2 with w = 32 starts at sx
  // 64.
  BlitPixels(dx, dy, column * w, tex, h, w, row * h);
}

void TRenderer::BlitMirrored(double dx, double dy, double sx, const TGLTexture* tex, bool mirrored, double h,
                             double w, double sy) {
  BindTexture(tex);
  TTexRect t = SourceRect(tex, sx, sy, w, h);
  // Swapping u0 and u1 flips the picture left to right; the rows stay.
  if (mirrored) std::swap(t.u0, t.u1);
  TexturedQuad(dx, dy, w, h, t);
}

void TRenderer::BlitTurned(double dx, double dy, double sx, int turned, const TGLTexture* tex, double h, double w,
                           double sy) {
  if (tex == nullptr) {
    DrawFrameRect(dx, dy, dx + w, dy + h);
    return;
  }
  if (turned == 0) {
    BlitPixels(dx, dy, sx, tex, h, w, sy);
    return;
  }
  // The source is h wide and w high; its left edge, read upwards, becomes
  // the destination's top edge, read rightwards.
  BindTexture(tex);
  // Width and height are passed swapped. Each destination corner gets the source corner one
  // quarter-turn back, so the destination's bottom-right shows the source's top-right.
  const TTexRect t = SourceRect(tex, sx, sy, h, w);
  glBegin(GL_QUADS);
  glTexCoord2d(t.u0, t.v1);
  glVertex3d(dx, dy, 0);
  glTexCoord2d(t.u0, t.v0);
  glVertex3d(dx + w, dy, 0);
  glTexCoord2d(t.u1, t.v0);
  glVertex3d(dx + w, dy + h, 0);
  glTexCoord2d(t.u1, t.v1);
  glVertex3d(dx, dy + h, 0);
  glEnd();
}

void RenderFrame() {
  // Does nothing until both singletons have been created.
  if (Renderer != nullptr && Graphics != nullptr) Renderer->RenderFrame(*Graphics);
}

}  // namespace quintrel
