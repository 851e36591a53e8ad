// TMainF: the program's one window. Frameless, its client area covered by
// the OpenGL view; it runs the start-up sequence, owns the singletons'
// lifetime, forwards pointer input to the design tool, draws frames from a
// 30 ms timer and the application's activation changes, and carries the
// keyboard actions.
//
// Sections of MainForm.cpp: construction and window events; pointer input;
// frames (timer, activation); window modes. Start-up and shutdown are in
// MainFormStartup.cpp, the actions in MainFormActions.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include "app/AnimationPace.h"
#include "designtool/Application.h"
#include "ui/Input.h"

class QAction;

namespace quintrel {

class TViewWidget;
class TSplashPanel;
class TCoprocF;
class TGauge;
class TDataF;
class TSizeF;
class TQtDesignToolHost;

// 0 off, 1 slow turning, 2 fast turning (F7, F8).
extern int AnimationMode;
// The last pointer position seen by any pointer handler, in client pixels;
// the wheel and the double click, whose events carry no usable position,
// use it.
extern int LastPointerX;
extern int LastPointerY;


// How the actions ask for project files; the dialogs by default, a script
// in tests. Paths are UTF-8; empty when cancelled.
class TProjectFileChooser {
 public:
  virtual ~TProjectFileChooser() = default;
  virtual std::string ChooseProjectToOpen() = 0;
  virtual std::string ChooseProjectToSave() = 0;
};

class TMainF : public QWidget {
  Q_OBJECT

 public:
  // `argument`: the first command-line argument (a project path or a
  // "quintrel:" link, local encoding as given), empty when there is none;
  // `programPath`: the running program's path (its name can carry a
  // language marker).
  TMainF(std::string programPath, std::string argument);
  // FormDestroy: the singletons in their shutdown order.
  ~TMainF() override;

  // FormCreate: the start-up sequence. False when the program cannot run
  // (the image library did not start); the caller then ends it.
  bool FormCreate();

  // The window side of the full-window switch (the design tool's
  // SetFullScreen asks for it): maximised without the rounded outline, or
  // the 850 x 500 rounded window centred where it was.
  void ShowFullWindow(bool on);
  bool FullWindowShown() const { return fullWindowShown_; }

  TViewWidget* View() const { return view_; }
  TSizeF* SizeForm() const { return sizeForm_; }
  // The customer form; null until the design tool (which holds the data it
  // edits) exists.
  TDataF* DataForm() const { return dataForm_; }
  TCoprocF* CoprocForm() const { return coprocForm_; }
  QTimer& FrameTimer() { return timer_; }
  // The action of that name ("GetCamParams", "AScreenShot", ...), or null.
  QAction* FindAction(const QString& name) const;
  void SetProjectFileChooser(std::unique_ptr<TProjectFileChooser> chooser);

  // Milliseconds since the program's clock started (the host's tick count).
  std::uint32_t TickCount() const;

  // The upload gauge while a quote request posts (MailerWork): the gauge
  // and the last frame drawn are put on the screen here and now, since the
  // request blocks the event loop. Hidden again when the request is over.
  void ShowTransferGauge(std::uint64_t sent, std::uint64_t total);
  void HideTransferGauge();
  TGauge* TransferGauge() const { return gauge_; }

  // --- Actions (the table in MainFormActions.cpp binds them to keys).
  void ToggleWindowMode();
  void MoveToOtherMonitor();
  void ToggleAnimation(int mode);
  void DrawFrame();
  void ToggleColorsMenu();
  void ToggleDimensionsMenu();
  void ToggleWallsItem(const std::string& item);
  void OpenBlindsPage();
  void LoadSitePhoto();
  void SendQuoteRequest();
  void CopyCameraParameters();
  void ToggleDiagnostics();
  void RebuildRailings();
  void SetTwoPosts();
  void UndoStep();
  void RedoStep();
  void CopyDesignLink();
  void ShowNumericTest();
  void OpenProjectFile();
  void SaveProjectFile();

  // The timer tick and the application's activation hooks (public for
  // tests, which stop the timer and tick by hand).
  void TimerTick();
  // The milliseconds the turning measures its pace with; the window's own
  // clock unless a test sets another (empty goes back to it).
  void SetAnimationClock(std::function<std::int64_t()> clock) { animationClock_ = std::move(clock); }
  void AppActivate();
  void AppDeactivate();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void CreateActions();
  void HandlePointer(const TPointerEvent& event);
  // Moving the framed window by its header strip: through the compositor
  // or window manager where there is one, by following the pointer where
  // there is none. True while the pointer is taken for that.
  bool MoveWindowByPointer(const TPointerEvent& event);
  // Whether the window system places windows only by itself (Wayland).
  static bool CompositorPlacesWindows();
  void ApplicationStateChanged(Qt::ApplicationState state);
  void SetProgress(int percent);
  void OpenArgument(bool quietly);
  void ShutDown();

  std::string programPath_;
  std::string argument_;
  TViewWidget* view_ = nullptr;
  TSplashPanel* splash_ = nullptr;
  TGauge* gauge_ = nullptr;
  TCoprocF* coprocForm_ = nullptr;
  TSizeF* sizeForm_ = nullptr;
  TDataF* dataForm_ = nullptr;
  std::unique_ptr<TQtDesignToolHost> host_;
  // Owns Engine, Graphics, Renderer, Panels and the design tool.
  TApplication application_;
  std::unique_ptr<TProjectFileChooser> chooser_;
  std::vector<QAction*> actions_;
  QTimer timer_;
  QElapsedTimer clock_;
  std::function<std::int64_t()> animationClock_;
  TAnimationPace animationPace_;
  bool fullWindowShown_ = false;
  // Inside ShowFullWindow: the design tool lays its panels out for the new
  // size once it has switched, not at every resize on the way.
  bool switchingMode_ = false;
  // Where the framed window goes back to (its corner before it was
  // maximised; the centred start position at first).
  QPoint normalPosition_;
  // Leaving the full window on Wayland: the framed size waits for the
  // compositor to confirm the normal state.
  bool framedSizePending_ = false;
  // A move by hand: the pointer's offset from the window's corner.
  bool movingByHand_ = false;
  QPoint moveAnchor_;
  bool shutDown_ = false;
};

}  // namespace quintrel
