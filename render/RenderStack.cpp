// The rendering singletons' creation and shutdown order.
#include "render/RenderStack.h"

#include <utility>

#include "core/Verify.h"
#include "render/Engine.h"
#include "render/Graphics.h"

namespace quintrel {

// Verifies that none of the three singletons exists yet, so a second stack cannot replace live
// ones, and starts with the engine alone.
TRenderStack::TRenderStack() {
  QUINTREL_VERIFY(Engine == nullptr && Graphics == nullptr && Renderer == nullptr);
  Engine = new TEngine;
}

TRenderStack::~TRenderStack() {
  // Makes the surface's context current before anything is deleted, so GL objects released below
  // go with that context. The frame client is cleared before the deletes.
  if (Graphics != nullptr && Graphics->Created) Graphics->MakeCurrent();
  if (Renderer != nullptr) Renderer->SetFrameClient(nullptr);
  delete Engine;
  Engine = nullptr;
  delete Graphics;
  Graphics = nullptr;
}

// Graphics is assigned before CreateContext, so the surface stays set even when this returns
// false.
bool TRenderStack::CreateGraphics(std::unique_ptr<TRenderContext> context, int width, int height) {
  QUINTREL_VERIFY(Engine != nullptr && Graphics == nullptr);
  Graphics = new TGraphics;
  return Graphics->CreateContext(std::move(context), width, height);
}

// The renderer's constructor queries GL_VERSION and loads textures, so the surface must exist
// first.
void TRenderStack::CreateRenderer(TRenderer::ProgressFn progress) {
  QUINTREL_VERIFY(Graphics != nullptr && Renderer == nullptr);
  Renderer = new TRenderer(std::move(progress));
}

}  // namespace quintrel
