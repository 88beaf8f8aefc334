/*
 * Starts Qt for drawing without a display, unless an application already runs or QT_QPA_PLATFORM
 * chooses another platform.
 */
#include "app/kinvtool/OffscreenApplication.h"

namespace kinvela::tool {

std::unique_ptr<QGuiApplication> makeOffscreenApplication() {
  if (QGuiApplication::instance() != nullptr) return nullptr;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // These are static because QGuiApplication keeps using argc and argv for as long as it lives.
  static int argc = 1;
  static char name[] = "kinvtool";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace kinvela::tool
