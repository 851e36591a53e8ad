// The frame routine: one complete frame in a fixed order, from the window
// frame through sky, ground and carport to the interface overlays. Higher
// layers draw through the frame client at the steps named in FrameClient.h.
#include <GL/gl.h>

#include <chrono>

#include "render/FrameStats.h"
#include "render/Lighting.h"
#include "render/Renderer.h"
#include "render/Scenery.h"
#include "render/WindowFrame.h"

namespace quintrel {
namespace {

// Handlers run during a frame (a message box shown while drawing) may ask
// for another frame; that one is dropped, not queued.
bool frameInProgress = false;

double SecondsNow() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string GLText(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text ? text : "";
}

class TFrameGuard {
 public:
  TFrameGuard() { frameInProgress = true; }
  ~TFrameGuard() { frameInProgress = false; }
  TFrameGuard(const TFrameGuard&) = delete;
  TFrameGuard& operator=(const TFrameGuard&) = delete;
};

// A viewport given in interface pixels (OpenGL's y up), set in framebuffer
// pixels: on a high-density display the 3D view gets every device pixel,
// while the 2D passes keep their interface-pixel projections and so come
// out scaled.
void InterfaceViewport(const TGraphics& g, int x, int y, int width, int height) {
  const double ratio = g.PixelRatio();
  const int left = DevicePixels(x, ratio);
  const int bottom = DevicePixels(y, ratio);
  glViewport(left, bottom, DevicePixels(x + width, ratio) - left, DevicePixels(y + height, ratio) - bottom);
}

void Orthographic(double width, double height) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, width, height, 0, -2000, 2000);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

// 2D over the 3D viewport: view pixels, y down, nothing hidden by depth.
void ViewportPass(TRenderer& renderer, const TGraphics& g) {
  Orthographic(g.ViewWidth, g.ViewHeight);
  glColor4d(1, 1, 1, 1);
  renderer.StippleOff();
  glClear(GL_DEPTH_BUFFER_BIT);
  glDisable(GL_DEPTH_TEST);
}

void BaseState(const TGraphics& g) {
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_RESCALE_NORMAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CCW);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glShadeModel(GL_SMOOTH);
  glClearColor(g.BackColor.R / 255.0f, g.BackColor.G / 255.0f, g.BackColor.B / 255.0f, 0);
  glClearDepth(1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_GREATER, 0);
  glEnable(GL_POINT_SMOOTH);
  glDisable(GL_LINE_SMOOTH);
  glEnable(GL_POLYGON_SMOOTH);
}

}  // namespace

bool TRenderer::InFrame() { return frameInProgress; }

void TRenderer::RenderFrame(TGraphics& g) {
  if (g.Frozen || frameInProgress || g.Closing) return;
  TFrameGuard guard;
  const double frameStart = SecondsNow();
  // Without a context that can be made current the frame goes into
  // whatever context is current, as the desktop program always did.
  g.MakeCurrent();
  TFrameStats& stats = FrameStats();
  if (stats.GLVersion.empty()) {
    stats.GLRenderer = GLText(GL_RENDERER);
    stats.GLVersion = GLText(GL_VERSION);
  }
  BaseState(g);

  // Window frame pass over the whole surface.
  InterfaceViewport(g, 0, 0, g.Width, g.Height);
  Orthographic(g.Width, g.Height);
  StippleOff();
  glClear(GL_DEPTH_BUFFER_BIT);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  if (g.AppActive)
    glColor4d(1, 1, 1, 1);
  else
    glColor4d(0.8, 0.8, 0.8, 1);
  const TGLTexture* frame = g.FullWindow ? FullTitleTexture : TitleTexture;
  for (const TFramePiece& piece : WindowFramePieces(g.FullWindow != 0, g.Width, g.Height))
    BlitScaled(piece.X, piece.Y, piece.SourceX, frame, piece.SourceHeight, piece.SourceWidth, piece.Height,
               piece.Width, piece.SourceY);
  if (client_) client_->DrawChrome(g);

  // The 3D viewport.
  if (g.FullWindow)
    InterfaceViewport(g, 0, kFullWindowViewportY, g.Width, g.Height - kFullWindowChromeRows);
  else
    InterfaceViewport(g, kFramedViewportX, kFramedViewportY, kFramedViewWidth, kFramedViewHeight);
  glEnable(GL_DEPTH_TEST);
  SetUpCamera(g, *Camera);
  LoadCameraMatrices(*Camera);
  StippleOff();
  glDisable(GL_TEXTURE_2D);
  glLineWidth(1);
  glEnable(GL_LIGHTING);

  // The lists compiled now draw faces kept by content in g.Lists.
  const bool rebuilding = g.RebuildLists != 0;
  const double rebuildStart = SecondsNow();
  if (rebuilding) {
    g.Lists.BeginRebuild();
    stats.BeginListRebuild();
  }
  if (g.RebuildLists && g.BackgroundList != 0) {
    g.Lists.NewList(g.BackgroundList);
    glColor4d(1, 1, 1, 1);
    DrawSkyAndPanorama(g, SceneTextureRecord(SceneTexture::Panorama));
    DrawGround(g, SceneTextureRecord(SceneTexture::Grass), SceneTextureRecord(SceneTexture::Concrete));
    double width = 0, length = 0;
    if (g.ShowPavement && client_ && client_->BuildingSize(width, length))
      DrawPavement(g, width, length, SceneTextureRecord(SceneTexture::Brick),
                   SceneTextureRecord(SceneTexture::Concrete));
    if (client_) client_->DrawPickGeometry(g);
    g.Lists.EndList();
  }
  if (g.BackgroundList != 0) g.Lists.CallList(g.BackgroundList);
  glDisable(GL_LIGHTING);

  ViewportPass(*this, g);
  if (client_) client_->DrawPhotoPreview(g);

  // 3D again, from the camera as computed above.
  LoadCameraMatrices(*Camera);
  StippleOff();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DITHER);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glEnable(GL_BLEND);
  SetUpLighting();
  if (client_) client_->UpdateSunlight(g);
  glColor4d(1, 1, 1, 1);
  glDisable(GL_LIGHTING);

  if (g.RebuildLists && g.SceneList != 0) {
    g.Lists.NewList(g.SceneList);
    if (client_) {
      client_->DrawScene(g);
      client_->DrawRailings(g);
      client_->DrawSecondGeometry(g);
    }
    g.Lists.EndList();
  }
  if (rebuilding) {
    g.Lists.EndRebuild();
    stats.ListsRebuilt(SecondsNow() - rebuildStart);
  }
  g.RebuildLists = 0;
  // While the application is inactive the carport is left out.
  if (g.AppActive && g.SceneList != 0) g.Lists.CallList(g.SceneList);
  if (client_) client_->DrawBuildingOverlays(g);

  glDisable(GL_LIGHTING);
  ViewportPass(*this, g);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  if (client_) client_->DrawOverlays(g);

  glColor4d(0, 0, 0, 1);
  glLineWidth(2);
  DrawFrameRect(0, 0, g.ViewWidth, g.ViewHeight);

  glFlush();
  if (g.Context()) g.Context()->Present();
  stats.FrameDrawn(frameStart, SecondsNow() - frameStart);
}

}  // namespace quintrel
