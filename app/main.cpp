// quintrel: the desktop program. Sets up Qt for the program's OpenGL view
// (a legacy compatibility-profile context), routes the
// core libraries' messages and web addresses to the desktop, and runs the
// main window's start-up sequence.
#include <clocale>
#include <exception>
#include <string>

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QSurfaceFormat>
#include <QUrl>

#include "app/MainForm.h"
#include "app/StartupTiming.h"
#include "core/Messages.h"
#include "core/Text.h"
#include "i18n/ReasonText.h"
#include "storage/LaunchArgument.h"
#include "ui/InfoLinks.h"

namespace {

void SetUpSurfaceFormat() {
  QSurfaceFormat format;
  // Display lists, immediate mode and fixed-function lighting.
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  format.setRedBufferSize(8);
  format.setGreenBufferSize(8);
  format.setBlueBufferSize(8);
  format.setAlphaBufferSize(0);
  format.setDepthBufferSize(24);
  format.setStencilBufferSize(0);
  format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
  QSurfaceFormat::setDefaultFormat(format);
}

}  // namespace

int main(int argc, char** argv) {
  quintrel::StartupTiming().Start();
  // On a high-density display Qt scales the window by the display's ratio
  // (fractional ones too): the frame, hot areas and layouts keep their sizes
  // in Qt's device-independent pixels and the view draws every device
  // pixel (TRenderContext::PixelRatio).
  SetUpSurfaceFormat();
  QApplication application(argc, argv);
  // Qt takes the system locale for the C library too; the program formats
  // and reads its numbers ("CAM.ZOOM=7.890", file texts) with a point.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setApplicationName("Quintrel");
  // Wayland compositors match the window to the installed desktop entry (and
  // its icon) by this name.
  QGuiApplication::setDesktopFileName(QUINTREL_APP_ID);
  quintrel::StartupTiming().StepDone("application");

  // The libraries' fixed reasons ("Field error #3", a photo's "no texture")
  // arrive in English; the customer reads them in the interface language.
  quintrel::SetMessageSink([](const std::string& text) {
    const std::string shown = quintrel::TranslateReason(text, quintrel::TextEncoding::Windows1250);
    QMessageBox::information(QApplication::activeWindow(), "Quintrel",
                             QString::fromStdString(quintrel::ToUtf8(shown)));
  });
  quintrel::SetUrlOpener([](const std::string& address) {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(address), QUrl::TolerantMode));
  });
  quintrel::SetProgramFolder(QCoreApplication::applicationDirPath().toStdString());

  // A link or file clicked on the desktop arrives as a URL (the desktop
  // entry's "%u"); the rest of the program sees the link or path itself.
  const std::string argument = quintrel::DecodeLaunchArgument(argc > 1 ? argv[1] : "");
  try {
    quintrel::TMainF window(argc > 0 ? argv[0] : "", argument);
    if (!window.FormCreate()) return 1;
    return application.exec();
  } catch (const std::exception& error) {
    // Nothing is expected to throw this far; if something does, say what
    // before the program ends.
    QMessageBox::critical(nullptr, "Quintrel", QString::fromUtf8(error.what()));
    return 1;
  }
}
