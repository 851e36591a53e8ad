// The shared objects' creation and shutdown order.
#include "designtool/Application.h"

#include <utility>

#include "core/Verify.h"
#include "designtool/DesignTool.h"
#include "render/Graphics.h"
#include "ui/Panels.h"

namespace quintrel {

TApplication::TApplication() = default;

TApplication::~TApplication() { ShutDown(); }

// The render stack and the headless renderer exclude each other; this requires that neither exists
// yet.
void TApplication::CreateEngine() {
  QUINTREL_VERIFY(!headless_ && !render_);
  render_ = std::make_unique<TRenderStack>();
}

// This and CreateRenderer both need CreateEngine to have run first.
bool TApplication::CreateGraphics(std::unique_ptr<TRenderContext> context, int width, int height) {
  QUINTREL_VERIFY(render_ != nullptr);
  return render_->CreateGraphics(std::move(context), width, height);
}

void TApplication::CreateRenderer(TRenderer::ProgressFn progress) {
  QUINTREL_VERIFY(render_ != nullptr);
  render_->CreateRenderer(std::move(progress));
}

// Needs the global Renderer and may run once. The surface's context is made current first when the
// surface exists.
void TApplication::CreatePanels() {
  QUINTREL_VERIFY(Renderer != nullptr && !panels_ && Panels == nullptr);
  if (Graphics->Created) Graphics->MakeCurrent();
  panels_ = std::make_unique<TsPanels>();
  Panels = panels_.get();
}

// Needs the panels and may run once. The global DesignTool is set before BuildInterface runs. The
// tool becomes the frame client only after it is built.
TBuildingToolLayout& TApplication::CreateDesignTool(TDesignToolHost* host, std::string_view argument,
                                                    std::string_view language) {
  QUINTREL_VERIFY(panels_ != nullptr && !tool_ && DesignTool == nullptr);
  if (Graphics->Created) Graphics->MakeCurrent();
  tool_ = std::make_unique<TBuildingToolLayout>(host);
  DesignTool = tool_.get();
  tool_->BuildInterface(argument, language);
  Renderer->SetFrameClient(tool_.get());
  return *tool_;
}

// Needs no engine. Builds the headless renderer, then the panels, then the tool. Returns null,
// with `error` as Create left it, when the renderer cannot be made.
std::unique_ptr<TApplication> TApplication::CreateHeadless(int width, int height, std::string_view language,
                                                           std::string& error, TDesignToolHost* host) {
  auto application = std::make_unique<TApplication>();
  application->headless_ = THeadlessRenderer::Create(width, height, error);
  if (!application->headless_) return nullptr;
  application->CreatePanels();
  application->CreateDesignTool(host, "", language);
  return application;
}

TBuildingToolLayout& TApplication::Tool() const {
  QUINTREL_VERIFY(tool_ != nullptr);
  return *tool_;
}

// Undoes creation in reverse order, clearing each global before its object is freed.
void TApplication::ShutDown() {
  // Textures, fonts and display lists go with the surface's context current.
  if (Graphics != nullptr && Graphics->Created) Graphics->MakeCurrent();
  if (Renderer != nullptr) Renderer->SetFrameClient(nullptr);
  if (tool_) DesignTool = nullptr;
  tool_.reset();
  if (panels_) Panels = nullptr;
  panels_.reset();
  render_.reset();
  headless_.reset();
}

}  // namespace quintrel
