// F1 in every window of the program, and the other keys that reach its parts: F10 for
// the menu bar.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <memory>
#include <ostream>

#include "GuiTestSupport.h"
#include "core/database/ProfileFile.h"
#include "gui/dates/DateConvertDialog.h"
#include "gui/platform/HelpFile.h"
#include "gui/shell/AppContext.h"
#include "gui/shell/DateErrorDialog.h"
#include "gui/shell/FieldEdit.h"
#include "gui/shell/GeneralSetupPages.h"
#include "gui/shell/GeneralSetupWindow.h"
#include "gui/shell/GuiPrompts.h"
#include "gui/shell/MainWindow.h"
#include "gui/shell/PrintAbortDialog.h"
#include "gui/shell/ReportPrinter.h"
#include "shell/ProgramTest.h"
#include "shell/ShellTestSupport.h"

namespace kinvela {
namespace {

// The window is shown and active before a test body runs, because the tests send keys to its focus
// widget and look for the active popup menu. help_ records each request for help in topics and, at
// the same index, the asking window in owners.
class ContextHelpTest : public test::ProgramTest {
 protected:
  ContextHelpTest() {
    window_ = std::make_unique<MainWindow>(app_);
    window_->show();
    window_->activateWindow();
    // An ASSERT_ macro contains a return and cannot stand in a constructor, so a window that never
    // becomes active is recorded as a failure and the test body still runs.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }

  // F1 as the user presses it: to the widget with the focus in window.
  static void pressF1(QWidget& window) {
    // QWidget::focusWidget() gives the child that has, or would get, the focus within this window.
    // It is null when no child took it, and then the window itself receives the key.
    QWidget* focus = window.focusWidget();
    QTest::keyClick(focus ? focus : &window, Qt::Key_F1);
  }
};

// The command and the dialog name together pick the way a row is tested: {"GeneralSetup", 1501,
// "", 19} has a command but no dialog name, so it is reached through generalSetupWindow() and must
// ask for topic 19.
struct WindowRow {
  const char* name;
  int command;         // the main-window command that opens it; 0: the main window itself
  const char* dialog;  // the modal dialog it opens, "" for a window that is not modal
  int context;
};

void PrintTo(const WindowRow& row, std::ostream* out) { *out << row.name; }

class F1InEachWindow : public ContextHelpTest, public ::testing::WithParamInterface<WindowRow> {};

TEST_P(F1InEachWindow, OpensHelpAtTheWindowsContext) {
  const WindowRow& row = GetParam();
  QWidget* helped = nullptr;
  if (row.command == 0) {
    helped = window_.get();
    pressF1(*helped);
  } else if (row.dialog[0] == '\0') {
    window_->runCommand(row.command);
    helped = window_->generalSetupWindow();
    ASSERT_NE(helped, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(helped));
    pressF1(*helped);
    helped->close();
  } else {
    // This has to be set up before runCommand(): a modal dialog keeps the command from returning
    // until it closes, so F1 and the closing happen inside that call.
    test::whenDialogOpens(QString::fromLatin1(row.dialog), [&](QWidget& dialog) {
      helped = &dialog;
      pressF1(dialog);
      dialog.close();
    });
    window_->runCommand(row.command);
  }
  // A dialog that never opened leaves helped null, and the test stops here instead of comparing
  // owners with a null pointer.
  ASSERT_NE(helped, nullptr);
  EXPECT_EQ(help_.topics, std::vector<int>{row.context});
  // A modal dialog may already be destroyed here, so helped is only compared as an address and
  // must not be dereferenced.
  EXPECT_EQ(help_.owners, std::vector<QWidget*>{helped});
  // The right number alone is not enough: the topic must also be found in the help file that the
  // program loads.
  const auto file = HelpFile::load(Help::besideProgram());
  ASSERT_TRUE(file.has_value());
  EXPECT_NE(file->topic(row.context), nullptr) << "the help file has the topic";
}

INSTANTIATE_TEST_SUITE_P(Windows, F1InEachWindow,
                         ::testing::Values(WindowRow{"MainWindow", 0, "", 4},
                                           WindowRow{"GeneralSetup", 1501, "", 19},
                                           WindowRow{"DateConversion", 1502, "DATECONVERT", 20},
                                           WindowRow{"DatabaseInformation", 1504, "DBINFO", 7},
                                           WindowRow{"TextSearch", 1402, "TEXT_SEARCH", 24},
                                           WindowRow{"About", 1903, "OMKINVEL_F", 1},
                                           WindowRow{"FileOpen", 1102, "FILE_OPEN", 6},
                                           WindowRow{"FileSave", 1104, "FILE_SAVE", 6},
                                           WindowRow{"Import", 1105, "IMPORT_SELECT", 25},
                                           WindowRow{"Export", 1106, "EXPORT_SELECT", 26}),
                         [](const ::testing::TestParamInfo<WindowRow>& info) {
                           return std::string(info.param.name);
                         });

// The "&Help" buttons that exist show the topic F1 shows.
TEST_F(ContextHelpTest, HelpButtonsShowTheTopicOfF1) {
  DateErrorDialog dateError(window_.get(), "32 Foo 1999", 1, app_.today, help_);
  test::whenDialogOpens(QStringLiteral("DATEERROR"), [&](QWidget& dialog) {
    // F1 comes first and the button second, so each window adds a pair of topics in a known order.
    pressF1(dialog);
    test::clickControl(dialog, DateErrorDialog::kHelp);
    dialog.close();
  });
  dateError.exec();
  test::whenDialogOpens(QStringLiteral("DATECONVERT"), [&](QWidget& dialog) {
    pressF1(dialog);
    test::clickControl(dialog, DateConvertDialog::kHelp);
    dialog.close();
  });
  window_->runCommand(1502);
  window_->runCommand(1501);
  GeneralSetupWindow* setup = window_->generalSetupWindow();
  ASSERT_NE(setup, nullptr);
  pressF1(*setup);
  test::clickControl(*setup, GeneralSetupWindow::kHelp);
  setup->close();
  // The pairs follow the order of opening: 21 twice from DATEERROR, 20 twice from DATECONVERT, 19
  // twice from the general setup. A button with another topic than F1 would break its pair.
  EXPECT_EQ(help_.topics, (std::vector<int>{21, 21, 20, 20, 19, 19}));
}

TEST_F(ContextHelpTest, F1InAnEntryFieldIsItsMacroNotHelp) {
  window_->runCommand(1501);
  GeneralSetupWindow* setup = window_->generalSetupWindow();
  ASSERT_NE(setup, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(setup));
  setup->showPage(1, 2);
  auto* label = qobject_cast<FieldEdit*>(findControl(*setup->page(2), UserFieldsPage::kFirstEdit));
  ASSERT_NE(label, nullptr);
  // The slot is the key's number less one, so F1 inserts slot 0.
  app_.fieldMacros[0] = "Smith";
  label->setFocus();
  QTest::keyClick(label, Qt::Key_F1);
  EXPECT_EQ(label->text(), QStringLiteral("Smith"));
  EXPECT_TRUE(help_.topics.empty());

  setup->showPage(2, 1);  // the focus goes to a check box of "Open/save"
  // pressF1() looks up the focus again, which has left the entry field, so the same key now asks
  // for help. One topic in the list also confirms that the F1 in the field added none.
  pressF1(*setup);
  EXPECT_EQ(help_.topics, std::vector<int>{GeneralSetupWindow::kHelpTopic});
  setup->close();
}

TEST_F(ContextHelpTest, F10OpensTheFirstMenuAndTheArrowsGoOn) {
  QTest::keyClick(window_.get(), Qt::Key_F10);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr) << "F10 reached no menu";
  EXPECT_EQ(menu->title(), QStringLiteral("&File"));
  QTest::keyClick(menu, Qt::Key_Right);
  // Each menu is a popup of its own, so the pointer must be fetched again after the arrow key. The
  // cast gives null both for no popup and for one that is not a menu.
  menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), QStringLiteral("&Data"));
  QTest::keyClick(menu, Qt::Key_Escape);
  // The second Escape goes to a popup that is still open, or else to the window, so it has a
  // receiver whether or not the first one closed everything.
  QTest::keyClick(
      QApplication::activePopupWidget() ? QApplication::activePopupWidget() : window_.get(),
      Qt::Key_Escape);
}

}  // namespace
}  // namespace kinvela
