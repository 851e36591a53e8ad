// TRenderStack: the one owner of the rendering singletons `Engine`,
// `Graphics` and `Renderer`. Their creation order and their shutdown are
// written here once; the desktop program, the headless renderer and the
// application object all go through it.
#pragma once

#include <memory>

#include "render/RenderContext.h"
#include "render/Renderer.h"

namespace quintrel {

class TRenderStack {
 public:
  // The engine: the first of the three. None of them may exist yet.
  TRenderStack();
  // The renderer (through the engine) with the surface's context current,
  // so that its textures and fonts go with their context; then the surface,
  // which lets the context go.
  ~TRenderStack();
  TRenderStack(const TRenderStack&) = delete;
  TRenderStack& operator=(const TRenderStack&) = delete;

  // The drawing surface on `context` at width x height. The surface exists
  // afterwards either way; false when the context could not be bound.
  bool CreateGraphics(std::unique_ptr<TRenderContext> context, int width, int height);

  // The renderer with its scene textures and fonts; needs the surface.
  void CreateRenderer(TRenderer::ProgressFn progress = {});
};

}  // namespace quintrel
