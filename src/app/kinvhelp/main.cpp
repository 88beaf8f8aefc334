// kinvhelp: the help viewer, started by kinvel2 beside its own window.
//   kinvhelp FILE [CONTEXT]
// Shows topic CONTEXT (none or 0: the index) of the help file FILE, then takes further
// requests on its standard input until that ends.

#include <unistd.h>

#include <QApplication>
#include <QTextStream>

#include "gui/look/LookStyle.h"
#include "gui/platform/HelpFile.h"
#include "gui/platform/HelpWindow.h"
#include "gui/platform/ProgramIcon.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("kinvhelp"));
  QApplication::setWindowIcon(kinvela::programIcon());
  kinvela::useLookStyle();  // the same buttons and font as the program it serves
  // Closing the window hides it; the program it serves may ask for it again.
  QApplication::setQuitOnLastWindowClosed(false);
  QTextStream errors(stderr);

  const QStringList arguments = QApplication::arguments();
  bool ok = arguments.size() == 2;
  int context = 0;
  if (arguments.size() == 3) context = arguments[2].toInt(&ok);
  if (!ok || context < 0) {
    errors << "usage: kinvhelp FILE [CONTEXT]\n";
    return 2;
  }
  const auto file = kinvela::HelpFile::load(arguments[1]);
  if (!file) {
    errors << "kinvhelp: the help file " << arguments[1] << " cannot be read\n";
    return 1;
  }

  kinvela::HelpWindow window(*file);
  window.bringForward(context);
  kinvela::HelpRequestReader requests(STDIN_FILENO, window);
  QObject::connect(&requests, &kinvela::HelpRequestReader::finished, &application,
                   &QApplication::quit);
  return application.exec();
}
