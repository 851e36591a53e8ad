// The OpenGL view of the main window.
//
// Frames are drawn synchronously wherever the program asks for one (a
// handler, the timer, a capture that reads the pixels back right away), not
// only inside paintGL: the render context makes the widget's framebuffer
// current, the frame is drawn into it, and Present asks Qt to compose it.
// The framebuffer keeps its content between compositions (PartialUpdate),
// so the paint that follows only draws when a resize has emptied it.
#include "app/ViewWidget.h"

#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QWheelEvent>

#include "render/Renderer.h"

namespace quintrel {
namespace {

class TWidgetRenderContext final : public TRenderContext {
 public:
  explicit TWidgetRenderContext(TViewWidget& widget) : widget_(widget) {}

  bool MakeCurrent() override { return widget_.MakeFrameCurrent(); }
  void Present() override { widget_.PresentFrame(); }
  // Qt sizes the widget's framebuffer in device pixels; the program's
  // interface pixels are Qt's device-independent ones.
  int SurfaceWidth() const override { return DevicePixels(widget_.width(), PixelRatio()); }
  int SurfaceHeight() const override { return DevicePixels(widget_.height(), PixelRatio()); }
  double PixelRatio() const override { return widget_.devicePixelRatioF(); }

 private:

  TViewWidget& widget_;
};

// The window colour shown before the first frame (silver).
constexpr float kWindowGrey = 192.0f / 255.0f;

}  // namespace

TViewWidget::TViewWidget(QWidget* parent) : QOpenGLWidget(parent) {
  setUpdateBehavior(QOpenGLWidget::PartialUpdate);
  // Hover highlights need moves without a button held.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
}

TViewWidget::~TViewWidget() = default;

std::unique_ptr<TRenderContext> TViewWidget::MakeRenderContext() {
  if (context() == nullptr) return nullptr;
  return std::make_unique<TWidgetRenderContext>(*this);
}

void TViewWidget::EnableFrames(bool enabled) {
  framesEnabled_ = enabled;
  frameHeld_ = false;
}

bool TViewWidget::MakeFrameCurrent() {
  if (context() == nullptr) return false;
  // Inside paintGL the context and framebuffer are already bound.
  if (!inPaint_) makeCurrent();
  return QOpenGLContext::currentContext() == context();
}

void TViewWidget::PresentFrame() {
  if (inPaint_) return;  // Qt composes after paintGL by itself
  frameHeld_ = true;
  update();
}

void TViewWidget::initializeGL() {}

void TViewWidget::resizeGL(int, int) { frameHeld_ = false; }

void TViewWidget::paintGL() {
  if (frameHeld_) {
    frameHeld_ = false;
    return;
  }
  inPaint_ = true;
  if (framesEnabled_ && Renderer != nullptr && Graphics != nullptr && Graphics->Created) {
    RenderFrame();
  } else {
    QOpenGLFunctions* gl = context()->functions();
    gl->glClearColor(kWindowGrey, kWindowGrey, kWindowGrey, 1.0f);
    gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  inPaint_ = false;
}

void TViewWidget::Forward(const TPointerEvent& event) {
  if (OnPointer) OnPointer(event);
}

void TViewWidget::mousePressEvent(QMouseEvent* event) {
  Forward(PointerEventFromQt(TPointerAction::Down, *event));
}

void TViewWidget::mouseMoveEvent(QMouseEvent* event) {
  Forward(PointerEventFromQt(TPointerAction::Move, *event));
}

void TViewWidget::mouseReleaseEvent(QMouseEvent* event) {
  Forward(PointerEventFromQt(TPointerAction::Up, *event));
}

void TViewWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt reports the second press of a double click only here. The program
  // has always seen it as the double click followed by a press.
  Forward(PointerEventFromQt(TPointerAction::DoubleClick, *event));
  Forward(PointerEventFromQt(TPointerAction::Down, *event));
}

void TViewWidget::wheelEvent(QWheelEvent* event) {
  const int notches = wheel_.AddDelta(event->angleDelta().y());
  TPointerEvent wheel;
  wheel.Action = TPointerAction::Wheel;
  const QPoint position = InterfacePixel(event->position());
  wheel.X = position.x();
  wheel.Y = position.y();
  wheel.Shift = ShiftStateFromQt(event->buttons(), event->modifiers());
  wheel.WheelDelta = notches > 0 ? kWheelNotch : -kWheelNotch;
  for (int i = 0; i < (notches > 0 ? notches : -notches); ++i) Forward(wheel);
  event->accept();
}

}  // namespace quintrel
