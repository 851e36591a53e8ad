// The OpenGL view that covers the main window's client area: a QOpenGLWidget
// that hosts `Graphics` through the render core's context interface and
// hands its pointer events, already translated, to whoever listens.
#pragma once

#include <functional>
#include <memory>

#include <QOpenGLWidget>

#include "app/InputTranslation.h"
#include "render/RenderContext.h"

namespace quintrel {

class TViewWidget : public QOpenGLWidget {
  Q_OBJECT

 public:
  explicit TViewWidget(QWidget* parent = nullptr);
  ~TViewWidget() override;

  // A render context over this widget for TGraphics::CreateContext. The
  // widget must have been shown once (Qt creates its context then); it
  // must outlive the context it hands out.
  std::unique_ptr<TRenderContext> MakeRenderContext();

  // Until frames are enabled (the renderer exists) a paint only clears the
  // surface to the window's colour; afterwards it draws a frame when the
  // surface holds none.
  void EnableFrames(bool enabled);

  // Receives every pointer event in client pixels (the view covers the
  // whole client area, so its coordinates are the window's). These are
  // Qt's device-independent pixels, the interface pixels the program lays
  // out and draws in at any display scale: the one conversion from device
  // pixels is Qt's.
  std::function<void(const TPointerEvent&)> OnPointer;

  // --- Used by the render context.
  bool MakeFrameCurrent();
  void PresentFrame();

 protected:
  void initializeGL() override;
  void resizeGL(int width, int height) override;
  void paintGL() override;

  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void Forward(const TPointerEvent& event);

  bool framesEnabled_ = false;
  bool inPaint_ = false;
  // The framebuffer holds a finished frame (drawn by a handler or the timer
  // since the last resize); a paint then only composes it.
  bool frameHeld_ = false;
  TWheelAccumulator wheel_;
};

}  // namespace quintrel
