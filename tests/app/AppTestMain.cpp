// The desktop program's tests run inside one QApplication on a real X
// server (the test suite starts a private Xvfb for them), so windows, the
// OpenGL view, shortcuts and the clipboard behave as for a user.
#include <clocale>

#include <QApplication>
#include <QSurfaceFormat>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QSurfaceFormat format;
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  format.setDepthBufferSize(24);
  QSurfaceFormat::setDefaultFormat(format);
  QApplication application(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  return RUN_ALL_TESTS();
}
