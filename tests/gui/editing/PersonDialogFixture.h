#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "GuiTestSupport.h"
#include "editing/EditingTestSupport.h"
#include "gui/editing/PersonDialog.h"
#include "gui/shell/FieldContext.h"
#include "gui/shell/GuiPrompts.h"

namespace kinvela::test {

// The person data dialog over a world of persons, with the real dialogs answering the
// core and the messages and help recorded.
class PersonDialogFixture : public ::testing::Test {
 protected:
  PersonDialogFixture()
      : help_(dialogs_), prompts_(dialogs_), fields_{macros_,
                                                     world_.database.databaseChanged,
                                                     world_.profile,
                                                     world_.today,
                                                     dialogs_,
                                                     help_} {}

  // The dialog shown and active, with no person shown yet.
  PersonDialog& open() {
    dialog_ = std::make_unique<PersonDialog>(nullptr, world_.database, fields_, prompts_,
                                             world_.lastPickedRow);
    dialog_->show();
    dialog_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
    return *dialog_;
  }

  PickListWorld world_;
  ScriptedDialogs dialogs_;
  RecordingHelp help_;
  GuiPrompts prompts_;
  FieldMacros macros_{};
  FieldContext fields_;
  std::unique_ptr<PersonDialog> dialog_;
};

}  // namespace kinvela::test
