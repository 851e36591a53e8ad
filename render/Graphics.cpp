// The drawing surface and view state; binding of the context.
#include "render/Graphics.h"

#include <GL/gl.h>

#include <algorithm>
#include <utility>

#include "core/Messages.h"
#include "render/Lighting.h"
#include "render/NumericMode.h"

namespace quintrel {

TGraphics* Graphics = nullptr;
// All zero until CreateContext computes it for kLightPosition.
TMatrix4f PlanarShadowMatrix{};

TMatrix4f GroundShadowMatrix(const TVector4f& light) {
  // All three points have y = 0, so the shadows fall on the ground plane y = 0.
  return ShadowMatrix({TVector4f{-30, 0, -20, 1}, TVector4f{-30, 0, 20, 1}, TVector4f{40, 0, 20, 1}}, light);
}

TGraphics::TGraphics() : Rig(std::make_unique<TSimObject>()) {}

TGraphics::~TGraphics() {
  // ReleaseContext also returns at once when Created is 0; the test here just skips the call.
  if (Created) ReleaseContext();
}

bool TGraphics::CreateContext(std::unique_ptr<TRenderContext> context, int width, int height) {
  if (Created) return false;
  Width = width;
  Height = height;
  context_ = std::move(context);
  // Its failures tell for themselves; binding goes on as with a pixel format
  // the driver did not like.
  SetUpPixelFormat();
  // The driver may have changed the floating-point set-up while loading.
  ApplyNumericMode(NumericMode);
  // The null check comes after SetUpPixelFormat and ApplyNumericMode; with no context
  // SetUpPixelFormat returns false at once, but the numeric mode is still applied.
  if (!context_) {
    ShowMessage("Blad tworzenia okna!");
    return false;
  }
  Created = 1;
  // Done only after a context is bound, so a failed bind leaves the previous matrix as it was.
  PlanarShadowMatrix = GroundShadowMatrix(kLightPosition);
  return true;
}

bool TGraphics::SetUpPixelFormat() {
  if (!context_ || !context_->MakeCurrent()) return false;
  // The names come from the context just made current; ReleaseContext deletes only names other
  // than 0.
  SceneList = glGenLists(1);
  BackgroundList = glGenLists(1);
  return true;
}

bool TGraphics::MakeCurrent() { return context_ && context_->MakeCurrent(); }

double TGraphics::PixelRatio() const {
  // Capture mode or no context gives 1; a context ratio of 0 or below also falls back to 1, so
  // viewports are never scaled to nothing.
  if (OnePixelPerPixel || !context_) return 1.0;
  const double ratio = context_->PixelRatio();
  return ratio > 0 ? ratio : 1.0;
}

void TGraphics::ReleaseContext() {
  if (!Created) return;
  // OpenGL names can be deleted only while their context is current; if it cannot be made current
  // the bookkeeping is still dropped by Forget below.
  if (context_ && context_->MakeCurrent()) {
    if (SceneList != 0) Lists.DeleteList(SceneList);
    if (BackgroundList != 0) Lists.DeleteList(BackgroundList);
    Lists.Clear();
  }
  Lists.Forget();
  SceneList = 0;
  BackgroundList = 0;
  // The context goes only after its lists and buffers are deleted.
  context_.reset();
  Created = 0;
}

void TGraphics::ApplyView(const TViewState& view) {
  PanoramaMode = view.PanoramaMode;
  GroundKind = view.GroundKind;
  Rig->Angle = view.RigAngle;
  Rig->EyeHeight = view.EyeHeight;
  Distance = view.Distance;
  PanX = view.PanX;
  PanY = view.PanY;
  ShowPavement = view.ShowPavement;
  FullWindow = view.FullWindow;
}

void TGraphics::StoreView(TViewState& view) const {
  view.PanoramaMode = PanoramaMode;
  view.GroundKind = GroundKind;
  view.RigAngle = Rig->Angle;
  view.EyeHeight = Rig->EyeHeight;
  view.Distance = Distance;
  view.PanX = PanX;
  view.PanY = PanY;
  view.ShowPavement = ShowPavement;
  view.FullWindow = FullWindow;
}

void TGraphics::UpdateViewSize() {
  if (FullWindow) {
    ViewWidth = std::max(1, Width);
    // A 1024 x 768 surface gives 1024 x 683; a height of 50 gives 1 rather than -35.
    ViewHeight = std::max(1, Height - kFullWindowChromeRows);
  } else {
    ViewWidth = kFramedViewWidth;
    ViewHeight = kFramedViewHeight;
  }
}

}  // namespace quintrel
