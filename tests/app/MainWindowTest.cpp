// The main window as the user meets it: started by its real start-up
// sequence, driven by key presses, pointer presses, drags and wheel turns
// sent to the view through Qt's event path, checked on the window, the
// camera, the design tool and the carport.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "app/Gauge.h"
#include "app/MainForm.h"
#include "app/ViewWidget.h"
#include "app/WindowShape.h"
#include "core/Messages.h"
#include "core/Text.h"
#include "designtool/DesignTool.h"
#include "designtool/ToolPages.h"
#include "i18n/Localisation.h"
#include "i18n/ReasonText.h"
#include "render/Engine.h"
#include "render/Graphics.h"
#include "render/Renderer.h"
#include "document/DesignDocument.h"
#include "storage/Project.h"
#include "storage/ProjectKey.h"
#include "ui/GLLayout.h"

namespace quintrel {
namespace {

namespace fs = std::filesystem;

// A scratch folder per test program run, removed when the run ends.
fs::path ScratchFolder() {
  const fs::path folder =
      fs::temp_directory_path() / ("quintrel-app-test-" + std::to_string(QCoreApplication::applicationPid()));
  fs::create_directories(folder);
  return folder;
}

class TScratchCleanup final : public testing::Environment {
 public:
  void TearDown() override { fs::remove_all(ScratchFolder()); }
};
const testing::Environment* const kScratchCleanup = testing::AddGlobalTestEnvironment(new TScratchCleanup);

// Starts a window the way main does and waits until it can take keys.
std::unique_ptr<TMainF> StartWindow(const std::string& argument) {
  auto window = std::make_unique<TMainF>("quintrel", argument);
  if (!window->FormCreate()) return nullptr;
  // The tests drive frames themselves.
  window->FrameTimer().stop();
  window->activateWindow();
  // Shortcuts reach only the active window.
  EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  return window;
}

// Answers the project dialogs with prepared paths.
class TScriptedChooser final : public TProjectFileChooser {
 public:
  std::string ChooseProjectToOpen() override { return OpenPath; }
  std::string ChooseProjectToSave() override { return SavePath; }
  std::string OpenPath;
  std::string SavePath;
};

class MainWindowTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { window_ = StartWindow("").release(); }
  static void TearDownTestSuite() {
    delete window_;
    window_ = nullptr;
  }

  void SetUp() override {
    ASSERT_NE(window_, nullptr);
    ASSERT_NE(DesignTool, nullptr);
    AnimationMode = 0;
    // The start panel covers the middle of the view; every test starts
    // with all menus closed, in the full window, with the start camera.
    DesignTool->OpenMenu("");
    if (!Graphics->FullWindow) DesignTool->SetFullScreen(true);
    const TViewState start;
    Graphics->Distance = start.Distance;
    Graphics->Rig->Angle = start.RigAngle;
    Graphics->Rig->EyeHeight = start.EyeHeight;
    Graphics->PanX = 0;
    Graphics->PanY = 0;
  }

  static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window_, static_cast<Qt::Key>(key), modifiers);
  }

  // Client pixels of a view pixel (the design tool's conversion backwards).
  static QPoint ClientOf(int viewX, int viewY) {
    int x = 0, y = 0;
    DesignTool->ConvertPointer(x, y);
    return QPoint(viewX - x, viewY - y);
  }

  static void Mouse(QEvent::Type type, QPoint client, Qt::MouseButton button, Qt::MouseButtons held) {
    TViewWidget* view = window_->View();
    QMouseEvent event(type, QPointF(client), QPointF(view->mapToGlobal(client)), button, held, Qt::NoModifier);
    QApplication::sendEvent(view, &event);
  }

  // A press, one move to `to` and the release, with `buttons` held.
  static void Drag(QPoint from, QPoint to, Qt::MouseButtons buttons) {
    Qt::MouseButtons held;
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
      if (!(buttons & button)) continue;
      held |= button;
      Mouse(QEvent::MouseButtonPress, from, button, held);
    }
    Mouse(QEvent::MouseMove, to, Qt::NoButton, held);
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
      if (!(held & button)) continue;
      held &= ~button;
      Mouse(QEvent::MouseButtonRelease, to, button, held);
    }
  }

  static void Click(QPoint client) { Drag(client, client, Qt::LeftButton); }

  static void Wheel(QPoint client, int delta) {
    TViewWidget* view = window_->View();
    QWheelEvent event(QPointF(client), QPointF(view->mapToGlobal(client)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &event);
  }

  // The middle of a layout's element, in client pixels.
  static QPoint ElementInClient(const char* layout, const char* element) {
    const TGLLayout* found = DesignTool->FindLayout(layout);
    EXPECT_NE(found, nullptr) << layout;
    const TGLObject* object = found ? found->FindElement(element) : nullptr;
    EXPECT_NE(object, nullptr) << layout << "/" << element;
    if (object == nullptr) return QPoint();
    const auto bounds = object->Bounds();
    return ClientOf(static_cast<int>(found->X) + bounds.X + bounds.W / 2,
                    static_cast<int>(found->Y) + bounds.Y + bounds.H / 2);
  }

  static TMainF* window_;
};

TMainF* MainWindowTest::window_ = nullptr;

TEST_F(MainWindowTest, StartsInTheFullWindowLayoutWithTheStartCamera) {
  const QRect screen = window_->screen()->availableGeometry();
  EXPECT_EQ(Graphics->FullWindow, 1);
  EXPECT_TRUE(window_->FullWindowShown());
  EXPECT_EQ(window_->geometry(), screen);
  EXPECT_TRUE(window_->mask().isEmpty());
  // The drawing surface is the whole client area.
  EXPECT_EQ(Graphics->Width, screen.width());
  EXPECT_EQ(Graphics->Height, screen.height());
  EXPECT_EQ(Graphics->ViewHeight, screen.height() - 85);
  EXPECT_EQ(Graphics->Closing, 0);
  EXPECT_EQ(Graphics->RebuildLists, 0);
  EXPECT_NE(Renderer, nullptr);
  EXPECT_EQ(Renderer->FrameClient(), DesignTool);
  EXPECT_EQ(window_->findChild<QWidget*>("Splash"), nullptr);
}

TEST_F(MainWindowTest, F10ShowsTheRoundedFramedWindowAndBack) {
  const QRect screen = window_->screen()->availableGeometry();
  struct {
    int Key;
    Qt::KeyboardModifiers Modifiers;
  } toggles[] = {{Qt::Key_F10, Qt::NoModifier}, {Qt::Key_I, Qt::ControlModifier}, {Qt::Key_Up, Qt::ControlModifier}};
  for (const auto& toggle : toggles) {
    SCOPED_TRACE(QKeySequence(toggle.Key | toggle.Modifiers).toString().toStdString());
    Key(toggle.Key, toggle.Modifiers);
    EXPECT_EQ(Graphics->FullWindow, 0);
    EXPECT_EQ(window_->size(), QSize(850, 500));
    EXPECT_EQ(window_->pos(), CentredPosition(QSize(850, 500), window_->screen()->geometry()));
    EXPECT_EQ(window_->mask(), RoundedWindowRegion(850, 500));
    EXPECT_EQ(Graphics->Width, 850);
    EXPECT_EQ(Graphics->Height, 500);
    EXPECT_EQ(Graphics->ViewWidth, 796);
    EXPECT_EQ(Graphics->ViewHeight, 408);
    EXPECT_EQ(DesignTool->hoverFullScreen, 0);

    Key(toggle.Key, toggle.Modifiers);
    EXPECT_EQ(Graphics->FullWindow, 1);
    EXPECT_EQ(window_->geometry(), screen);
    EXPECT_TRUE(window_->mask().isEmpty());
  }
}

TEST_F(MainWindowTest, FramedWindowIsRestoredWhateverItsSizeWas) {
  Key(Qt::Key_F10);
  window_->resize(700, 300);
  Key(Qt::Key_F10);
  Key(Qt::Key_F10);
  EXPECT_EQ(window_->size(), QSize(850, 500));
  EXPECT_EQ(window_->mask(), RoundedWindowRegion(850, 500));
}

TEST_F(MainWindowTest, CtrlKCopiesTheCameraLine) {
  QGuiApplication::clipboard()->clear();
  Key(Qt::Key_K, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
            "CAM.X=0.000,CAM.Y=0.000,CAM.ZOOM=7.890,CAM.ANGLE=-48.697,CAM.CZ=4.600");
}

TEST_F(MainWindowTest, AnimationKeysSwitchBetweenTheirModeAndOff) {
  struct {
    std::vector<std::pair<int, Qt::KeyboardModifiers>> Keys;
    int Mode;
  } cases[] = {
      {{{Qt::Key_F7, Qt::NoModifier}}, 1},
      {{{Qt::Key_F7, Qt::NoModifier}, {Qt::Key_F7, Qt::NoModifier}}, 0},
      {{{Qt::Key_F7, Qt::NoModifier}, {Qt::Key_F8, Qt::NoModifier}}, 2},
      {{{Qt::Key_F8, Qt::NoModifier}, {Qt::Key_F7, Qt::NoModifier}}, 1},
      {{{Qt::Key_F8, Qt::NoModifier}, {Qt::Key_F8, Qt::NoModifier}}, 0},
      {{{Qt::Key_Comma, Qt::ControlModifier}}, 1},
      {{{Qt::Key_Period, Qt::ControlModifier}}, 2},
  };
  for (const auto& c : cases) {
    AnimationMode = 0;
    for (const auto& [key, modifiers] : c.Keys) Key(key, modifiers);
    EXPECT_EQ(AnimationMode, c.Mode);
  }
}

TEST_F(MainWindowTest, TimerTurnsTheViewWhileAnimating) {
  // A fake clock that moves 30 ms at each tick, unless a case says more.
  std::int64_t now = 0;
  std::int64_t step = 30;
  window_->SetAnimationClock([&] { return now += step; });
  const double angle = Graphics->Rig->Angle;
  window_->TimerTick();
  EXPECT_DOUBLE_EQ(Graphics->Rig->Angle, angle);
  AnimationMode = 1;
  window_->TimerTick();
  EXPECT_NEAR(Graphics->Rig->Angle - angle, 0.2864789, 1e-6);
  AnimationMode = 2;
  window_->TimerTick();
  EXPECT_NEAR(Graphics->Rig->Angle - angle, 0.2864789 + 1.1459156, 1e-6);
  // Frames three times as slow as the timer: three steps a tick.
  step = 90;
  double before = Graphics->Rig->Angle;
  window_->TimerTick();
  EXPECT_NEAR(Graphics->Rig->Angle - before, 3 * 1.1459156, 1e-6);
  step = 30;
  // No turning while a site photo is shown enlarged.
  AnimationMode = 1;
  DesignTool->document.Photos.photoShown = 1;
  before = Graphics->Rig->Angle;
  window_->TimerTick();
  DesignTool->document.Photos.photoShown = 0;
  EXPECT_DOUBLE_EQ(Graphics->Rig->Angle, before);
  // The pause is not made up for afterwards: one step again.
  now += 5000;
  window_->TimerTick();
  EXPECT_NEAR(Graphics->Rig->Angle - before, 0.2864789, 1e-6);
  AnimationMode = 0;
  window_->SetAnimationClock({});
}

TEST_F(MainWindowTest, DiagnosticsKeyInvertsTheSwitch) {
  const int before = Engine->Diagnostics;
  Key(Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Engine->Diagnostics, before ? 0 : 1);
  Key(Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Engine->Diagnostics, before);
}

TEST_F(MainWindowTest, MenuKeysOpenAndCloseTheirMenus) {
  Key(Qt::Key_F5);
  EXPECT_EQ(DesignTool->OpenMenuItem(), "Colors");
  Key(Qt::Key_F6);
  EXPECT_EQ(DesignTool->OpenMenuItem(), "Dimensions");
  Key(Qt::Key_F6);
  EXPECT_EQ(DesignTool->OpenMenuItem(), "");
  // Walls has no layout of its own: only the main menu stays.
  window_->FindAction("ASetWindows")->trigger();
  EXPECT_EQ(DesignTool->OpenMenuItem(), "Walls");
  window_->FindAction("A_1")->trigger();
  EXPECT_EQ(DesignTool->OpenMenuItem(), "Addons");
  EXPECT_EQ(DesignTool->FindLayout("Addons")->ActiveItem, "AddonsBlinds");
}

TEST_F(MainWindowTest, EveryActionHasItsShortcuts) {
  struct {
    const char* Name;
    QList<QKeySequence> Shortcuts;
  } cases[] = {
      {"AScreenShot", {QKeySequence(Qt::Key_F10), QKeySequence(Qt::CTRL | Qt::Key_I)}},
      {"ASCR2", {QKeySequence(Qt::CTRL | Qt::Key_Up)}},
      {"ToggleWinType", {QKeySequence(Qt::CTRL | Qt::Key_D)}},
      {"AAnimate", {QKeySequence(Qt::Key_F7), QKeySequence(Qt::CTRL | Qt::Key_Comma)}},
      {"AAnimate2", {QKeySequence(Qt::Key_F8), QKeySequence(Qt::CTRL | Qt::Key_Period)}},
      {"AToggleViewStruct", {QKeySequence(Qt::SHIFT | Qt::Key_F8)}},
      {"ASetColors", {QKeySequence(Qt::Key_F5)}},
      {"ASetDims", {QKeySequence(Qt::Key_F6)}},
      {"ASetWindows", {}},
      {"ASetSkylights", {}},
      {"A_1", {}},
      {"ASetDoors", {QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_Z)}},
      {"ASendData", {QKeySequence(Qt::CTRL | Qt::Key_B)}},
      {"GetCamParams", {QKeySequence(Qt::CTRL | Qt::Key_K)}},
      {"Action1", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K)}},
      {"Action2", {QKeySequence(Qt::CTRL | Qt::Key_W)}},
      {"Action3", {QKeySequence(Qt::CTRL | Qt::Key_J)}},
      {"Action4", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)}},
      {"AOpen", {QKeySequence(Qt::CTRL | Qt::Key_O)}},
      {"ASave", {QKeySequence(Qt::CTRL | Qt::Key_S)}},
  };
  for (const auto& c : cases) {
    const QAction* action = window_->FindAction(c.Name);
    ASSERT_NE(action, nullptr) << c.Name;
    EXPECT_EQ(action->shortcuts(), c.Shortcuts) << c.Name;
  }
}

TEST_F(MainWindowTest, OneMonitorDoesNotMoveTheWindow) {
  ASSERT_EQ(QGuiApplication::screens().size(), 1);
  const QPoint before = window_->pos();
  Key(Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(window_->pos(), before);
}

TEST_F(MainWindowTest, DragsOnTheViewOrbitPanAndZoom) {
  const QPoint from = ClientOf(600, 500);
  const double angle = Graphics->Rig->Angle;
  // Left button: 100 pixels to the left turn the rig by about 57.3 degrees.
  Drag(from, from - QPoint(100, 0), Qt::LeftButton);
  EXPECT_NEAR(Graphics->Rig->Angle - angle, 57.29578, 1e-4);

  // Right button: pans, 0.01 per pixel.
  Drag(from, from + QPoint(100, 0), Qt::RightButton);
  EXPECT_NEAR(Graphics->PanX, -1.0, 1e-9);

  // Both buttons: zoom, 0.01 per pixel of upward travel.
  const double distance = Graphics->Distance;
  Drag(from, from - QPoint(0, 50), Qt::LeftButton | Qt::RightButton);
  EXPECT_NEAR(Graphics->Distance - distance, 0.5, 1e-9);
}

TEST_F(MainWindowTest, WheelNotchesMoveTheCameraWithinItsLimits) {
  const QPoint at = ClientOf(600, 500);
  Wheel(at, -120);
  EXPECT_NEAR(Graphics->Distance, 8.89, 1e-9);
  Wheel(at, 240);  // two notches towards the scene
  EXPECT_NEAR(Graphics->Distance, 6.89, 1e-9);
  // Half notches add up to one.
  Wheel(at, -60);
  EXPECT_NEAR(Graphics->Distance, 6.89, 1e-9);
  Wheel(at, -60);
  EXPECT_NEAR(Graphics->Distance, 7.89, 1e-9);
  // The limits: never nearer than 2, never farther than 60.
  Graphics->Distance = 59.5;
  Wheel(at, -240);
  EXPECT_LE(Graphics->Distance, 60.0);
  Graphics->Distance = 2.5;
  Wheel(at, 240);
  EXPECT_GE(Graphics->Distance, 2.0);
}

TEST_F(MainWindowTest, PressesOnTheMenusChangeTheCarportNotTheCamera) {
  const double angle = Graphics->Rig->Angle;
  Click(ElementInClient("MainMenu", "Dimensions"));
  EXPECT_EQ(DesignTool->OpenMenuItem(), "Dimensions");
  // The width slider's left end: the narrowest carport.
  const TGLLayout* page = DesignTool->FindLayout("Dimensions");
  const TGLSlider* slider = page->FindSlider("Width");
  ASSERT_NE(slider, nullptr);
  const QPoint leftEnd = ClientOf(static_cast<int>(page->X) + slider->X, static_cast<int>(page->Y) + slider->Y + slider->H / 2);
  Drag(leftEnd, leftEnd, Qt::LeftButton);
  EXPECT_NEAR(DesignTool->document.Shed().Width, 2.0, 1e-9);
  EXPECT_DOUBLE_EQ(Graphics->Rig->Angle, angle);
  // A second click on the open menu's button closes it.
  Click(ElementInClient("MainMenu", "Dimensions"));
  EXPECT_EQ(DesignTool->OpenMenuItem(), "");
}

TEST_F(MainWindowTest, InactiveApplicationDrawsAGreyFrameWithoutTheBuilding) {
  RenderFrame();
  const QImage active = window_->View()->grabFramebuffer();
  window_->AppDeactivate();  // draws the frame itself
  EXPECT_EQ(Graphics->AppActive, 0);
  const QImage inactive = window_->View()->grabFramebuffer();
  window_->AppActivate();
  EXPECT_EQ(Graphics->AppActive, 1);
  const QImage again = window_->View()->grabFramebuffer();
  ASSERT_EQ(active.size(), inactive.size());

  // The window frame's header is drawn at four fifths of its brightness.
  const QColor header = active.pixelColor(300, 20);
  const QColor grey = inactive.pixelColor(300, 20);
  EXPECT_NEAR(grey.red(), header.red() * 0.8, 2.0);
  EXPECT_NEAR(grey.blue(), header.blue() * 0.8, 2.0);
  // Where the carport stood the view changes; activation brings it back.
  const QPoint corner = ClientOf(0, 0);
  int samples = 0, changed = 0, restored = 0;
  for (int y = 0; y < Graphics->ViewHeight; y += 8)
    for (int x = 0; x < Graphics->ViewWidth; x += 8) {
      const QPoint p = corner + QPoint(x, y);
      ++samples;
      if (active.pixel(p) != inactive.pixel(p)) ++changed;
      if (active.pixel(p) == again.pixel(p)) ++restored;
    }
  EXPECT_GT(changed, samples / 50);
  // (Overlays that fade with time may differ in a few pixels.)
  EXPECT_GT(restored, samples * 9 / 10);
}

TEST_F(MainWindowTest, FramesReachTheView) {
  // The frame drawn by a handler is what the view shows.
  RenderFrame();
  const QImage frame = window_->View()->grabFramebuffer();
  ASSERT_FALSE(frame.isNull());
  EXPECT_EQ(frame.size(), window_->size());
  // Sky, panorama, ground, carport and interface: far more than a cleared
  // surface's one colour.
  QSet<QRgb> colours;
  for (int y = 0; y < frame.height(); y += 7)
    for (int x = 0; x < frame.width(); x += 7) colours.insert(frame.pixel(x, y));
  EXPECT_GT(colours.size(), 200);
}

TEST_F(MainWindowTest, TheFrontHeightCaptionKeepsItsTypesSizeThroughFlagClicks) {
  const std::string startType = DesignTool->document.Shed().TypeCode;
  const int startLanguage = DesignTool->language;
  for (const char* type : {"T2", "T3"}) {
    DesignTool->document.Shed().SetType(type, true, false);
    DesignTool->ApplyChange(TChange::MainStructure);
    for (int language = 1; language <= 4; ++language) {
      DesignTool->ApplyLanguage(language);
      const TGLLayout* page = DesignTool->FindLayout("Dimensions");
      const TGLText* caption = page->FindText("DimHeight");
      EXPECT_DOUBLE_EQ(caption->Scale, language == 4 ? 1.1 : 1.3) << type << " in language " << language;
      // and, printed in the real font, it ends before the height's label.
      EXPECT_LT(caption->X + PrintedWidth(caption->Caption, caption->Scale), page->FindText("HLabel")->X)
          << type << " \"" << caption->Caption << "\" in language " << language;
    }
  }
  DesignTool->document.Shed().SetType(startType, true, false);
  DesignTool->ApplyChange(TChange::MainStructure);
  DesignTool->ApplyLanguage(startLanguage);
}

TEST_F(MainWindowTest, TheImageLibrarysAddressStaysInsideTheInformationPanel) {
  const int startLanguage = DesignTool->language;
  for (int language = 1; language <= 4; ++language) {
    DesignTool->ApplyLanguage(language);
    const TGLLayout* info = DesignTool->FindLayout("Info");
    ASSERT_NE(info, nullptr);
    const TGLText* caption = info->FindText("L13");
    const TGLText* address = info->FindText("L14");
    EXPECT_LE(address->X + PrintedWidth(address->Caption, address->Scale), 655 - 10) << "language " << language;
    EXPECT_GT(address->X, caption->X + PrintedWidth(caption->Caption, caption->Scale)) << "language " << language;
    EXPECT_GE(address->Scale, 0.4) << "language " << language;
  }
  DesignTool->ApplyLanguage(startLanguage);
}

TEST_F(MainWindowTest, TranslatedCaptionsKeepClearOfTheirNeighbours) {
  // Translations longer than the Polish texts must not run into the number
  // or caption beside them, nor out of the colour page's panel.
  const struct {
    const char* Layout;
    const char* Caption;
    const char* Neighbour;
  } pairs[] = {{"Type", "P4", "NModsCaption"},
               {"Beams", "CntColumn", "CntColumnValueLabel"},
               {"Dimensions", "DimHeight", "DimHeight2"}};
  const int startLanguage = DesignTool->language;
  TGLLayout* coloring = DesignTool->FindLayout("Coloring");
  ASSERT_NE(coloring, nullptr);
  const std::string startItem = coloring->ActiveItem;
  for (int language = 1; language <= 4; ++language) {
    DesignTool->ApplyLanguage(language);
    for (const auto& pair : pairs) {
      const TGLLayout* layout = DesignTool->FindLayout(pair.Layout);
      ASSERT_NE(layout, nullptr);
      const TGLText* caption = layout->FindText(pair.Caption);
      const TGLText* neighbour = layout->FindText(pair.Neighbour);
      ASSERT_TRUE(caption != nullptr && neighbour != nullptr) << pair.Caption;
      EXPECT_LT(caption->X + PrintedWidth(caption->Caption, caption->Scale), neighbour->X)
          << pair.Caption << " \"" << caption->Caption << "\" in language " << language;
    }
    for (const char* item : {"RoofTop", "Beams", "Guttering", "Flashing", "Sides"}) {
      coloring->ActiveItem = item;
      DesignTool->RefreshColoring();
      const TGLText* title = coloring->FindText("ColorTitle");
      ASSERT_NE(title, nullptr);
      EXPECT_LE(title->X + PrintedWidth(title->Caption, title->Scale), 515)
          << item << " \"" << title->Caption << "\" in language " << language;
    }
  }
  coloring->ActiveItem = startItem;
  DesignTool->ApplyLanguage(startLanguage);
}

TEST_F(MainWindowTest, UploadGaugeShowsTheShareSentAndGoes) {
  const TGauge* gauge = window_->TransferGauge();
  EXPECT_FALSE(gauge->isVisible());
  window_->ShowTransferGauge(300, 1200);
  EXPECT_TRUE(gauge->isVisible());
  EXPECT_EQ(gauge->Percent(), 25);
  window_->ShowTransferGauge(1200, 1200);
  EXPECT_EQ(gauge->Percent(), 100);
  window_->HideTransferGauge();
  EXPECT_FALSE(gauge->isVisible());
}

// A project whose enciphered part is cut short: the customer reads one
// message, the container's reason with the cipher's fault behind it, in the
// interface language.
TEST_F(MainWindowTest, ADamagedProjectGivesOneMessageInTheInterfaceLanguage) {
  auto chooser = std::make_unique<TScriptedChooser>();
  TScriptedChooser& script = *chooser;
  window_->SetProjectFileChooser(std::move(chooser));
  const std::string damaged = (ScratchFolder() / "damaged.quintrel").string();
  {
    TDesignDocument design;
    ASSERT_TRUE(SaveProject(damaged, design));
  }
  fs::resize_file(damaged, kProjectSignature.size() + 10);
  const double width = DesignTool->document.Shed().Width;
  const std::string reason = "cannot be deciphered with the project key (wrong key or damaged) (Field error #3)";
  for (const char* language : {"DE", "PL"}) {
    SCOPED_TRACE(language);
    SetInterfaceLanguage(language);
    MessageCapture messages;
    script.OpenPath = damaged;
    Key(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(messages.Messages().size(), 1u);
    const std::string translated = TranslateReasonIn(language, reason, TextEncoding::Utf8);
    EXPECT_NE(translated, reason);
    EXPECT_EQ(messages.Messages()[0], FromUtf8(damaged + ": " + translated));
    EXPECT_DOUBLE_EQ(DesignTool->document.Shed().Width, width);
  }
  SetInterfaceLanguage("PL");
  script.OpenPath.clear();
}

TEST_F(MainWindowTest, SavedProjectOpensAgainAndABrokenOneIsRefusedWithTheReason) {
  auto chooser = std::make_unique<TScriptedChooser>();
  TScriptedChooser& script = *chooser;
  window_->SetProjectFileChooser(std::move(chooser));
  const std::string saved = (ScratchFolder() / "saved.quintrel").string();
  const std::string broken = (ScratchFolder() / "broken.quintrel").string();
  std::ofstream(broken) << "not a project";

  DesignTool->document.Shed().Width = 3.47;
  script.SavePath = saved;
  Key(Qt::Key_S, Qt::ControlModifier);
  ASSERT_TRUE(fs::exists(saved));

  DesignTool->document.Shed().Width = 5.0;
  MessageCapture messages;
  script.OpenPath = broken;
  Key(Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_NE(messages.Messages()[0].find("broken.quintrel: "), std::string::npos) << messages.Messages()[0];
  EXPECT_GT(messages.Messages()[0].size(), broken.size() + 4);  // a reason follows
  EXPECT_DOUBLE_EQ(DesignTool->document.Shed().Width, 5.0);

  script.OpenPath = saved;
  Key(Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(messages.Messages().size(), 1u);
  EXPECT_NEAR(DesignTool->document.Shed().Width, 3.47, 1e-9);

  // Cancelled dialogs change nothing.
  script.OpenPath.clear();
  Key(Qt::Key_O, Qt::ControlModifier);
  EXPECT_NEAR(DesignTool->document.Shed().Width, 3.47, 1e-9);
}

// --- Start-up with an argument, and the end.

TEST(MainWindowStart, DesignLinkArgumentIsApplied) {
  std::unique_ptr<TMainF> window = StartWindow("quintrel:W4,W=450,L=600,D=2");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(DesignTool->document.Shed().TypeCode, "T2");
  EXPECT_EQ(DesignTool->document.Shed().Model2, 1);
  EXPECT_NEAR(DesignTool->document.Shed().Width, 4.5, 1e-9);
  EXPECT_NEAR(DesignTool->document.Shed().Length, 6.0, 1e-9);
  EXPECT_EQ(DesignTool->document.Shed().Covering, 1);
  // No menu is open over a design given at start-up.
  EXPECT_EQ(DesignTool->OpenMenuItem(), "");
  EXPECT_EQ(Graphics->FullWindow, 1);
}

TEST(MainWindowStart, StartUpListsAreTheOnesALaterRebuildCompiles) {
  // Start-up compiles the display lists once, in its last frame; the sky in
  // them must already have the sun's colour, as a later rebuild gives it.
  // Each picture is the frame after a whole frame, which leaves the same
  // state behind.
  std::unique_ptr<TMainF> window = StartWindow("quintrel:M5,CIEN=1");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Graphics->Frozen, 0);
  // Seen from afar, with the sky cone above the panorama in sight; the lists
  // are compiled from the start camera both times.
  const double startDistance = Graphics->Distance;
  Graphics->Distance = 45;
  RenderFrame();
  const QImage startUpLists = window->View()->grabFramebuffer();
  Graphics->Distance = startDistance;
  Graphics->RebuildLists = 1;
  RenderFrame();
  Graphics->RebuildLists = 0;
  Graphics->Distance = 45;
  RenderFrame();
  const QImage rebuiltLists = window->View()->grabFramebuffer();
  ASSERT_FALSE(startUpLists.isNull());
  ASSERT_EQ(startUpLists.size(), rebuiltLists.size());
  int differing = 0;
  for (int y = 0; y < startUpLists.height(); ++y)
    for (int x = 0; x < startUpLists.width(); ++x) differing += startUpLists.pixel(x, y) != rebuiltLists.pixel(x, y);
  EXPECT_EQ(differing, 0);
}

TEST(MainWindowStart, ProjectArgumentIsOpenedAndAMissingOneReported) {
  const std::string path = (ScratchFolder() / "start.quintrel").string();
  {
    TDesignDocument design;
    design.Shed().Width = 4.25;
    design.View.RigAngle = 12.5;
    ASSERT_TRUE(SaveProject(path, design));
  }
  {
    std::unique_ptr<TMainF> window = StartWindow(path);
    ASSERT_NE(window, nullptr);
    EXPECT_NEAR(DesignTool->document.Shed().Width, 4.25, 1e-9);
    // The stored camera, not the start pose.
    EXPECT_NEAR(Graphics->Rig->Angle, 12.5, 1e-9);
  }
  MessageCapture messages;
  std::unique_ptr<TMainF> window = StartWindow((ScratchFolder() / "missing.quintrel").string());
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_NE(messages.Messages()[0].find("missing.quintrel: "), std::string::npos);
}

TEST(MainWindowStart, EscapeClosesAndNoFrameIsDrawnAfterwards) {
  std::unique_ptr<TMainF> window = StartWindow("");
  ASSERT_NE(window, nullptr);
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(Graphics->Closing, 1);
  // The timer may still fire once; it draws nothing.
  window->TimerTick();
  EXPECT_EQ(Graphics->Closing, 1);
}

}  // namespace
}  // namespace quintrel
