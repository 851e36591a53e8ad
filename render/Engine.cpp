// The scene engine singleton; its end is the renderer's end.
#include "render/Engine.h"

#include "render/Renderer.h"

namespace quintrel {

TEngine* Engine = nullptr;

TEngine::~TEngine() {
  delete Renderer;
  Renderer = nullptr;
}

}  // namespace quintrel
