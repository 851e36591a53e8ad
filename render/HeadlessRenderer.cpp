// The rendering singletons on an offscreen context.
#include "render/HeadlessRenderer.h"

#include <utility>

#include "render/Engine.h"
#include "render/Graphics.h"
#include "render/Renderer.h"

namespace quintrel {
std::unique_ptr<THeadlessRenderer> THeadlessRenderer::Create(int width, int height, std::string& error,
                                                             double pixelRatio) {
  // The singletons are process-wide globals, so a second set would replace the first; creation is
  // refused instead.
  if (Engine != nullptr || Graphics != nullptr || Renderer != nullptr) {
    error = "the renderer already exists";
    return nullptr;
  }
  // Written as a negation so that NaN is refused as well as 0 and negatives.
  if (!(pixelRatio > 0)) {
    error = "the pixel ratio must be positive";
    return nullptr;
  }
  auto context =
      TOffscreenContext::Create(DevicePixels(width, pixelRatio), DevicePixels(height, pixelRatio), error);
  if (!context) return nullptr;
  context->SetPixelRatio(pixelRatio);
  std::unique_ptr<THeadlessRenderer> headless(new THeadlessRenderer());
  // A plain pointer is taken before ownership moves into Graphics; Context, Resize and
  // SetPixelRatio reach the context through it.
  headless->context_ = context.get();
  Engine = new TEngine();
  Graphics = new TGraphics();
  if (!Graphics->CreateContext(std::move(context), width, height)) {
    error = "the OpenGL context could not be bound";
    headless->context_ = nullptr;
    return nullptr;
  }
  // Full-window layout, with the view size worked out from the Width and Height just stored.
  Graphics->FullWindow = 1;
  Graphics->UpdateViewSize();
  Renderer = new TRenderer();
  // The textures belong to this object; Renderer gets only plain pointers, so they must stay alive
  // while Renderer uses them.
  headless->title_ = LoadResourceTexture("TITLE", TPictureFormat::Png);
  headless->fullTitle_ = LoadResourceTexture("FULLTITLE", TPictureFormat::Png);
  Renderer->TitleTexture = headless->title_.get();
  Renderer->FullTitleTexture = headless->fullTitle_.get();
  return headless;
}

THeadlessRenderer::~THeadlessRenderer() {
  // The renderer goes first, while its context still exists.
  delete Engine;
  Engine = nullptr;
  // The textures go before Graphics, whose deletion releases the context they were made in.
  title_.reset();
  fullTitle_.reset();
  delete Graphics;
  Graphics = nullptr;
}

bool THeadlessRenderer::Resize(int width, int height) {
  // The current ratio is kept, so a new interface size keeps the same pixel density.
  const double ratio = context_ == nullptr ? 1.0 : context_->PixelRatio();
  if (context_ == nullptr || !context_->Resize(DevicePixels(width, ratio), DevicePixels(height, ratio))) return false;
  // Graphics changes only once the framebuffer has taken the new size.
  Graphics->Width = width;
  Graphics->Height = height;
  Graphics->UpdateViewSize();
  return true;
}

bool THeadlessRenderer::SetPixelRatio(double ratio) {
  if (context_ == nullptr || !(ratio > 0)) return false;
  // The framebuffer is resized for the unchanged interface size; the ratio is stored only after
  // that succeeds.
  if (!context_->Resize(DevicePixels(Graphics->Width, ratio), DevicePixels(Graphics->Height, ratio))) return false;
  context_->SetPixelRatio(ratio);
  return true;
}

}  // namespace quintrel
