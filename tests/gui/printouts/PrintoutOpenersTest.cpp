// The windows that open the printout window for one person: the person data dialog's
// print, the family editor's print and the main menu's "&Printouts".

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <algorithm>

#include "core/database/ProfileFile.h"
#include "gui/editing/FamilyEditor.h"
#include "gui/editing/PersonDialog.h"
#include "gui/printouts/PersonPrintouts.h"
#include "gui/printouts/PrintoutSetupDialog.h"
#include "gui/shell/GuiPrompts.h"
#include "gui/shell/MainWindow.h"
#include "printouts/PrintoutTestSupport.h"
#include "shell/ProgramTest.h"

namespace kinvela {
namespace {

// Gives each test two persons, Hans as number 1 and Maren as number 2, and what the editing
// windows need to be built. The tests read the shared print job afterwards to see what an opener
// put into it.
class PrintoutOpenersTest : public test::PrintoutsFixture {
 protected:
  PrintoutOpenersTest()
      : prompts_(dialogs_),
        fields_{macros_, world_.database.databaseChanged, world_.profile, world_.today, dialogs_, help_} {
    world_.add({"Hans Jensen", true, "1900", "", ""});
    world_.add({"Maren Olsen", false, "1902", "", ""});
  }

  // Every data choice off and the headline mixed, so that what an opener sets shows.
  void setMixedChoices() {
    printouts_.job.dataFlags.fill(false);
    printouts_.job.showHeader = false;
    printouts_.job.showPageNumber = true;
    printouts_.job.showDate = false;
  }

  // The numbers of the persons in the job's set, in printing order. A set that is empty or holds
  // another type of entry gives an empty list.
  std::vector<int> printed() const {
    std::vector<int> numbers;
    if (const auto* items = printouts_.job.set.as<PersonListItem>()) {
      for (const PersonListItem& item : *items) numbers.push_back(item.person->number());
    }
    return numbers;
  }

  // The editors close themselves later; they must be gone before the database they show.
  void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  // Members are built in the order they stand here, so macros_ comes before fields_, which is made
  // from it.
  GuiPrompts prompts_;
  FieldMacros macros_{};
  FieldContext fields_;
};

TEST_F(PrintoutOpenersTest, PersonDialogPrintsTheDataSheetOfThePersonShown) {
  setMixedChoices();
  PersonDialog dialog(nullptr, world_.database, fields_, prompts_, world_.lastPickedRow, &printouts_);
  dialog.show();
  // The keys go to the edit field through the focus, which needs an active window.
  QApplication::setActiveWindow(&dialog);
  // The dialog opens without a person, so there is nothing to print yet.
  EXPECT_FALSE(dialog.control(PersonDialog::kPrint)->isEnabled());
  QLineEdit* edit = dialog.personCombo()->editField();
  edit->setFocus();
  QTest::keyClicks(edit, QStringLiteral("1"));
  // Return takes the typed number as the choice; from then on the dialog shows person 1 and the
  // print button is enabled.
  QTest::keyClick(edit, Qt::Key_Return);
  ASSERT_NE(dialog.shownPerson(), nullptr);
  ASSERT_TRUE(dialog.control(PersonDialog::kPrint)->isEnabled());

  test::clickControl(dialog, PersonDialog::kPrint);
  ListWindow* window = printouts_.window();
  ASSERT_NE(window, nullptr);
  // The printout belongs to the dialog that opened it, not to the main window.
  EXPECT_EQ(window->parentWidget(), &dialog);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("All data for Hans Jensen"));
  const PrintJob& job = printouts_.job;
  EXPECT_EQ(job.kind, ReportKind::personData);
  EXPECT_EQ(job.include, Include::onePerson);
  EXPECT_EQ(printed(), std::vector<int>{1});
  for (int c = 0; c < kDataChoiceCount; ++c) {
    // Every choice is switched on but the ancestor number. All were off before, so each one seen
    // on was set by the dialog.
    EXPECT_EQ(job.dataFlags[static_cast<std::size_t>(c)], c != static_cast<int>(DataChoice::ancestorNumber)) << c;
  }
  EXPECT_TRUE(job.showHeader && job.showPageNumber && job.showDate);

  // A second print while the window is open does nothing.
  QTest::keyClicks(edit, QStringLiteral("2"));
  QTest::keyClick(edit, Qt::Key_Return);
  test::clickControl(dialog, PersonDialog::kPrint);
  EXPECT_EQ(printouts_.window(), window);
  // The dialog now shows person 2, but the job must still hold person 1: changing it would pull
  // the set away from under the open window.
  EXPECT_EQ(printed(), std::vector<int>{1});
  // The window is a child of a dialog that lives on the stack, so it is closed while that dialog
  // still exists.
  window->close();
  QApplication::processEvents();
}

TEST_F(PrintoutOpenersTest, FamilyEditorPrintsTheFamilyGroupOfItsPersonWithTheHeadlineAsItWas) {
  setMixedChoices();
  // Person number 0 opens the editor without a person. The editors are made with new because they
  // delete themselves after closing.
  auto* empty = new FamilyEditor(nullptr, world_.database, prompts_, fields_, world_.lastPickedRow, 0, &printouts_);
  EXPECT_FALSE(empty->control(FamilyEditor::kPrint)->isEnabled());
  empty->close();

  auto* editor = new FamilyEditor(nullptr, world_.database, prompts_, fields_, world_.lastPickedRow, 2, &printouts_);
  ASSERT_TRUE(editor->control(FamilyEditor::kPrint)->isEnabled());
  test::clickControl(*editor, FamilyEditor::kPrint);
  ListWindow* window = printouts_.window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->parentWidget(), editor);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Familygroups for Maren Olsen"));
  const PrintJob& job = printouts_.job;
  EXPECT_EQ(job.kind, ReportKind::familyGroup);
  EXPECT_EQ(printed(), std::vector<int>{2});
  // Here the ancestor number is on too, unlike in the data sheet from the person dialog.
  EXPECT_TRUE(std::all_of(job.dataFlags.begin(), job.dataFlags.end(), [](bool on) { return on; }));
  // The three headline choices stand as setMixedChoices left them; the family editor sets the data
  // choices only.
  EXPECT_FALSE(job.showHeader);
  EXPECT_TRUE(job.showPageNumber);
  EXPECT_FALSE(job.showDate);
  // The window is owned by the editor and goes with it.
  editor->close();
  QApplication::processEvents();
  EXPECT_FALSE(printouts_.windowOpen());
}

// Without the printouts (as other windows still make them) the buttons stay disabled.
TEST_F(PrintoutOpenersTest, WithoutThePrintoutsNothingPrints) {
  // The last argument is left out, so the editor has no printouts to open a window from and its
  // button stays disabled even with a person.
  auto* editor = new FamilyEditor(nullptr, world_.database, prompts_, fields_, world_.lastPickedRow, 1);
  EXPECT_FALSE(editor->control(FamilyEditor::kPrint)->isEnabled());
  editor->close();
}

// These tests run the whole main window and reach the printouts through its commands, not through
// an opener built by hand.
class PrintoutsCommandTest : public test::ProgramTest {};

TEST_F(PrintoutsCommandTest, MenuCommandOpensTheSetupOrSaysThereAreNoPersons) {
  window_ = std::make_unique<MainWindow>(app_);
  window_->show();
  // The command is enabled even in an empty database, so the user gets a message that explains why
  // nothing opens.
  ASSERT_TRUE(window_->isCommandEnabled(1601));
  window_->runCommand(1601);
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_EQ(dialogs_.messages[0].text, QStringLiteral("There are no persons in the data-base"));

  window_->database().persons.addPerson()->setTextSlot(Person::kNameSlot, "Hans Jensen");
  bool opened = false;
  // Armed before the command runs, because the command does not return until the dialog is closed.
  // The click on Exit at the end of the handler is what closes it.
  test::whenDialogOpens(QStringLiteral("LIST_SELECT"), [&](QWidget& dialog) {
    opened = true;
    EXPECT_EQ(dialog.parentWidget(), window_.get());
    test::clickControl(dialog, PrintoutSetupDialog::kExit);
  });
  window_->runCommand(1601);
  // Without this check the test would also pass if no dialog came up and the handler never ran.
  EXPECT_TRUE(opened);
}

TEST_F(PrintoutsCommandTest, F1OpensTheTopicOfTheSetupAndOfThePrintoutWindow) {
  window_ = std::make_unique<MainWindow>(app_);
  window_->show();
  window_->database().persons.addPerson()->setTextSlot(Person::kNameSlot, "Hans Jensen");
  const auto pressF1 = [](QWidget& window) {
    // The key goes to the widget with the focus, as from a real keyboard, or to the window itself
    // when nothing in it has the focus.
    QWidget* focus = window.focusWidget();
    QTest::keyClick(focus ? focus : &window, Qt::Key_F1);
  };
  QWidget* printout = nullptr;
  test::whenDialogOpens(QStringLiteral("LIST_SELECT"), [&](QWidget& dialog) {
    pressF1(dialog);
    // OK leaves the set-up dialog open, so the printout window comes up over it and both can be
    // asked for help in turn.
    test::clickControl(dialog, PrintoutSetupDialog::kOk);
    printout = window_->printouts().window();
    if (printout != nullptr) {
      printout->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(printout));
      pressF1(*printout);
      // The printout is closed first; the set-up dialog then ends the command with Exit.
      printout->close();
    }
    test::clickControl(dialog, PrintoutSetupDialog::kExit);
  });
  window_->runCommand(1601);
  // The window is gone by now, so the pointer is only compared and not used.
  ASSERT_NE(printout, nullptr);
  // The order matters: 17 from the set-up dialog, then 18 from the printout window.
  EXPECT_EQ(help_.topics, (std::vector<int>{17, 18}));
}

// A printout of persons that are gone would read freed records.
TEST_F(PrintoutsCommandTest, ANewDatabaseClosesThePrintoutWindow) {
  window_ = std::make_unique<MainWindow>(app_);
  window_->show();
  Database& database = window_->database();
  database.persons.addPerson()->setTextSlot(Person::kNameSlot, "Hans Jensen");
  // Marked as unchanged, so that the command below meets a database with nothing to save.
  database.databaseChanged = false;
  Printouts& printouts = window_->printouts();
  // Fills the job for person 1 directly, without an editor. The entries of its set point to the
  // person's record in the database.
  setFamilyGroupPrintout(printouts.job, *database.persons.personByNumber(1), window_->profile(), app_.today);
  ASSERT_NE(printouts.openWindow(window_.get()), nullptr);
  // This command empties the database. The printout window and the set must go with the persons,
  // as both refer to their records.
  window_->runCommand(1101);
  QApplication::processEvents();
  EXPECT_EQ(database.persons.count(), 0);
  EXPECT_FALSE(printouts.windowOpen());
  EXPECT_TRUE(printouts.job.set.empty());
}

}  // namespace
}  // namespace kinvela
