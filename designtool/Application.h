// TApplication: the one owner of the program's shared objects. `Engine`,
// `Graphics` and `Renderer` (through TRenderStack), `Panels` and
// `DesignTool` are made in the start-up order, each step checking that the
// one before has run, and destroyed in reverse. The desktop program takes the
// steps one by one between its own (splash, image library); the command-line
// tool, the tests and the benchmarks make them all at once offscreen.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "render/HeadlessRenderer.h"
#include "render/RenderContext.h"
#include "render/RenderStack.h"
#include "render/Renderer.h"

namespace quintrel {

class TBuildingToolLayout;
class TDesignToolHost;
class TsPanels;

class TApplication {
 public:
  TApplication();
  // ShutDown.
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // --- The start-up steps, in this order.
  void CreateEngine();
  // The surface exists afterwards either way; false when `context` could
  // not be bound.
  bool CreateGraphics(std::unique_ptr<TRenderContext> context, int width, int height);
  void CreateRenderer(TRenderer::ProgressFn progress = {});
  // The interface textures, with the surface's context current.
  void CreatePanels();
  // The design tool built for `argument` in `language`, and the renderer's
  // frame client. `host` (not owned) may be null.
  TBuildingToolLayout& CreateDesignTool(TDesignToolHost* host, std::string_view argument,
                                        std::string_view language);

  // All of the above on an offscreen width x height surface in the
  // full-window layout's sizes, the design tool built without an argument.
  // Null, with the reason in `error`, when no OpenGL context can be made or
  // the objects exist already.
  static std::unique_ptr<TApplication> CreateHeadless(int width, int height, std::string_view language,
                                                      std::string& error, TDesignToolHost* host = nullptr);

  // The shutdown order: the frame client is let go, then the design tool,
  // the interface textures, the renderer (with the engine) and the surface.
  // Safe to call twice and after a start-up that stopped half way.
  void ShutDown();

  // The design tool; only after CreateDesignTool and before ShutDown.
  TBuildingToolLayout& Tool() const;

  // The offscreen surface of a headless application; null otherwise.
  THeadlessRenderer* Headless() const { return headless_.get(); }

 private:
  // Declared in creation order: destroying them in reverse is the shutdown.
  std::unique_ptr<THeadlessRenderer> headless_;
  std::unique_ptr<TRenderStack> render_;
  std::unique_ptr<TsPanels> panels_;
  std::unique_ptr<TBuildingToolLayout> tool_;
};

}  // namespace quintrel
