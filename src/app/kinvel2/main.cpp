// kinvel2: the genealogy program.

#include <csignal>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPrinter>
#include <QScreen>

#include "core/database/ProfileFile.h"
#include "gui/look/DialogLook.h"
#include "gui/platform/Help.h"
#include "gui/platform/ProgramIcon.h"
#include "gui/platform/SystemDialogs.h"
#include "gui/shell/AppContext.h"
#include "gui/shell/GuiPrompts.h"
#include "gui/shell/MainWindow.h"
#include "gui/shell/PrintAbortDialog.h"
#include "gui/shell/ReportPrinter.h"

namespace {

kinvela::Today today() {
  const QDate date = QDate::currentDate();
  return {date.year(), static_cast<std::int16_t>(date.month()), static_cast<std::int16_t>(date.day())};
}

// The display figures handed on to the program: the printer's vertical resolution in dots per inch
// and the primary screen's size. With no primary screen, width and height keep the defaults of
// InstallationContext.
kinvela::InstallationContext machine(QPrinter& printer) {
  kinvela::InstallationContext context;
  context.logPixelsY = printer.resolution();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    context.screenWidth = screen->geometry().width();
    context.screenHeight = screen->geometry().height();
  }
  return context;
}

}  // namespace

int main(int argc, char** argv) {
  // A file-size limit then makes a write fail (EFBIG), reported and cleaned up, instead of
  // killing the program midway through a save.
  std::signal(SIGXFSZ, SIG_IGN);
  // Comes before everything below, since Qt needs the application object before icons, screens,
  // printers or widgets are used.
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("KinvelApp"));
  QApplication::setWindowIcon(kinvela::programIcon());
  kinvela::initDialogLook();

  kinvela::ReportPrinter printer;
  kinvela::SystemDialogs dialogs;
  kinvela::Help help(dialogs);
  kinvela::GuiPrompts prompts(dialogs);
  // The services are declared before app and window, so at exit they are destroyed after both.
  kinvela::AppContext app{
      .today = today(),
      .profileFile = kinvela::profileFilePath(QFile::encodeName(QDir::currentPath()).toStdString()),
      .machine = machine(printer.qprinter()),
      .printer = printer,
      .dialogs = dialogs,
      .help = help,
      .prompts = prompts,
  };
  kinvela::MainWindow window(app);
  window.show();
  return application.exec();
}
