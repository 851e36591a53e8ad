// TRenderer: the scene textures, the two fonts, the camera and a line
// colour, a few immediate-mode drawing routines used by the toolkit and the
// scene, and the frame routine RenderFrame. One instance, `Renderer`.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/Vector.h"
#include "geometry/SceneTexture.h"
#include "render/Camera.h"
#include "render/Font.h"
#include "render/FrameClient.h"
#include "render/Graphics.h"
#include "render/Texture.h"

namespace quintrel {

// One entry of the scene texture table, in loading order.
struct TSceneTextureEntry {
  SceneTexture Index;
  std::string_view Resource;
  TPictureFormat Format;
  int Gauge;  // start-up progress before the load; -1 leaves it
};
extern const std::array<TSceneTextureEntry, kSceneTextureCount> kSceneTextureTable;

// 10 x major + minor from the first three characters of a GL_VERSION text
// ("1.5 Mesa" gives 15); a non-digit counts 0.
int OpenGLVersionNumber(std::string_view versionText);

// The warning shown (without stopping) for a driver older than OpenGL 1.3,
// translated; empty for 1.3 and later. `versionText` is GL_VERSION.
std::string OpenGLVersionWarning(std::string_view versionText);

// Whether a frame compiles the scene's display lists again.
enum class Lists : std::uint8_t { Keep, Rebuild };

class TRenderer {
 public:
  // Start-up progress (5 to 95) while the textures load.
  using ProgressFn = std::function<void(int percent)>;

  // Checks the OpenGL version (a warning below 1.3), creates the camera and
  // loads the texture table and both fonts. Needs the bound context.
  explicit TRenderer(ProgressFn progress = {});
  ~TRenderer();
  TRenderer(const TRenderer&) = delete;
  TRenderer& operator=(const TRenderer&) = delete;

  // --- Immediate-mode helpers at z = 0 in the current projection.
  void DrawLine(double x1, double y1, double x2, double y2);
  void DrawFrameRect(double x1, double y1, double x2, double y2);
  void FillRect(double x1, double y1, double x2, double y2);
  // With haloWidth > width a half-transparent halo strip first.
  void DrawPolyline(const TPoint3D* points, int count, double haloWidth, double width, double r, double g,
                    double b);
  void DrawPolylineInColor(const TPoint3D* points, int count, double haloWidth, double width);
  // Turns what is drawn until PopTurn by `degrees` about the z axis
  // through (x, y).
  void PushTurn(double degrees, double x, double y);
  void PopTurn();
  void StippleOff();
  void StippleOn(std::uint16_t pattern, double factor);

  // --- Sprite blits of the toolkit: one textured quad at z = 0, source
  // rectangles in picture pixels counted from the top (argument order as the
  // toolkit has always called them). A null or texture-less `tex` draws the
  // quad untextured, except where said.
  void BlitScaled(double dx, double dy, double sx, const TGLTexture* tex, double sh, double sw, double dh, double dw,
                  double sy);
  void BlitPixels(double dx, double dy, double sx, const TGLTexture* tex, double h, double w, double sy);
  // Cell (column, row) of a grid of w x h cells; nothing without `tex`.
  void BlitCell(double dx, double dy, int column, const TGLTexture* tex, double h, double w, int row);
  void BlitMirrored(double dx, double dy, double sx, const TGLTexture* tex, bool mirrored, double h, double w,
                    double sy);
  // turned 1: source (sx, sy, h wide, w high) a quarter turn clockwise into
  // a w x h destination; without `tex` a frame around the destination.
  void BlitTurned(double dx, double dy, double sx, int turned, const TGLTexture* tex, double h, double w,
                  double sy);

  // --- The frame. Draws one complete frame of `g` and presents it; returns
  // at once while frozen, closing or already inside a frame. The display
  // lists are compiled again with Lists::Rebuild, or when a change asked for
  // it (g.RebuildLists); a frame that is not drawn compiles nothing.
  void RenderFrame(TGraphics& g, Lists lists = Lists::Keep);
  // True while a frame is being drawn (the re-entry guard).
  static bool InFrame();

  // The layers above that draw into the frame (not owned; null: only the
  // renderer's own scenery is drawn). Also used by CapturePreview.
  void SetFrameClient(TFrameClient* client) { client_ = client; }
  TFrameClient* FrameClient() const { return client_; }

  // Binds scene texture `index` (untextured for None or a missing picture).
  void BindSceneTexture(SceneTexture index) const;
  const TGLTexture* SceneTextureRecord(SceneTexture index) const;

  std::unique_ptr<TCamera> Camera;
  std::array<std::unique_ptr<TGLTexture>, kSceneTextureCount> Textures;
  int TextureCount = kSceneTextureCount;
  std::array<std::unique_ptr<TGLFont>, 2> Fonts;  // [0] screen, [1] flat
  int FontCount = 2;
  // Bytes R, G, B in the lowest three bytes.
  std::uint32_t LineColor = 0;

  // The window frame pictures "TITLE" (framed layout) and "FULLTITLE"
  // (full-window layout); not owned. The interface textures set them to
  // their own records; null draws the frame untextured.
  const TGLTexture* TitleTexture = nullptr;
  const TGLTexture* FullTitleTexture = nullptr;

 private:
  TFrameClient* client_ = nullptr;
};

// The one instance, owned by `Engine`; null before start-up creates it.
extern TRenderer* Renderer;

// Draws a frame of `Graphics` with `Renderer` when both exist. The calls of
// the rest of the program that change something visible go through this.
void RenderFrame(Lists lists = Lists::Keep);

}  // namespace quintrel
