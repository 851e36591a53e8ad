// TMainF: the keyboard actions. One table binds each action's name to its
// shortcuts and its operation; the shortcuts work whatever has the focus
// inside the window.
#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "app/MainForm.h"
#include "app/QtDesignToolHost.h"
#include "app/forms/CoprocForm.h"
#include "core/Messages.h"
#include "core/Text.h"
#include "designtool/DesignTool.h"
#include "i18n/ReasonText.h"
#include "render/Engine.h"
#include "render/Graphics.h"
#include "render/Renderer.h"
#include "storage/Project.h"
#include "ui/GLLayout.h"

namespace quintrel {
namespace {

// One row of the action table. The name is the QAction's object name, which FindAction searches
// by. The two shortcuts may be empty sequences, meaning none. Run is a plain function pointer, so
// the table's lambdas capture nothing.
struct TActionEntry {
  const char* Name;
  QKeySequence Primary;
  QKeySequence Secondary;
  void (*Run)(TMainF& form);
};

// Ctrl+1 .. Ctrl+6, F11, F12, Ctrl+P and Ctrl+L have always been bound to
// nothing; they stay unbound.
const TActionEntry kActions[] = {
    {"AScreenShot", Qt::Key_F10, Qt::CTRL | Qt::Key_I, [](TMainF& f) { f.ToggleWindowMode(); }},
    {"ASCR2", Qt::CTRL | Qt::Key_Up, {}, [](TMainF& f) { f.ToggleWindowMode(); }},
    {"ToggleWinType", Qt::CTRL | Qt::Key_D, {}, [](TMainF& f) { f.MoveToOtherMonitor(); }},
    {"AAnimate", Qt::Key_F7, Qt::CTRL | Qt::Key_Comma, [](TMainF& f) { f.ToggleAnimation(1); }},
    {"AAnimate2", Qt::Key_F8, Qt::CTRL | Qt::Key_Period, [](TMainF& f) { f.ToggleAnimation(2); }},
    {"AToggleViewStruct", Qt::SHIFT | Qt::Key_F8, {}, [](TMainF& f) { f.DrawFrame(); }},
    {"ASetColors", Qt::Key_F5, {}, [](TMainF& f) { f.ToggleColorsMenu(); }},
    {"ASetDims", Qt::Key_F6, {}, [](TMainF& f) { f.ToggleDimensionsMenu(); }},
    {"ASetWindows", {}, {}, [](TMainF& f) { f.ToggleWallsItem("Windows"); }},
    {"ASetSkylights", {}, {}, [](TMainF& f) { f.ToggleWallsItem("Skylights"); }},
    {"A_1", {}, {}, [](TMainF& f) { f.OpenBlindsPage(); }},
    {"ASetDoors", Qt::Key_F2, Qt::CTRL | Qt::Key_Z, [](TMainF& f) { f.LoadSitePhoto(); }},
    {"ASendData", Qt::CTRL | Qt::Key_B, {}, [](TMainF& f) { f.SendQuoteRequest(); }},
    {"GetCamParams", Qt::CTRL | Qt::Key_K, {}, [](TMainF& f) { f.CopyCameraParameters(); }},
    {"Action1", Qt::CTRL | Qt::SHIFT | Qt::Key_K, {}, [](TMainF& f) { f.ToggleDiagnostics(); }},
    {"Action2", Qt::CTRL | Qt::Key_W, {}, [](TMainF& f) { f.RebuildRailings(); }},
    {"Action3", Qt::CTRL | Qt::Key_J, {}, [](TMainF& f) { f.SetTwoPosts(); }},
    {"Action4", Qt::CTRL | Qt::SHIFT | Qt::Key_N, {}, [](TMainF& f) { f.ShowNumericTest(); }},
    // Ctrl+Z loads a photo; undo and redo take keys no other action has.
    {"AUndo", Qt::ALT | Qt::Key_Backspace, {}, [](TMainF& f) { f.UndoStep(); }},
    {"ARedo", Qt::CTRL | Qt::Key_Y, Qt::ALT | Qt::SHIFT | Qt::Key_Backspace, [](TMainF& f) { f.RedoStep(); }},
    {"ACopyLink", Qt::CTRL | Qt::SHIFT | Qt::Key_L, {}, [](TMainF& f) { f.CopyDesignLink(); }},
    {"AOpen", Qt::CTRL | Qt::Key_O, {}, [](TMainF& f) { f.OpenProjectFile(); }},
    {"ASave", Qt::CTRL | Qt::Key_S, {}, [](TMainF& f) { f.SaveProjectFile(); }},
};

// The project dialogs: ".quintrel" files, "Quintrel|*.quintrel".
class TDialogFileChooser final : public TProjectFileChooser {
 public:
  // Only a reference is kept, so the parent must outlive the chooser; the form owns it through
  // chooser_.
  explicit TDialogFileChooser(QWidget& parent) : parent_(parent) {}

  // A cancelled dialog gives an empty QString, and so the empty path that TProjectFileChooser
  // promises.
  std::string ChooseProjectToOpen() override {
    return QFileDialog::getOpenFileName(&parent_, QString(), QString(), Filter()).toStdString();
  }
  // A dialog object instead of the static call, so that a name typed without an extension gets the
  // project one.
  std::string ChooseProjectToSave() override {
    QFileDialog dialog(&parent_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(Filter());
    // mid(1) drops the extension's first character, since Qt wants the suffix without its dot.
    dialog.setDefaultSuffix(QString(kProjectExtension).mid(1));
    // A cancelled dialog, or one with no file chosen, gives an empty path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first().toStdString();
  }

 private:
  static QString Filter() {
    // Built from the same extension as the default suffix, so the filter and the suffix agree.
    return QString::fromStdString(QtFileFilter(std::string("Quintrel|*") + kProjectExtension));
  }
  QWidget& parent_;
};

}  // namespace

void TMainF::CreateActions() {
  // The default chooser is set here in the constructor. A later SetProjectFileChooser call
  // replaces it.
  chooser_ = std::make_unique<TDialogFileChooser>(*this);
  for (const TActionEntry& entry : kActions) {
    auto* action = new QAction(this);
    action->setObjectName(entry.Name);
    QList<QKeySequence> shortcuts;
    // Empty sequences are skipped. Actions like "ASetWindows" therefore have no key, but
    // FindAction can still find them and they can still be triggered.
    if (!entry.Primary.isEmpty()) shortcuts << entry.Primary;
    if (!entry.Secondary.isEmpty()) shortcuts << entry.Secondary;
    action->setShortcuts(shortcuts);
    // WindowShortcut makes the keys work whichever child of this window has the focus.
    action->setShortcutContext(Qt::WindowShortcut);
    const auto run = entry.Run;
    // Nothing to act on before start-up has made the shared objects;
    // whatever an action changed of the design is one step.
    connect(action, &QAction::triggered, this, [this, run] {
      // A key pressed before FormCreate has made the design tool does nothing.
      if (DesignTool == nullptr) return;
      run(*this);
      if (DesignTool != nullptr) DesignTool->NoteStep();
    });
    // Adding the action to the widget is what makes its shortcuts work. actions_ keeps table order
    // for FindAction, so the first entry of a name wins.
    addAction(action);
    actions_.push_back(action);
  }
}

void TMainF::ToggleWindowMode() {
  DesignTool->SetFullScreen(!Graphics->FullWindow);
  DesignTool->hoverFullScreen = 0;
}

void TMainF::MoveToOtherMonitor() {
  // Only with exactly two monitors: there is then one other place to go.
  const QList<QScreen*> screens = QGuiApplication::screens();
  // With one monitor or more than two, nothing happens.
  if (screens.size() != 2) return;
  // A Wayland client cannot say where its window goes: nothing happens.
  QWindow* window = windowHandle();
  if (window == nullptr || CompositorPlacesWindows()) return;
  QScreen* current = window->screen();
  // The screen that is not the current one. If the current screen is neither of the two, the
  // window goes to the first.
  QScreen* other = screens[0] == current ? screens[1] : screens[0];
  // Beside each other, the left edge goes from 0 to the first screen's
  // width and back.
  window->setScreen(other);
  // The full window takes the other screen's work area. The framed window keeps its height on
  // screen and takes the other screen's left edge, e.g. from x 0 to 1920 and back.
  if (fullWindowShown_)
    setGeometry(other->availableGeometry());
  else
    move(other->geometry().x(), y());
}

// The same key again turns the turning off; the other key switches speed, so F7 in mode 2 gives
// mode 1.
void TMainF::ToggleAnimation(int mode) { AnimationMode = AnimationMode == mode ? 0 : mode; }

void TMainF::DrawFrame() { RenderFrame(); }

void TMainF::ToggleColorsMenu() {
  DesignTool->ToggleMenu("Colors");
}

void TMainF::ToggleDimensionsMenu() {
  DesignTool->ToggleMenu("Dimensions");
}

void TMainF::ToggleWallsItem(const std::string& item) {
  const TGLLayout* walls = DesignTool->FindLayout("Walls");
  // Pressing an item's key while the Walls menu is open on that same item closes the menu;
  // otherwise the item is chosen and the menu opened.
  if (DesignTool->OpenMenuItem() == "Walls" && walls != nullptr && walls->ActiveItem == item) {
    DesignTool->OpenMenu("");
  } else {
    DesignTool->SetLayoutItem("Walls", item);
    DesignTool->OpenMenu("Walls");
  }
}

void TMainF::OpenBlindsPage() {
  DesignTool->ShowBlindsPage();
}

void TMainF::LoadSitePhoto() {
  DesignTool->AddPhoto();
}

void TMainF::SendQuoteRequest() {
  DesignTool->SendQuote();
}

void TMainF::CopyCameraParameters() {
  QGuiApplication::clipboard()->setText(QString::fromStdString(DesignTool->CameraParametersLine()));
}

void TMainF::ToggleDiagnostics() {
  // Flips between 0 and 1; any nonzero value counts as on and becomes 0.
  Engine->Diagnostics = Engine->Diagnostics ? 0 : 1;
}

void TMainF::RebuildRailings() {
  TBTLShed& shed = DesignTool->document.Shed();
  // Without add-ons there is nothing to rebuild, but the display lists are still flagged for
  // recompiling at the next frame.
  if (shed.AddOns) shed.AddOns->RebuildGeometry();
  Graphics->RebuildLists = 1;
}

void TMainF::SetTwoPosts() {
  DesignTool->SetTwoPosts();
}

// The form exists from the constructor on, so no null check is needed.
void TMainF::ShowNumericTest() { coprocForm_->ShowNumericTest(); }

void TMainF::UndoStep() {
  DesignTool->Undo();
}

void TMainF::RedoStep() {
  DesignTool->Redo();
}

void TMainF::CopyDesignLink() {
  DesignTool->CopyDesignLink();
}

void TMainF::OpenProjectFile() {
  const std::string path = chooser_->ChooseProjectToOpen();
  // An empty path means the dialog was cancelled: the design is untouched.
  if (path.empty()) return;
  // The project is read into the design tool's synced document. A failure reason is translated
  // from UTF-8 and shown after the path.
  if (const TResult opened = OpenProject(path, DesignTool->SyncedDocument()); !opened) {
    // The design stays as it was; say why.
    ShowMessage(FromUtf8(path + ": " + TranslateReason(opened.Reason().Text(), TextEncoding::Utf8)));
    return;
  }
  // The design tool learns of the new design only after a successful open.
  DesignTool->DesignReplaced();
}

void TMainF::SaveProjectFile() {
  const std::string path = chooser_->ChooseProjectToSave();
  if (path.empty()) return;
  // A failed save shows the path and the reason. A successful one says nothing.
  if (const TResult saved = SaveProject(path, DesignTool->SyncedDocument()); !saved)
    ShowMessage(FromUtf8(path + ": " + TranslateReason(saved.Reason().Text(), TextEncoding::Utf8)));
}

}  // namespace quintrel
