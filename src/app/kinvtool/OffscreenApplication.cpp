#include "app/kinvtool/OffscreenApplication.h"

namespace kinvela::tool {

namespace {

// Qt's own warnings (no runtime folder, a libpng write error) are no part of the tool's
// output: it reports each failure itself, in one line.
void dropQtMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

std::unique_ptr<QGuiApplication> makeOffscreenApplication() {
  if (QGuiApplication::instance() != nullptr) return nullptr;
  qInstallMessageHandler(dropQtMessage);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "kinvtool";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace kinvela::tool
