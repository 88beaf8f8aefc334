/*
 * Drives the person data dialog with simulated clicks and keys, then compares what it shows with
 * what the database holds. One test goes through the main window and a saved file; the others use
 * a fixture with three persons in one family and a dialog that is opened once per test and reused.
 * A handler for a modal dialog has to be registered before the click that opens it, since the
 * click returns after that dialog has closed. Stored state is mostly checked in three ways: the
 * person's fields, the databaseChanged flag and the updatesSinceSave counter.
 */
#include "gui/editing/PersonDialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>
#include <memory>

#include "GuiTestSupport.h"
#include "core/database/DatabaseFile.h"
#include "core/database/ProfileFile.h"
#include "editing/EditingTestSupport.h"
#include "editing/PersonDialogFixture.h"
#include "gui/editing/FamilyEditor.h"
#include "gui/editing/MultiLineEdit.h"
#include "gui/editing/PersonComboBox.h"
#include "gui/editing/PersonDialogPages.h"
#include "gui/editing/PersonRowView.h"
#include "gui/editing/RelativeList.h"
#include "gui/look/Check3D.h"
#include "gui/look/ColourBox.h"
#include "gui/look/Static3D.h"
#include "gui/platform/QtText.h"
#include "gui/shell/AppContext.h"
#include "gui/shell/FieldContext.h"
#include "gui/shell/FieldEdit.h"
#include "gui/shell/GuiPrompts.h"
#include "gui/shell/MainWindow.h"
#include "gui/shell/PrintAbortDialog.h"
#include "gui/shell/ReportPrinter.h"
#include "shell/ShellTestSupport.h"

namespace kinvela {
namespace {

using D = PersonDialog;

// A missing control, or one that is not a QLineEdit, gives a marker text with the id, so a
// comparison fails readably instead of crashing on a null pointer.
QString textOf(QWidget& dialog, int id) {
  auto* edit = qobject_cast<QLineEdit*>(findControl(dialog, id));
  return edit ? edit->text() : QStringLiteral("<no edit %1>").arg(id);
}

// Types lines into a text field, each ended by Enter but the last.
void typeLines(MultiLineEdit& edit, const QStringList& lines) {
  // The existing text is not cleared: typing goes in at the cursor. The "&Max." tests rely on this
  // to put "typed " in front of a stored note.
  edit.setFocus();
  for (int i = 0; i < lines.size(); ++i) {
    // Enter comes before each line except the first, so three lines give two breaks and the text
    // does not end in an empty line.
    if (i > 0) QTest::keyClick(&edit, Qt::Key_Return);
    QTest::keyClicks(&edit, lines[i]);
  }
}

// Chooses the person with that number by typing it into the pick list, then Enter.
void chooseByNumber(PersonDialog& dialog, int number) {
  QLineEdit* edit = dialog.personCombo()->editField();
  edit->setFocus();
  // Without clearing, the digits would be added to text left by an earlier choice or by typing,
  // and another person or none would be found.
  edit->clear();
  QTest::keyClicks(edit, QString::number(number));
  // The key must go to the pick list's own edit field. There Enter shows the person; in the
  // dialog's other fields it acts as "&Ok", which stores and clears.
  QTest::keyClick(edit, Qt::Key_Return);
}

// The person a user enters: new, a name with a letter beyond ASCII, female, born on a
// date typed in lower case, a note of three lines and an address of two.
void enterPerson(PersonDialog& dialog) {
  // New has to come first, because the name, the pages and their fields are disabled until a
  // person is shown.
  test::clickControl(dialog, D::kNew);
  test::typeInto(dialog, D::kNameEdit, QStringLiteral("Jørgen Hansen"));
  // This single click has to leave the box unchecked, as expectEnteredPerson requires isMale() to
  // be false.
  test::clickControl(dialog, D::kMaleCheck);
  test::typeInto(dialog, PersonEventsPage::kFirstDate, QStringLiteral("12 mar 1850"));
  test::typeInto(dialog, PersonEventsPage::kFirstPlace, QStringLiteral("Odense"));
  test::clickControl(dialog, D::kNotesPage);
  // Opening the page first gives a visible text field to type in; the two Enter keys become the
  // breaks that are stored as "\r\n".
  typeLines(*dialog.notesPage()->text(), {"Baker in Odense", "later in Ribe", "died of fever"});
  test::clickControl(dialog, D::kAddressPage);
  typeLines(*dialog.addressPage()->text(), {"Main Street 1", "5000 Odense"});
}

// Checks the stored form, which differs from what was typed: the letter ø is the single byte F8,
// "12 mar 1850" has become "12 Mar 1850", and lines are parted by "\r\n".
void expectEnteredPerson(const Person& person) {
  // The escape ends after F8 because r is no hexadecimal digit. A name with a letter from a to f
  // at this place would need the literal split in two.
  EXPECT_EQ(person.name(), "J\xF8rgen Hansen");
  EXPECT_FALSE(person.isMale());
  EXPECT_EQ(person.event(Person::kBirth)->date(), "12 Mar 1850");
  EXPECT_EQ(person.event(Person::kBirth)->place(), "Odense");
  EXPECT_EQ(person.textSlot(Person::kNotesSlot),
            "Baker in Odense\r\nlater in Ribe\r\ndied of fever");
  EXPECT_EQ(person.textSlot(Person::kAddressSlot), "Main Street 1\r\n5000 Odense");
  // The fields that were not filled in must stay empty, so a value stored under the wrong code is
  // caught; the code is printed to tell which one failed.
  for (FieldCode code = 4; code <= 15; ++code) EXPECT_EQ(person.fieldText(code, false), "") << code;
}

// Through the program: the picture button opens the dialog, File > Save writes the
// file, and the menu opens the dialog again.
TEST(PersonDialogInTheProgram, APersonEnteredIsSavedAndShownAgainWithEveryField) {
  test::CurrentFolder folder;
  test::ScriptedDialogs dialogs;
  ReportPrinter printer(folder.file(QStringLiteral("kinvela.pdf")));
  test::RecordingHelp help(dialogs);
  GuiPrompts prompts(dialogs);
  // The context is put together from objects declared before it, and today is fixed at 17 May
  // 2024, so results do not depend on the clock.
  AppContext app{.today = {2024, 5, 17},
                 .profileFile = profileFilePath(folder.path().toStdString()),
                 .machine = {},
                 .printer = printer,
                 .dialogs = dialogs,
                 .help = help,
                 .prompts = prompts};
  Profile profile;
  profile.dateFormat = 1;  // "12 Mar 1850"
  // A result that tests false means success, as with readDatabase below. The profile is written
  // before the window is made, so that its date format is there for the window to use.
  ASSERT_FALSE(saveProfile(profile, app.profileFile));
  MainWindow window(app);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QString file = folder.file(QStringLiteral("FAMILY.GEN"));
  // Setting the name and the flag by hand gives the save command a file to write to; no handler is
  // registered here for a dialog that would ask for one.
  window.database().fileName = fileNameOf(file);
  window.database().hasFileName = true;
  ASSERT_TRUE(window.isCommandEnabled(1401));

  // The handler runs while the click below is still waiting for the modal dialog. The cast holds
  // because the dialog opened under this name is a PersonDialog.
  test::whenDialogOpens(QStringLiteral("PERSON_DATA2"), [](QWidget& dialog) {
    enterPerson(static_cast<PersonDialog&>(dialog));
    // Exit is clicked without "&Ok" before it, so the one person and one update found afterwards
    // show that leaving the dialog stores what was entered.
    test::clickControl(dialog, D::kExit);
  });
  test::clickControl(*window.client(), 103);
  ASSERT_EQ(window.database().persons.count(), 1);
  EXPECT_TRUE(window.database().databaseChanged);
  EXPECT_EQ(window.database().updatesSinceSave, 1);

  window.menuAction(1103)->trigger();
  EXPECT_FALSE(window.database().databaseChanged);
  Database read;
  // Reading into a fresh Database checks the file itself; the window's own database would hold the
  // person even if nothing had been written.
  ASSERT_FALSE(readDatabase(read, fileNameOf(file)).has_value());
  ASSERT_EQ(read.persons.count(), 1);
  expectEnteredPerson(*read.persons.personByNumber(1));

  // The expectations inside the handler run just when the dialog opens. Without this flag the test
  // would pass silently if the menu command opened nothing.
  bool reopened = false;
  test::whenDialogOpens(QStringLiteral("PERSON_DATA2"), [&](QWidget& widget) {
    auto& dialog = static_cast<PersonDialog&>(widget);
    reopened = true;
    chooseByNumber(dialog, 1);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Jørgen Hansen (1)"));
    EXPECT_EQ(textOf(dialog, D::kNameEdit), QStringLiteral("Jørgen Hansen"));
    EXPECT_EQ(dialog.control<Check3D>(D::kMaleCheck)->getCheck(), 0);
    EXPECT_EQ(textOf(dialog, PersonEventsPage::kFirstDate), QStringLiteral("12 Mar 1850"));
    EXPECT_EQ(textOf(dialog, PersonEventsPage::kFirstPlace), QStringLiteral("Odense"));
    // The page gives its text with "\n" between lines, while the same note is stored with "\r\n";
    // the conversion must not add or lose a line.
    EXPECT_EQ(dialog.notesPage()->text()->toPlainText(),
              QStringLiteral("Baker in Odense\nlater in Ribe\ndied of fever"));
    EXPECT_EQ(dialog.addressPage()->text()->toPlainText(),
              QStringLiteral("Main Street 1\n5000 Odense"));
    test::clickControl(dialog, D::kExit);
  });
  window.menuAction(1401)->trigger();
  EXPECT_TRUE(reopened);
  EXPECT_FALSE(window.database().databaseChanged);  // showing and leaving changes nothing
}

// A dialog over a database of Hans (1, a smith, husband of Grete (2) and father of
// Karen (3)), with the date format "12 Mar 1850".
class PersonDialogTest : public test::PersonDialogFixture {
 protected:
  // Persons are numbered in the order they are added, so Hans, Grete and Karen must stay 1, 2 and
  // 3 for the numbers in the tests to hold. This setup has to leave databaseChanged false and
  // updatesSinceSave at 0, since tests check both without resetting them first.
  PersonDialogTest() {
    world_.profile.userFieldLabels = {"Religion :", "Farm :", "Military :"};
    world_.add({"Hans", true, "", "", ""}).setTextSlot(Person::kOccupationSlot, "Smith");
    world_.add({"Grete", false, "", "", ""});
    world_.add({"Karen", false, "3 Apr 1880", "", ""});
    Family& family = *world_.database.families.addFamily();
    family.setHusband(world_.person(1));
    family.setWife(world_.person(2));
    family.addChild(world_.person(3), world_.database.persons, 1, world_.today);
  }

  // Opens the dialog on the first call and reuses it later, so a second call tests going from one
  // state of the same dialog to another. The check is an EXPECT because a fatal ASSERT cannot be
  // used in a function that returns a value.
  PersonDialog& showPerson(int number) {
    PersonDialog& dialog = dialog_ ? *dialog_ : open();
    chooseByNumber(dialog, number);
    EXPECT_NE(dialog.shownPerson(), nullptr);
    return dialog;
  }

  Database& db() { return world_.database; }
};

// The refusal covers the whole person, not just the name: the occupation typed on another page is
// neither stored nor cleared, and it is stored together with the corrected name by the next "&Ok".
TEST_F(PersonDialogTest, ABlankNameIsRefusedWithItsMessageAndNothingIsLost) {
  PersonDialog& dialog = showPerson(1);
  test::typeInto(dialog, D::kNameEdit, QString());
  test::clickControl(dialog, D::kDataPage2);
  // The second field of this page is the occupation, which is read back below as field code 11 and
  // starts as "Smith".
  test::typeInto(dialog, PersonOtherPage::kFirstField + 1, QStringLiteral("Baker"));

  QString message;
  test::whenDialogOpens(QStringLiteral("P_DATA_ERROR"), [&](QWidget& error) {
    EXPECT_EQ(error.windowTitle(), QStringLiteral("Error"));
    message = error.findChild<Static3D*>()->text();
    // Button 1 closes the message and goes back to the dialog with the person still shown, ready
    // to be corrected.
    test::clickControl(error, 1);
  });
  test::clickControl(dialog, D::kOk);

  EXPECT_EQ(message, QStringLiteral("As the name of the person is blank, it cannot be accepted. "
                                    "Pusk OK to correct or Delete to remove the person."));
  ASSERT_NE(dialog.shownPerson(), nullptr);
  EXPECT_EQ(textOf(dialog, PersonOtherPage::kFirstField + 1), QStringLiteral("Baker"));
  // The database still has the old values while the page shows the new ones, so the name is
  // checked before a field is written.
  EXPECT_EQ(world_.person(1).name(), "Hans");
  EXPECT_EQ(world_.person(1).fieldText(11, false), "Smith");
  EXPECT_EQ(db().updatesSinceSave, 0);

  // The two trailing spaces are dropped on storing, as the name read back below is "Hans Baker".
  test::typeInto(dialog, D::kNameEdit, QStringLiteral("Hans Baker  "));
  test::clickControl(dialog, D::kOk);
  EXPECT_EQ(dialog.shownPerson(), nullptr);
  EXPECT_EQ(world_.person(1).name(), "Hans Baker");
  EXPECT_EQ(world_.person(1).fieldText(11, false), "Baker");
  // Two fields changed, but one "&Ok" counts as a single update, and the refused attempt counted
  // as none.
  EXPECT_EQ(db().updatesSinceSave, 1);
  EXPECT_EQ(dialog.personCombo()->list()->pickList().rowText(1), "Hans Baker  ");
}

// Show then goes on to the person chosen in the pick list: the first row, Grete.
TEST_F(PersonDialogTest, ANewPersonLeftWithoutANameIsDeletedByTheErrorsDeleteButton) {
  PersonDialog& dialog = open();
  test::clickControl(dialog, D::kNew);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("New person"));
  EXPECT_TRUE(dialog.control(D::kNameEdit)->hasFocus());

  // Escape in the error box has the effect of its Delete button: the count stays at 3 and the
  // unnamed person is gone.
  test::whenDialogOpens(QStringLiteral("P_DATA_ERROR"),
                        [](QWidget& error) { QTest::keyClick(&error, Qt::Key_Escape); });
  // Show must first finish with the person on display, so the blank name is reported before Grete
  // appears.
  test::clickControl(dialog, D::kShow);

  EXPECT_EQ(db().persons.count(), 3);
  ASSERT_NE(dialog.shownPerson(), nullptr);
  EXPECT_EQ(dialog.shownPerson()->number(), 2);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Grete (2)"));
  EXPECT_EQ(dialog.personCombo()->list()->pickList().rowCount(), 3);
}

// The date check runs as the field is stored: the new person is not in PersonList yet
// while DATEERROR asks, and the accepted text is what it keeps.
TEST_F(PersonDialogTest, AnInvalidDateShowsTheDateErrorBeforeThePersonIsStored) {
  PersonDialog& dialog = open();
  test::clickControl(dialog, D::kNew);
  test::typeInto(dialog, D::kNameEdit, QStringLiteral("Anna"));
  // The date fields follow the order of the events: the first one is the birth, and two further on
  // is the death, where the text is looked for below.
  test::typeInto(dialog, PersonEventsPage::kFirstDate + 2, QStringLiteral("12 Xyz 1850"));

  bool asked = false;
  test::whenDialogOpens(QStringLiteral("DATEERROR"), [&](QWidget& error) {
    asked = true;
    // Three persons are still counted while the question is open, so the date is settled before
    // the new person is added as number 4.
    EXPECT_EQ(db().persons.count(), 3);
    EXPECT_EQ(textOf(error, 101), QStringLiteral("12 Xyz 1850"));
    test::clickControl(error, 102);  // "&Accept"
  });
  test::clickControl(dialog, D::kOk);

  EXPECT_TRUE(asked);
  EXPECT_GE(dialogs_.beeps, 1);
  ASSERT_EQ(db().persons.count(), 4);
  EXPECT_EQ(world_.person(4).name(), "Anna");
  EXPECT_EQ(world_.person(4).event(Person::kDeath)->date(), "12 Xyz 1850");
}

// Answers No first and Yes second. No must leave the person in use and on display, so that the
// second click on Delete still has someone to delete.
TEST_F(PersonDialogTest, DeleteAsksFirstThenTakesThePersonOutOfItsFamily) {
  PersonDialog& dialog = showPerson(1);
  // The question is a plain QMessageBox, so the next modal window is taken whatever its name is
  // and cast to that type.
  test::whenModalOpens([](QWidget& box) {
    auto& question = static_cast<QMessageBox&>(box);
    EXPECT_EQ(question.windowTitle(), QStringLiteral("Erasure !"));
    EXPECT_EQ(question.text(), QStringLiteral("Do you want to erase ?"));
    EXPECT_EQ(question.icon(), QMessageBox::Question);
    QTest::mouseClick(question.button(QMessageBox::No), Qt::LeftButton);
  });
  test::clickControl(dialog, D::kDelete);
  EXPECT_TRUE(world_.person(1).isInUse());
  ASSERT_NE(dialog.shownPerson(), nullptr);

  test::whenModalOpens([](QWidget& box) {
    QTest::mouseClick(static_cast<QMessageBox&>(box).button(QMessageBox::Yes), Qt::LeftButton);
  });
  test::clickControl(dialog, D::kDelete);

  EXPECT_EQ(dialog.shownPerson(), nullptr);
  // Deleting does not shrink the count: number 1 remains as a record not in use, and Grete and
  // Karen keep the numbers 2 and 3 by which the family refers to them. The pick list does drop the
  // row, going from 3 to 2.
  EXPECT_EQ(db().persons.count(), 3);
  EXPECT_FALSE(world_.person(1).isInUse());
  const Family& family = *db().families.familyByNumber(1);
  // Zero stands for no husband; the family itself lives on with its wife and child.
  EXPECT_EQ(family.husband(), 0);
  EXPECT_EQ(family.wife(), 2);
  EXPECT_EQ(family.child(1), 3);
  EXPECT_TRUE(db().databaseChanged);
  EXPECT_EQ(dialog.personCombo()->list()->pickList().rowCount(), 2);
  // The message box took the activation, and hasFocus() is true just in the active window, so the
  // dialog is made active again before the focus is checked.
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  EXPECT_TRUE(dialog.personCombo()->editField()->hasFocus());
}

TEST_F(PersonDialogTest, EscapeDropsTheTypingAndClearsTheDialog) {
  PersonDialog& dialog = showPerson(1);
  test::clickControl(dialog, D::kDataPage2);
  test::typeInto(dialog, PersonOtherPage::kFirstField + 1, QStringLiteral("Baker"));
  // The key goes to whichever widget has the focus, as a real key press would, so it has to get
  // from an entry field to the dialog.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

  EXPECT_EQ(dialog.shownPerson(), nullptr);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(world_.person(1).fieldText(11, false), "Smith");
  EXPECT_FALSE(db().databaseChanged);
  // Showing Hans again reads him from the database, which proves that "Baker" did not survive in
  // the page's field either.
  showPerson(1);
  EXPECT_EQ(textOf(dialog, PersonOtherPage::kFirstField + 1), QStringLiteral("Smith"));
}

// The family editor hands back the person to show as it closes: the typing on the person
// shown before is dropped.
// The family editor beside the dialog sends its person when it closes; what was typed
// into the dialog meanwhile is stored first, not dropped.
TEST_F(PersonDialogTest, ThePersonSentByAnotherWindowIsShownAfterStoringTheTyping) {
  PersonDialog& dialog = showPerson(1);
  test::typeInto(dialog, PersonEventsPage::kFirstPlace, QStringLiteral("Ribe"));
  // The command carries the number of the person to show, here Karen. The typed birthplace is
  // stored for Hans before her fields replace his.
  dialog.command(D::kShowPersonCommand, 3);

  ASSERT_NE(dialog.shownPerson(), nullptr);
  EXPECT_EQ(dialog.shownPerson()->number(), 3);
  EXPECT_EQ(textOf(dialog, PersonEventsPage::kFirstDate), QStringLiteral("3 Apr 1880"));
  EXPECT_EQ(world_.person(1).event(Person::kBirth)->place(), "Ribe");
  EXPECT_TRUE(db().databaseChanged);

  // Without typing nothing changes; a blank name that the user keeps to correct stops it.
  db().databaseChanged = false;
  // With the flag reset, going back to Hans shows that a person left without typing is not stored
  // and does not mark the database as changed.
  dialog.command(D::kShowPersonCommand, 1);
  EXPECT_EQ(dialog.shownPerson()->number(), 1);
  EXPECT_FALSE(db().databaseChanged);
  test::typeInto(dialog, D::kNameEdit, QString());
  test::whenDialogOpens(QStringLiteral("P_DATA_ERROR"),
                        [](QWidget& error) { test::clickControl(error, 1); });
  // Because the blank name is refused and button 1 chooses to correct it, the change to Karen is
  // given up and Hans stays on display.
  dialog.command(D::kShowPersonCommand, 3);
  EXPECT_EQ(dialog.shownPerson()->number(), 1);
}

TEST_F(PersonDialogTest, FamilyOpensTheEditorWhosePersonComesBackWhenItCloses) {
  PersonDialog& dialog = showPerson(1);
  test::clickControl(dialog, D::kFamily);
  // The editor is not modal: the click returns with it open, so it is looked up as a child of the
  // dialog instead of through a handler.
  auto* editor = dialog.findChild<FamilyEditor*>();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(editor->state().editorPerson, 1);

  // Karen, the child, dragged to the person box becomes the editor's person.
  auto& children = *qobject_cast<RelativeList*>(findControl(*editor, FamilyEditor::kChildren));
  ASSERT_EQ(children.count(), 1);
  children.setCurrentRow(0);
  QWidget& box = *findControl(*editor, FamilyEditor::kPerson);
  // The press goes to the list's viewport, the widget that gets mouse events for the rows, at the
  // centre of Karen's row. QTest sends each event to the widget it is given, so the release can go
  // straight to the person box without moves in between.
  QTest::mousePress(children.viewport(), Qt::LeftButton, {},
                    children.visualRect(children.model()->index(0, 0)).center());
  QTest::mouseRelease(&box, Qt::LeftButton, {}, box.rect().center());
  test::clickControl(*editor, FamilyEditor::kExit);

  ASSERT_NE(dialog.shownPerson(), nullptr);
  EXPECT_EQ(dialog.shownPerson()->number(), 3);
}

// Closing the window must store like Exit does, and count one update for the person.
TEST_F(PersonDialogTest, ClosingTheWindowStoresThePersonShown) {
  PersonDialog& dialog = showPerson(3);
  test::typeInto(dialog, PersonEventsPage::kFirstPlace, QStringLiteral("Ribe"));
  dialog.close();

  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(world_.person(3).event(Person::kBirth)->place(), "Ribe");
  EXPECT_EQ(db().updatesSinceSave, 1);
}

// Which controls work with and without a person shown; a dialog made without the
// printouts cannot print.
TEST_F(PersonDialogTest, FieldsAndButtonsWorkOnlyWithAPersonShown) {
  PersonDialog& dialog = open();
  // The "Male" box is in this group, so it stays enabled even with no person shown, unlike the
  // name field beside it.
  const int always[] = {D::kPersonCombo, D::kNew, D::kShow, D::kExit, D::kHelp, D::kMaleCheck};
  const int withPerson[] = {D::kNameEdit,
                            D::kDataPage1,
                            D::kDataPage2,
                            D::kAddressPage,
                            D::kNotesPage,
                            D::kRefPage,
                            D::kDelete,
                            D::kFamily,
                            D::kOk,
                            PersonEventsPage::kFirstDate,
                            PersonEventsPage::kFirstPlace + 3,
                            PersonOtherPage::kFirstField + 5};
  const int never[] = {D::kPrint};
  // With nothing on the clipboard and no item chosen.
  const int refButtons[] = {PersonRefPage::kNew, PersonRefPage::kShow, PersonRefPage::kEdit,
                            PersonRefPage::kDelete};
  // The clipboard is shared with the desktop and may hold something from elsewhere; clearing it
  // keeps the buttons of the reference page in a known state.
  QApplication::clipboard()->clear();
  // The round without a person has to come first, since the dialog opens empty and the second
  // round then shows Hans in that same dialog.
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "person shown" : "no person shown");
    if (shown) showPerson(1);
    for (int id : always) EXPECT_TRUE(dialog.control(id)->isEnabled()) << id;
    for (int id : withPerson) EXPECT_EQ(dialog.control(id)->isEnabled(), shown) << id;
    for (int id : never) EXPECT_FALSE(dialog.control(id)->isEnabled()) << id;
    for (int id : refButtons) EXPECT_FALSE(dialog.refPage()->control(id)->isEnabled()) << id;
    EXPECT_EQ(dialog.refPage()->control(PersonRefPage::kAddFile)->isEnabled(), shown);
    EXPECT_EQ(dialog.eventsPage()->control(PersonEventsPage::kFirstSource + 3)->isEnabled(), shown);
    // The notes field is enabled in both rounds, in contrast to the entry fields of the other
    // pages.
    EXPECT_TRUE(dialog.notesPage()->text()->isEnabled());
  }
}

// Fills the person before the dialog shows him, since the fields are loaded at that moment. Then
// it visits the five pages and checks page number, indicator and focus, saving a picture of each.
TEST_F(PersonDialogTest, EachPageShowsItsFieldsAndIsLookedAt) {
  Person& hans = world_.person(1);
  hans.setTextSlot(Person::kBirthNameSlot, "Hans Olsen");
  hans.setTextSlot(Person::kReferenceSlot, "HJ-12");
  hans.setTextSlot(Person::kUserFieldSlot, "Lutheran");
  hans.setTextSlot(Person::kAddressSlot, "Main Street 1\r\n5000 Odense");
  hans.setTextSlot(Person::kNotesSlot, "Smith in Odense");
  hans.event(Person::kBirth)->setDate("12 Mar 1850");
  hans.event(Person::kBirth)->setPlace("Odense Sankt Knuds Sogn");
  hans.event(Person::kBurial)->setDate("Abt 1911");
  hans.refItems().push_back({.description = "*Portrait", .objectName = "KNP00001.001"});
  PersonDialog& dialog = showPerson(1);
  test::saveScreenshot(dialog, QStringLiteral("PersonDialog-0-pick-list"));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Hans (1)"));

  struct Page {
    int button;
    const char* screenshot;
    QWidget* focus;  // the page's second control
  };
  // The dialog starts on the dates page, so having that page last makes each click a real change
  // of page. The reference page has no focus to check, hence its null.
  const Page pages[] = {
      {D::kDataPage2, "PersonDialog-2-other-data", dialog.otherPage()->field(1)},
      {D::kAddressPage, "PersonDialog-3-address", dialog.addressPage()->text()},
      {D::kNotesPage, "PersonDialog-4-notes", dialog.notesPage()->text()},
      {D::kRefPage, "PersonDialog-5-reference-material", nullptr},
      {D::kDataPage1, "PersonDialog-1-dates-and-places", dialog.eventsPage()->dateField(1)},
  };
  for (int i = 0; i < 5; ++i) {
    const Page& page = pages[i];
    SCOPED_TRACE(page.screenshot);
    test::clickControl(dialog, page.button);
    // The page number is the button's distance from the first page button plus one, so kDataPage1
    // gives 1. The reference page's number is set directly to 5 instead of being worked out from
    // its id.
    const int number = page.button == D::kRefPage ? 5 : page.button - D::kDataPage1 + 1;
    EXPECT_EQ(dialog.currentPage(), number);
    for (int k = 1; k <= D::kPageCount; ++k) {
      // Exactly one indicator may be on: with page 4 open, the test is true for k = 4 and the
      // others must be off.
      EXPECT_EQ(dialog.control<ColourBox>(D::kFirstIndicator + k - 1)->isOn(), k == number) << k;
    }
    EXPECT_TRUE(!page.focus || page.focus->hasFocus());
    test::saveScreenshot(dialog, QString::fromLatin1(page.screenshot));
  }
  // The dates page is on top by now, yet the fields of the other pages are read as well: hidden
  // pages keep their contents.
  EXPECT_EQ(textOf(dialog, PersonEventsPage::kFirstPlace),
            QStringLiteral("Odense Sankt Knuds Sogn"));
  EXPECT_EQ(textOf(dialog, PersonEventsPage::kFirstDate + 3), QStringLiteral("Abt 1911"));
  EXPECT_EQ(textOf(dialog, PersonOtherPage::kFirstField), QStringLiteral("Hans Olsen"));
  EXPECT_EQ(textOf(dialog, PersonOtherPage::kFirstField + 2), QStringLiteral("HJ-12"));
  EXPECT_EQ(textOf(dialog, PersonOtherPage::kFirstField + 3), QStringLiteral("Lutheran"));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(dialog.otherPage()->control<Static3D>(PersonOtherPage::kFirstUserLabel + i)->text(),
              toQString(world_.profile.userFieldLabels[static_cast<std::size_t>(i)]));
  }
  EXPECT_EQ(test::itemsOf(*dialog.refPage()->list()), QStringList{"001    *Portrait"});
}

// The source is kept for the birth, the event of the first source button, as soon as the editor is
// left with its action; no "&Ok" in the person dialog is needed.
TEST_F(PersonDialogTest, SourceEditsTheEventOfThePersonShown) {
  PersonDialog& dialog = showPerson(3);
  test::whenDialogOpens(QStringLiteral("SOURCE_DATA"), [](QWidget& source) {
    typeLines(*qobject_cast<MultiLineEdit*>(findControl(source, 101)), {"Church book", "p. 7"});
    // This action leaves the editor and keeps its text, whereas closing its window would not.
    source.findChild<QAction*>(QStringLiteral("id103"))->trigger();
  });
  test::clickControl(dialog, PersonEventsPage::kFirstSource);

  EXPECT_EQ(world_.person(3).event(Person::kBirth)->source(), "Church book\r\np. 7");
  EXPECT_TRUE(db().databaseChanged);
}

// "&Max." goes on with the notes as the page holds them, typing included; what the
// editor keeps is stored and comes back to the page.
TEST_F(PersonDialogTest, MaxEditsTheNotesAsTypedAndShowsThemOnThePage) {
  world_.person(1).setTextSlot(Person::kNotesSlot, "Stored note");
  PersonDialog& dialog = showPerson(1);
  test::clickControl(dialog, D::kNotesPage);
  // The cursor stands at the start of the loaded note, so the typing ends up in front of it:
  // "typed Stored note".
  typeLines(*dialog.notesPage()->text(), {"typed "});

  QString shownInEditor;
  test::whenDialogOpens(QStringLiteral("NOTE_DATA"), [&](QWidget& editor) {
    auto& text = *qobject_cast<MultiLineEdit*>(findControl(editor, 101));
    shownInEditor = text.toPlainText();
    // Moving to the end first makes the new words follow the note instead of landing inside or
    // before it.
    text.moveCursor(QTextCursor::End);
    QTest::keyClicks(&text, QStringLiteral(" and more"));
    editor.findChild<QAction*>(QStringLiteral("id103"))->trigger();
  });
  test::clickControl(*dialog.notesPage(), PersonTextPage::kMax);

  EXPECT_EQ(shownInEditor, QStringLiteral("typed Stored note"));
  EXPECT_EQ(world_.person(1).textSlot(Person::kNotesSlot), "typed Stored note and more");
  EXPECT_EQ(dialog.notesPage()->text()->toPlainText(),
            QStringLiteral("typed Stored note and more"));
  // Page and stored text agree again, so the page must no longer count as having typing of its
  // own.
  EXPECT_FALSE(dialog.notesPage()->text()->isModified());
}

// An editor closed without "&Exit" keeps nothing of its own, but the typing on the page
// stays; untouched notes stay as stored.
TEST_F(PersonDialogTest, MaxClosedWithoutExitKeepsTheTypingOfThePage) {
  world_.person(1).setTextSlot(Person::kAddressSlot, "Main Street 1");
  world_.person(1).setTextSlot(Person::kNotesSlot, "Stored note");
  PersonDialog& dialog = showPerson(1);
  test::clickControl(dialog, D::kAddressPage);
  typeLines(*dialog.addressPage()->text(), {"c/o "});
  // Cleared after the dialog has been filled, so that the flag checked below can come just from
  // the "&Max." button.
  db().databaseChanged = false;

  // The x must appear in neither text: closing the editor's window throws away what was typed in
  // the editor itself.
  const auto closeEditor = [](QWidget& editor) {
    QTest::keyClicks(qobject_cast<MultiLineEdit*>(findControl(editor, 101)), QStringLiteral("x"));
    editor.close();
  };
  test::whenDialogOpens(QStringLiteral("NOTE_DATA"), closeEditor);
  test::clickControl(*dialog.addressPage(), PersonTextPage::kMax);
  // The page's own typing "c/o " is stored although the editor was dismissed, which is why the
  // database counts as changed here.
  EXPECT_EQ(world_.person(1).textSlot(Person::kAddressSlot), "c/o Main Street 1");
  EXPECT_EQ(dialog.addressPage()->text()->toPlainText(), QStringLiteral("c/o Main Street 1"));
  EXPECT_TRUE(db().databaseChanged);

  db().databaseChanged = false;
  test::clickControl(dialog, D::kNotesPage);
  test::whenDialogOpens(QStringLiteral("NOTE_DATA"), closeEditor);
  test::clickControl(*dialog.notesPage(), PersonTextPage::kMax);
  // Here nothing was typed on the page, so the same steps must leave both the note and the flag
  // untouched.
  EXPECT_EQ(world_.person(1).textSlot(Person::kNotesSlot), "Stored note");
  EXPECT_FALSE(db().databaseChanged);
}

TEST_F(PersonDialogTest, WorksFromTheKeyboard) {
  PersonDialog& dialog = open();
  EXPECT_TRUE(dialog.personCombo()->editField()->hasFocus());
  chooseByNumber(dialog, 2);  // Enter in the pick list shows the person
  ASSERT_NE(dialog.shownPerson(), nullptr);
  EXPECT_EQ(dialog.shownPerson()->number(), 2);
  // Showing a person moves the focus into the first date field. The page accessors count from 1,
  // while the control ids are offset from 0.
  EXPECT_TRUE(dialog.eventsPage()->dateField(1)->hasFocus());

  // Space checks "Male"; the arrows go on to the neighbours in the Tab chain.
  auto* male = dialog.control<Check3D>(D::kMaleCheck);
  male->setFocus();
  QTest::keyClick(male, Qt::Key_Space);
  EXPECT_EQ(male->getCheck(), 1);
  QTest::keyClick(male, Qt::Key_Right);
  EXPECT_TRUE(dialog.control(D::kDataPage1)->hasFocus());
  male->setFocus();
  QTest::keyClick(male, Qt::Key_Up);
  EXPECT_TRUE(dialog.control(D::kNameEdit)->hasFocus());

  // From "Male", Tab goes on over the five page buttons into the page.
  dialog.control(D::kMaleCheck)->setFocus();
  // Five presses pass over the five page buttons and the sixth enters the visible page.
  for (int i = 0; i < 6; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(dialog.eventsPage()->dateField(1)->hasFocus());

  // A button's accelerator clicks it a moment later.
  QTest::keyClick(&dialog, Qt::Key_T, Qt::AltModifier);
  // The page changes after the key press has returned, so the test waits for it; checking at once
  // would still find the old page.
  EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.currentPage() == 4; }));
  QTest::keyClick(&dialog, Qt::Key_2, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.currentPage() == 2; }));
  EXPECT_TRUE(dialog.otherPage()->field(1)->hasFocus());

  // F1 in an entry field with no macro stored is help and leaves the text alone; so does
  // any macro key with nothing stored.
  dialog.otherPage()->field(1)->setText(QStringLiteral("Typed"));
  QTest::keyClick(dialog.otherPage()->field(1), Qt::Key_F1);
  EXPECT_EQ(help_.topics, std::vector<int>{10});
  QTest::keyClick(dialog.otherPage()->field(1), Qt::Key_F3);
  EXPECT_EQ(textOf(dialog, PersonOtherPage::kFirstField), QStringLiteral("Typed"));
  help_.topics.clear();

  // With a macro stored, F1 in an entry field is that macro.
  macros_[0] = "Macro";
  // The macro was set while the dialog was already open, so the fields look it up when the key is
  // pressed. The first macro belongs to F1, and here it replaces "Typed" entirely.
  QTest::keyClick(dialog.otherPage()->field(1), Qt::Key_F1);
  EXPECT_EQ(textOf(dialog, PersonOtherPage::kFirstField), QStringLiteral("Macro"));
  EXPECT_TRUE(help_.topics.empty());
  dialog.control(D::kDataPage1)->setFocus();
  // On a button F1 remains help even with a macro stored, as a macro needs an entry field to go
  // into.
  QTest::keyClick(dialog.control(D::kDataPage1), Qt::Key_F1);
  EXPECT_EQ(help_.topics, std::vector<int>{10});

  // Enter outside the pick list is "&Ok": the macro's text is stored.
  QTest::keyClick(dialog.otherPage()->field(1), Qt::Key_Return);
  EXPECT_EQ(dialog.shownPerson(), nullptr);
  EXPECT_EQ(world_.person(2).textSlot(Person::kBirthNameSlot), "Macro");
}

// "&Ok" and the other buttons of the person are disabled while none is shown: their
// Alt keys do nothing, and above all do not type their letter into the field that has
// the focus. A letter no control has is no typing either.
TEST_F(PersonDialogTest, AltKeysOfDisabledButtonsTypeNothingIntoTheFields) {
  // Tries the letters first with no person shown, when the buttons are disabled, and then a letter
  // without a button in the name and notes fields of a shown person.
  PersonDialog& dialog = open();
  QLineEdit* pick = dialog.personCombo()->editField();
  const Qt::Key unusable[] = {Qt::Key_O, Qt::Key_F, Qt::Key_P, Qt::Key_1, Qt::Key_R, Qt::Key_Z};
  for (const Qt::Key key : unusable) {
    pick->setFocus();
    QTest::keyClick(pick, key, Qt::AltModifier);
    QTest::qWait(20);  // an accelerator clicks its button a moment later
  }
  EXPECT_EQ(pick->text(), QString());
  EXPECT_TRUE(pick->hasFocus());
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.shownPerson(), nullptr);
  // Plain letters must still arrive, which shows that the field ignored the Alt keys and was not
  // simply unable to take typing.
  QTest::keyClicks(pick, QStringLiteral("Gre"));
  EXPECT_EQ(pick->text(), QStringLiteral("Gre"));

  showPerson(1);
  auto* name = dialog.control<FieldEdit>(D::kNameEdit);
  MultiLineEdit& notes = *dialog.notesPage()->text();
  // The list type is spelled out because the two pointers have different types, from which no
  // common one can be deduced.
  for (QWidget* field : std::initializer_list<QWidget*>{name, &notes}) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Z, Qt::AltModifier);
  }
  EXPECT_EQ(name->text(), QStringLiteral("Hans"));
  EXPECT_EQ(notes.toPlainText(), QString());
  // The name must not even be marked as modified, as that would make the dialog treat the person
  // as edited.
  EXPECT_FALSE(name->isModified());
}

// The control with the focus, by its id; the pick list's two parts by name.
QString focusedControl(PersonDialog& dialog) {
  // Object names have the form "id101", the same form that ids() builds, so a walk can be compared
  // with a list of ids as text.
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return QStringLiteral("none");
  if (focus == dialog.personCombo()->editField()) return QStringLiteral("pick edit");
  if (focus == dialog.personCombo()->list()) return QStringLiteral("pick list");
  return focus->objectName();
}

// Presses Tab (or Shift+Tab) until the focus is back where it started, listing the
// controls met on the way; a trap shows as a list cut off at 60 steps.
std::string walkTabChain(PersonDialog& dialog, bool forward) {
  // The caller sets the focus first; that control is the end mark and is not listed itself. A
  // complete walk ends on it again, so another walk can follow at once.
  QWidget* start = QApplication::focusWidget();
  QStringList met;
  for (int step = 0; step < 60; ++step) {
    if (forward) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } else {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    }
    // Leaving before the control is added keeps the starting one out of the list, matching the
    // expected chain, which has no name field.
    if (QApplication::focusWidget() == start) break;
    met << focusedControl(dialog);
  }
  return met.join(QStringLiteral(", ")).toStdString();
}

QStringList ids(std::initializer_list<int> list) {
  QStringList names;
  for (int id : list) names << QStringLiteral("id%1").arg(id);
  return names;
}

// The name becomes part of the test's name, so it has to be made of letters and digits without
// spaces.
struct TabChainCase {
  const char* name;
  int pageButton;
  QStringList pageControls;  // in reading order
};

// GoogleTest finds this function through the argument's namespace and prints the case by name when
// a test fails.
void PrintTo(const TabChainCase& c, std::ostream* os) { *os << c.name; }

// Adds the page as a parameter to the same world of three persons, so showPerson works here as
// well.
class PersonDialogTabChainTest : public PersonDialogTest,
                                 public ::testing::WithParamInterface<TabChainCase> {};

// One chain through the whole dialog, the visible page's controls in it and the disabled
// "Print..." left out; Shift+Tab walks it backwards.
TEST_P(PersonDialogTabChainTest, TabWalksTheWholeDialogAndShiftTabWalksItBack) {
  PersonDialog& dialog = showPerson(1);
  test::clickControl(dialog, GetParam().pageButton);
  // The page buttons come before the page's controls and the person's buttons after them, followed
  // by the pick list and its buttons. The name field is missing because the walk starts there.
  const QStringList chain = ids({D::kMaleCheck, D::kDataPage1, D::kDataPage2, D::kAddressPage,
                                 D::kNotesPage, D::kRefPage}) +
                            GetParam().pageControls + ids({D::kFamily, D::kDelete, D::kOk}) +
                            QStringList{"pick edit", "pick list"} +
                            ids({D::kShow, D::kNew, D::kExit, D::kHelp});

  dialog.control(D::kNameEdit)->setFocus();
  EXPECT_EQ(walkTabChain(dialog, true), chain.join(QStringLiteral(", ")).toStdString());
  // The forward walk ended on the name field, so the backward one starts from the same place and
  // must meet the same controls in reverse.
  const QStringList back(chain.rbegin(), chain.rend());
  EXPECT_EQ(walkTabChain(dialog, false), back.join(QStringLiteral(", ")).toStdString());
}

// The ids run across the rows, not down the columns: on the dates page 131, 141, 151 come first
// and then 132, 142, 152.
INSTANTIATE_TEST_SUITE_P(
    Pages, PersonDialogTabChainTest,
    ::testing::Values(TabChainCase{"datesAndPlaces", D::kDataPage1,
                                   ids({131, 141, 151, 132, 142, 152, 133, 143, 153, 134, 144,
                                        154})},
                      TabChainCase{"otherData", D::kDataPage2, ids({161, 164, 162, 165, 163, 166})},
                      TabChainCase{"address", D::kAddressPage, ids({101, 102, 103, 104, 105})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PersonDialogTest, TheBlankNameErrorIsLookedAt) {
  PersonDialog& dialog = open();
  test::clickControl(dialog, D::kNew);
  test::whenDialogOpens(QStringLiteral("P_DATA_ERROR"), [](QWidget& error) {
    test::saveScreenshot(error, QStringLiteral("PersonDialog-blank-name-error"));
    // Button 2 removes the unnamed new person, so the count is back at the three persons of the
    // setup.
    test::clickControl(error, 2);
  });
  test::clickControl(dialog, D::kOk);
  EXPECT_EQ(db().persons.count(), 3);
}

}  // namespace
}  // namespace kinvela
