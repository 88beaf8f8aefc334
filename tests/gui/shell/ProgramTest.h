#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "GuiTestSupport.h"
#include "gui/shell/AppContext.h"
#include "gui/shell/GuiPrompts.h"
#include "gui/shell/MainWindow.h"
#include "gui/shell/ReportPrinter.h"
#include "shell/ShellTestSupport.h"

namespace kinvela::test {

// The program in a fresh start folder, with the real dialogs answering the core and the
// message boxes recorded; window_ is the main window once a test makes it.
class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest()
      : printer_(folder_.file(QStringLiteral("kinvela.pdf"))),
        help_(dialogs_),
        prompts_(dialogs_),
        app_{.today = {2024, 5, 17},
             .profileFile = profileFilePath(folder_.path().toStdString()),
             .machine = {},
             .printer = printer_,
             .dialogs = dialogs_,
             .help = help_,
             .prompts = prompts_} {}

  CurrentFolder folder_;
  ScriptedDialogs dialogs_;
  ReportPrinter printer_;
  RecordingHelp help_;
  GuiPrompts prompts_;
  AppContext app_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace kinvela::test
