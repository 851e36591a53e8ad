// The rendering singletons without a window: `Engine`, `Graphics` bound to
// an offscreen context, and `Renderer` with all textures and fonts, made in
// the desktop program's start-up order and destroyed in reverse. For the
// command-line tool (render, send), the tests and the benchmarks.
#pragma once

#include <memory>
#include <string>

#include "render/OffscreenContext.h"
#include "render/Texture.h"

namespace quintrel {

class THeadlessRenderer {
 public:
  // Creates the singletons for a width x height surface in the full-window
  // layout. Null, with the reason in `error`, when no OpenGL context can be
  // made or the singletons already exist. `pixelRatio` stands for a
  // high-density display: the surface keeps width x height interface
  // pixels, its framebuffer has that many times more in each direction.
  static std::unique_ptr<THeadlessRenderer> Create(int width, int height, std::string& error,
                                                   double pixelRatio = 1.0);

  ~THeadlessRenderer();
  THeadlessRenderer(const THeadlessRenderer&) = delete;
  THeadlessRenderer& operator=(const THeadlessRenderer&) = delete;

  // A new surface size in interface pixels (Graphics.Width, Height and the
  // view size follow; the framebuffer keeps the pixel ratio).
  bool Resize(int width, int height);

  // Another display scale for the same surface: the framebuffer is sized
  // anew, Graphics keeps its sizes in interface pixels. False (nothing
  // changed) for a ratio not above 0 or a size the driver refuses.
  bool SetPixelRatio(double ratio);

  TOffscreenContext& Context() const { return *context_; }

 private:
  THeadlessRenderer() = default;
  TOffscreenContext* context_ = nullptr;  // owned by Graphics
  // The window frame pictures, which the desktop program's interface
  // textures provide.
  std::unique_ptr<TGLTexture> title_;
  std::unique_ptr<TGLTexture> fullTitle_;
};

}  // namespace quintrel
