// quintrel: the desktop program. The frameless main window with its OpenGL
// view arrives with the application shell; until then this window shows that
// the program, its resources and its language choice start correctly.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>
#include <QWidget>

#include "core/Messages.h"
#include "core/Text.h"
#include "i18n/Localisation.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  quintrel::SetMessageSink([](const std::string& text) {
    QMessageBox::information(nullptr, "Quintrel", QString::fromStdString(quintrel::ToUtf8(text)));
  });
  // A missing table has already been reported through the sink.
  if (!quintrel::InitLanguage(argc > 0 ? argv[0] : "")) return 1;
  quintrel::SetInterfaceLanguage(quintrel::StartLanguage());

  QWidget window;
  window.setWindowTitle("Quintrel");
  auto* layout = new QVBoxLayout(&window);
  auto* label = new QLabel(QString::fromStdString(quintrel::ToUtf8(quintrel::Translate("Witaj w Quintrel!"))));
  label->setAlignment(Qt::AlignCenter);
  layout->addWidget(label);
  window.resize(640, 400);
  window.show();
  return application.exec();
}
