// TMainF: the main window's events, pointer forwarding, frames and window
// modes.
#include "app/MainForm.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

#include "app/Gauge.h"
#include "app/QtDesignToolHost.h"
#include "app/SplashPanel.h"
#include "app/StartupTiming.h"
#include "app/ViewWidget.h"
#include "app/WindowShape.h"
#include "app/forms/CoprocForm.h"
#include "app/forms/SizeForm.h"
#include "designtool/DesignTool.h"
#include "designtool/WindowChrome.h"
#include "render/Engine.h"
#include "render/Graphics.h"
#include "render/Renderer.h"

namespace quintrel {

int AnimationMode = 0;
int LastPointerX = 0;
int LastPointerY = 0;

namespace {

constexpr int kTimerInterval = static_cast<int>(TAnimationPace::kTickMs);  // ms
// How long a switch to the full window waits for a compositor's answer.
constexpr int kCompositorWaitMs = 2000;

}  // namespace

// --- Construction and window events.

TMainF::TMainF(std::string programPath, std::string argument)
    : programPath_(std::move(programPath)), argument_(std::move(argument)) {
  setObjectName("MainF");
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setWindowTitle("Quintrel");
  resize(kFramedClientWidth, kFramedClientHeight);
  setCursor(Qt::ArrowCursor);
  clock_.start();

  view_ = new TViewWidget(this);
  view_->setObjectName("View");
  view_->setGeometry(rect());
  view_->OnPointer = [this](const TPointerEvent& event) { HandlePointer(event); };
  connect(view_, &QOpenGLWidget::frameSwapped, this, [] { StartupTiming().FrameShown(); });

  // The upload gauge, hidden until a quote request posts.
  gauge_ = new TGauge(this);
  gauge_->setObjectName("Gauge");
  gauge_->setGeometry(128, 360, 441, 33);
  gauge_->hide();

  sizeForm_ = new TSizeF(this);
  coprocForm_ = new TCoprocF(this);
  // The form may close as the window goes, after the design tool.
  coprocForm_->OnClosed = [] {
    if (DesignTool != nullptr) DesignTool->ShowPostCount();
  };
  host_ = std::make_unique<TQtDesignToolHost>(*this);

  timer_.setInterval(kTimerInterval);
  connect(&timer_, &QTimer::timeout, this, &TMainF::TimerTick);
  CreateActions();
}

TMainF::~TMainF() { ShutDown(); }

std::uint32_t TMainF::TickCount() const { return static_cast<std::uint32_t>(clock_.elapsed()); }

void TMainF::closeEvent(QCloseEvent* event) {
  // FormClose: no frame is drawn any more, whatever still asks for one.
  if (Graphics != nullptr) Graphics->Closing = 1;
  timer_.stop();
  event->accept();
}

void TMainF::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  view_->setGeometry(rect());
  if (splash_ != nullptr) splash_->setGeometry(rect());
  // FormResize: the drawing surface is the whole client area (the frame
  // pictures are drawn into it and the hot areas measured on it).
  // A switch of the window mode lays the panels out once itself.
  if (switchingMode_) return;
  if (DesignTool != nullptr) {
    DesignTool->Resize(width(), height());
  } else if (Graphics != nullptr) {
    Graphics->Width = width();
    Graphics->Height = height();
    Graphics->UpdateViewSize();
  }
}

void TMainF::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || !framedSizePending_) return;
  if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  framedSizePending_ = false;
  resize(kFramedClientWidth, kFramedClientHeight);
}

void TMainF::keyPressEvent(QKeyEvent* event) {
  // FormKeyDown: Escape closes; every other key is an action's or nothing.
  if (event->key() == Qt::Key_Escape) {
    if (Graphics != nullptr) Graphics->Closing = 1;
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

// --- Pointer input.

void TMainF::HandlePointer(const TPointerEvent& event) {
  if (movingByHand_ && MoveWindowByPointer(event)) return;
  TPointerEvent forwarded = event;
  if (event.Action == TPointerAction::Wheel || event.Action == TPointerAction::DoubleClick) {
    forwarded.X = LastPointerX;
    forwarded.Y = LastPointerY;
  } else {
    LastPointerX = event.X;
    LastPointerY = event.Y;
  }
  if (DesignTool != nullptr) DesignTool->HandlePointer(forwarded);
  if (event.Action == TPointerAction::Down) MoveWindowByPointer(event);
}

bool TMainF::MoveWindowByPointer(const TPointerEvent& event) {
  if (movingByHand_) {
    if (event.Action == TPointerAction::Move && HasLeftButton(event.Shift)) {
      move(QCursor::pos() - moveAnchor_);
      return true;
    }
    movingByHand_ = false;
    return event.Action == TPointerAction::Up;
  }
  if (!LeftButtonAlone(event.Shift) || DesignTool == nullptr || fullWindowShown_) return false;
  if (!InWindowMoveArea(DesignTool->Surface(), event.X, event.Y)) return false;
  QWindow* window = windowHandle();
  if (window != nullptr && window->startSystemMove()) return true;
  // No window manager (a bare X server): the window follows the pointer.
  if (CompositorPlacesWindows()) return false;
  moveAnchor_ = QCursor::pos() - pos();
  movingByHand_ = true;
  return true;
}

bool TMainF::CompositorPlacesWindows() { return QGuiApplication::platformName().startsWith("wayland"); }

// --- Frames.

// The timer and the activation hooks run from the end of start-up until
// shutdown, while the shared objects exist.
void TMainF::TimerTick() {
  if (!Graphics->Created) return;
  DesignTool->ExpireLinkNote();
  if (AnimationMode > 0 && !DesignTool->document.Photos.photoShown) {
    const std::int64_t now = animationClock_ ? animationClock_() : clock_.elapsed();
    DesignTool->TurnView(animationPace_.Advance(now, AnimationMode));
    return;
  }
  animationPace_.Stop();
  RenderFrame();
}

void TMainF::ApplicationStateChanged(Qt::ApplicationState state) {
  if (state == Qt::ApplicationActive) {
    AppActivate();
  } else {
    AppDeactivate();
  }
}

void TMainF::AppActivate() {
  const bool wasActive = Graphics->AppActive != 0;
  Graphics->AppActive = 1;
  if (!wasActive) RenderFrame();
}

void TMainF::AppDeactivate() {
  Graphics->AppActive = 0;
  RenderFrame();
}

void TMainF::ShowTransferGauge(std::uint64_t sent, std::uint64_t total) {
  gauge_->SetProgress(static_cast<double>(sent), static_cast<double>(total));
  gauge_->show();
  gauge_->raise();
  // Shows the frame drawn last (the quote request draws them) now: the
  // event loop is not running.
  view_->repaint();
  gauge_->repaint();
}

void TMainF::HideTransferGauge() { gauge_->hide(); }

// --- Window modes.

void TMainF::ShowFullWindow(bool on) {
  switchingMode_ = true;
  if (on) {
    framedSizePending_ = false;
    if (!fullWindowShown_) normalPosition_ = pos();
    clearMask();
    const QSize framed = size();
    // A compositor gives the maximised window the output's work area by
    // itself; a bare X server (no window manager) does not act on the
    // state, so the window takes the screen's work area here.
    if (CompositorPlacesWindows()) {
      // Once the compositor has configured the maximised state, nothing may
      // be shown at the old size: painting waits for the new one.
      setUpdatesEnabled(false);
      setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
      QElapsedTimer waited;
      waited.start();
      while (size() == framed && waited.elapsed() < kCompositorWaitMs)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
      setUpdatesEnabled(true);
    } else {
      setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
      setGeometry(screen()->availableGeometry());
    }
  } else {
    const bool wasMaximised = (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    // Back to the framed size, whatever size the window had before. A
    // Wayland compositor places the window itself, and a size of our own
    // before it has confirmed the normal state breaks the protocol: the
    // size follows that confirmation (changeEvent).
    if (!CompositorPlacesWindows())
      setGeometry(QRect(normalPosition_, QSize(kFramedClientWidth, kFramedClientHeight)));
    else if (wasMaximised)
      framedSizePending_ = true;
    else
      resize(kFramedClientWidth, kFramedClientHeight);
    setMask(RoundedWindowRegion(kFramedClientWidth, kFramedClientHeight));
  }
  fullWindowShown_ = on;
  switchingMode_ = false;
}

QAction* TMainF::FindAction(const QString& name) const {
  for (QAction* action : actions_)
    if (action->objectName() == name) return action;
  return nullptr;
}

void TMainF::SetProjectFileChooser(std::unique_ptr<TProjectFileChooser> chooser) { chooser_ = std::move(chooser); }

}  // namespace quintrel
