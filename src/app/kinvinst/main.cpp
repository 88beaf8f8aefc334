// kinvinst: installs Kinvela from the folder it is started from (the distribution disk).

#include <csignal>

#include <QApplication>
#include <QDir>

#include "core/installer/ProgramGroup.h"
#include "gui/installer/MainWinDialog.h"
#include "gui/look/DialogLook.h"
#include "gui/platform/ProgramIcon.h"
#include "gui/platform/SystemDialogs.h"

int main(int argc, char** argv) {
  // A file-size limit then makes a write fail (EFBIG), reported and cleaned up, instead of
  // killing the program midway through a save.
  std::signal(SIGXFSZ, SIG_IGN);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("abc"));
  QApplication::setWindowIcon(kinvela::programIcon());
  kinvela::initDialogLook();
  kinvela::ProgramGroup group(kinvela::menuFoldersFromEnvironment());
  kinvela::SystemDialogs dialogs;
  // The folder of the installer's own file: the distribution disk, wherever it was started.
  kinvela::MainWinDialog window(QCoreApplication::applicationDirPath(), QDir::homePath(), group,
                                dialogs);
  window.show();
  return app.exec();
}
