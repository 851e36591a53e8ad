// TMainF: the start-up sequence (FormCreate) and the shutdown order
// (FormDestroy). The steps keep the order the program has always had: each
// later step relies on what the ones before made.
#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QScreen>
#include <QUrl>
#include <QWindow>

#include "app/MainForm.h"
#include "app/QtDesignToolHost.h"
#include "app/SplashPanel.h"
#include "app/StartupTiming.h"
#include "app/ViewWidget.h"
#include "app/WindowShape.h"
#include "app/forms/CustomerForm.h"
#include "core/Messages.h"
#include "core/Text.h"
#include "core/ViewState.h"
#include "designtool/DesignTool.h"
#include "i18n/Localisation.h"
#include "i18n/ReasonText.h"
#include "imaging/ImageLibrary.h"
#include "render/Engine.h"
#include "render/Graphics.h"
#include "render/Renderer.h"
#include "document/DesignLink.h"
#include "storage/Project.h"
#include "ui/InfoLinks.h"
#include "ui/Panels.h"

namespace quintrel {
namespace {

constexpr std::string_view kLinkPrefix = "quintrel:";
// The caption the window has always carried (the title bar is hidden, but
// task bars and window lists show it).
constexpr const char* kCaption = "Quintrel , v.4.05";

// Start-up runs without the event loop; the window still has to appear
// (and Qt create the view's context) before anything can be drawn.
void WaitUntilExposed(QWidget& window) {
  QElapsedTimer waited;
  waited.start();
  do {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
  } while ((window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) && waited.elapsed() < 2000);
}

}  // namespace

void TMainF::SetProgress(int percent) {
  if (splash_ == nullptr) return;
  splash_->SetProgress(percent);
  // Painting the splash composed the window with Qt's own context; the
  // loading that follows needs the view's context again.
  if (Graphics != nullptr && Graphics->Created) Graphics->MakeCurrent();
}

bool TMainF::FormCreate() {
  // 1. The start-up language and the translation tables. A missing table has
  // been reported already; the program ships all three.
  if (!InitLanguage(programPath_)) return false;
  const std::string language = StartLanguage();
  StartupTiming().StepDone("language");

  // 2. The splash with the title picture of the start language.
  splash_ = new TSplashPanel(language, this);
  splash_->setObjectName("Splash");
  splash_->setGeometry(rect());
  splash_->raise();

  // 3. The project dialogs' filter is the chooser's (".quintrel").
  // 4. The rounded outline of the framed window, on the window's colour.
  setMask(RoundedWindowRegion(width(), height()));
  QPalette silver = palette();
  silver.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(silver);
  setAutoFillBackground(true);

  // 5. and 7.: date texts are made by the site values with their own
  // pattern, and numbers are read with either separator; no process-wide
  // format is set.

  // 6. Centred on the screen.
  move(CentredPosition(size(), screen()->geometry()));
  normalPosition_ = pos();

  // 8. The engine.
  Engine = new TEngine;

  // 9. Captions.
  setWindowTitle(kCaption);
  QGuiApplication::setApplicationDisplayName("Quintrel");

  show();
  WaitUntilExposed(*this);
  StartupTiming().StepDone("shown");
  splash_->SetProgress(0);
  StartupTiming().StepDone("window");

  // 10. The run-time libraries are installed as packages: nothing to write.

  // 11. The image library.
  if (!StartImageLibrary()) {
    ShowMessage(Translate("Problem z umieszczeniem biblioteki obs\xb3ugi obrazu dll!"));
    return false;
  }

  // 12. The drawing surface on the view's context.
  Graphics = new TGraphics;
  if (!Graphics->CreateContext(view_->MakeRenderContext(), width(), height()))
    ShowMessage(Translate("Grafika OpenGL nie zainicjalizowana!"));
  StartupTiming().StepDone("context");

  // 13. The renderer: version check, scene textures and fonts (5 to 95).
  Renderer = new TRenderer([this](int percent) { SetProgress(percent); });
  StartupTiming().StepDone("renderer");

  // 14. The interface textures.
  if (Graphics->Created) Graphics->MakeCurrent();
  Panels = new TsPanels;
  StartupTiming().StepDone("panels");

  // 15.
  SetProgress(100);

  // 16. The design tool with its layouts, menus and carport.
  if (Graphics->Created) Graphics->MakeCurrent();
  DesignTool = new TBuildingToolLayout(host_.get());
  DesignTool->BuildInterface(argument_, language);
  Renderer->SetFrameClient(DesignTool);
  dataForm_ = new TDataF(DesignTool->document.QuoteForm, this);
  dataForm_->OnAccepted = [] {
    if (DesignTool != nullptr) DesignTool->RefreshQuotePanel();
  };
  StartupTiming().StepDone("designtool");

  // 17. A project given on the command line. A design link is no file: it
  // fails here without a word and is applied in step 23.
  if (!argument_.empty()) OpenArgument(true);

  // 18. Activation hooks and the frame timer.
  connect(qApp, &QGuiApplication::applicationStateChanged, this, &TMainF::ApplicationStateChanged);
  timer_.start();

  // The frames that the steps below ask for never reach the screen: no event
  // is handled before start-up returns, so only the last of them would be
  // composed, and each costs a whole frame (most of them at the screen's
  // size, with the scene's display lists compiled again). They are held
  // back, and one frame with the lists is drawn at the end.
  Graphics->Frozen = 1;

  // 19. Panels for the current window, and the first frame.
  view_->EnableFrames(true);
  DesignTool->LayoutPanels();
  RenderFrame();
  StartupTiming().StepDone("frame19");

  // 20. Picking works before the first pointer move: the design tool
  // projects the pickable geometry after the frame at the end.

  // 21. The splash goes.
  splash_->hide();
  RenderFrame();
  delete splash_;
  splash_ = nullptr;
  StartupTiming().StepDone("frame21");

  // 22. The camera's start pose.
  const TViewState start;
  Graphics->Distance = start.Distance;
  Graphics->Rig->Angle = start.RigAngle;
  Graphics->Rig->EyeHeight = start.EyeHeight;

  // 23. The argument again: the project (with its stored camera) or the
  // link. Only this time a failure is reported.
  if (!argument_.empty()) OpenArgument(false);

  // 24. The program starts in the full-window layout.
  DesignTool->SetFullScreen(true);
  StartupTiming().StepDone("fullwindow");

  // 25. The scene's display lists, compiled once here.
  Graphics->RebuildLists = 1;
  RenderFrame();
  Graphics->RebuildLists = 0;
  StartupTiming().StepDone("lists");

  // 26.
  DesignTool->document.Shed().Regenerate(1);
  StartupTiming().StepDone("regenerated");

  // The one frame of the steps above, then picking with its camera. The sky
  // in the display lists takes its colour from the sun of the frame before,
  // which the held-back frames would have set: set it here first.
  Graphics->Frozen = 0;
  if (Graphics->MakeCurrent()) DesignTool->UpdateSunlight(*Graphics);
  Graphics->RebuildLists = 1;
  RenderFrame();
  Graphics->RebuildLists = 0;
  DesignTool->ProjectView();
  StartupTiming().StepDone("frame");
  // The timer has been due since step 18; its first tick waits until the
  // start-up frame has been shown.
  timer_.start();
  StartupTiming().StartupFinished();
  return true;
}

void TMainF::OpenArgument(bool quietly) {
  TDesignDocument& design = DesignTool->SyncedDocument();
  const bool isLink = std::string_view(argument_).substr(0, kLinkPrefix.size()) == kLinkPrefix;
  if (isLink) {
    if (!quietly) {
      // Links arrive as UTF-8 from the system; the design's texts are
      // Windows-1250.
      ApplyDesignLink(FromUtf8(argument_.substr(kLinkPrefix.size())), design);
      DesignTool->DesignReplaced();
    }
  } else if (const TResult opened = OpenProject(argument_, design); opened) {
    DesignTool->DesignReplaced();
  } else if (!quietly) {
    // Not silent: a customer who opened a file must learn why the default
    // carport shows instead. The message's own event loop shows the window
    // behind it, so it gets a frame even while start-up holds them back.
    const std::uint8_t frozen = Graphics->Frozen;
    Graphics->Frozen = 0;
    RenderFrame();
    ShowMessage(FromUtf8(argument_ + ": " + TranslateReason(opened.Reason().Text(), TextEncoding::Utf8)));
    Graphics->Frozen = frozen;
  }
  DesignTool->OpenMenu("");
}

void TMainF::ShutDown() {
  if (shutDown_) return;
  shutDown_ = true;
  timer_.stop();
  disconnect(qApp, &QGuiApplication::applicationStateChanged, this, &TMainF::ApplicationStateChanged);
  // Textures, fonts and display lists go with the view's context current.
  if (Graphics != nullptr && Graphics->Created) Graphics->MakeCurrent();
  if (Renderer != nullptr) Renderer->SetFrameClient(nullptr);
  // The customer form edits the design tool's data: it goes first.
  delete dataForm_;
  dataForm_ = nullptr;
  // 1. to 6.: design tool, interface textures, drawing surface, engine with
  // the renderer, then the image library.
  delete DesignTool;
  DesignTool = nullptr;
  delete Panels;
  Panels = nullptr;
  if (Graphics != nullptr) Graphics->MakeCurrent();
  delete Graphics;
  Graphics = nullptr;
  view_->makeCurrent();
  delete Engine;
  Engine = nullptr;
  view_->doneCurrent();
  StopImageLibrary();
}

}  // namespace quintrel
