/*
 * Drives the text-search dialog through its edit field, check boxes and buttons and compares the
 * listed rows with a small database of four persons and one family. The fixture builds that
 * database and a printouts object, which the dialog under test shares with the tests. A test opens
 * the dialog, sets the scope if it needs one, searches, and reads rows and hits back. The later
 * tests print the hits and follow the printout window, which must be closed before a new search is
 * accepted. Messages, beeps and help topics are recorded by test doubles, so refusals can be
 * checked without a real message box.
 */
#include "gui/editing/TextSearchDialog.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <memory>
#include <ostream>
#include <set>
#include <vector>

#include "GuiTestSupport.h"
#include "core/shell/Profile.h"
#include "gui/editing/TextSearchRows.h"
#include "gui/look/Check3D.h"
#include "gui/look/ControlHost.h"
#include "gui/printouts/ListWindow.h"
#include "gui/printouts/Printouts.h"
#include "gui/shell/PrintAbortDialog.h"
#include "gui/shell/ReportPrinter.h"
#include "shell/ShellTestSupport.h"

namespace kinvela {
namespace {

using Rows = std::vector<std::string>;

// The rows as the list shows them, in UTF-8: the label, "|", the person or family.
Rows rowsOf(const QListWidget& list) {
  Rows rows;
  for (int i = 0; i < list.count(); ++i) {
    const QListWidgetItem* item = list.item(i);
    rows.push_back((item->data(TextSearchRows::kLabelRole).toString() + u'|' +
                    item->data(TextSearchRows::kObjectRole).toString())
                       .toStdString());
  }
  return rows;
}

// With nothing found the list still holds one row whose two texts are empty, so an empty result
// reads "|" and not an empty vector.
const std::string kEmptyRow = "|";

// Hans Jensen (1) and KAREN JENSEN (2), married in Vejle and divorced in "Abt 1880"; Jens
// Hansen (3), born in Jensby; Søren Ørsted (4), whose notes name Jensen.
class TextSearchDialogTest : public testing::Test {
 protected:
  // The order of the addPerson calls fixes the numbers 1 to 4 that the expected rows contain. The
  // references to Hans and Karen are used after two more persons have been added, so adding a
  // person must not move the earlier ones. Names are given as Latin-1 bytes, while the expected
  // rows are UTF-8.
  TextSearchDialogTest() {
    Person& hans = addPerson("Hans Jensen");
    hans.event(Person::kBirth)->setDate("1850");
    hans.setTextSlot(Person::kNotesSlot, "Hans Jensen was a smith");
    Person& karen = addPerson("KAREN JENSEN");
    addPerson("Jens Hansen").event(Person::kBirth)->setPlace("Jensby");
    addPerson("S\xF8ren \xD8rsted").setTextSlot(Person::kNotesSlot, "Friend of Jensen");
    Family& family = *database.families.addFamily();
    family.setHusband(hans);
    family.setWife(karen);
    family.setMarriagePlace("Vejle");
    family.setDivorceDate("Abt 1880");
    profile.dateFormat = 1;
    // Puts the number in brackets after the name, as in "Hans Jensen (1)"; the expected rows
    // depend on it.
    profile.showIdInLists = true;
  }

  // A test may end with a printout window still open. This body runs before the members are
  // destroyed, so the window goes while the printouts and the printer it was opened with still
  // exist.
  ~TextSearchDialogTest() override {
    if (ListWindow* window = printouts.window()) delete window;
  }

  Person& addPerson(const char* name) {
    Person& person = *database.persons.addPerson();
    person.setTextSlot(Person::kNameSlot, name);
    return person;
  }

  std::unique_ptr<TextSearchDialog> open() {
    auto dialog = std::make_unique<TextSearchDialog>(&owner, printouts);
    dialog->show();
    // Keyboard focus and Alt shortcuts need an active window, and showing the dialog alone does
    // not guarantee one.
    QApplication::setActiveWindow(dialog.get());
    return dialog;
  }

  // Types key into "Search for :" and presses Enter there, as a user searches.
  static void searchFor(QWidget& dialog, const QString& key) {
    auto* edit = qobject_cast<QLineEdit*>(findControl(dialog, TextSearchDialog::kSearchEdit));
    edit->setFocus(Qt::MouseFocusReason);
    // Selecting the old text lets the typed key replace it; otherwise a second search in the same
    // dialog would append to the first key.
    edit->selectAll();
    QTest::keyClicks(edit, key);
    QTest::keyClick(edit, Qt::Key_Return);
  }

  // Sets each of the eight boxes on or off, so the scope does not depend on what was checked
  // before.
  static void setScope(QWidget& dialog, const std::set<int>& on) {
    for (int id = 300; id <= 307; ++id) {
      qobject_cast<Check3D*>(findControl(dialog, id))->setCheck(on.count(id) ? 1 : 0);
    }
  }

  static QListWidget& hitList(QWidget& dialog) {
    return *qobject_cast<QListWidget*>(findControl(dialog, TextSearchDialog::kHitList));
  }

  QStringList shownMessages() const {
    QStringList texts;
    for (const auto& m : dialogs.messages) texts << m.text;
    return texts;
  }

  // The order of these members matters: the printer takes its file from folder, help refers to
  // dialogs, and printouts is built from the objects above it, so it must come after them.
  test::CurrentFolder folder;
  Database database;
  Profile profile;
  Today today{1996, 3, 5};
  test::ScriptedDialogs dialogs;
  test::RecordingHelp help{dialogs};
  ReportPrinter printer{folder.file(QStringLiteral("printed.pdf")), Printer::Destination::pdfFile};
  Printouts printouts{database, profile, today, printer, dialogs, help};
  QWidget owner;  // the main window
};

TEST_F(TextSearchDialogTest, OpensWithEveryFieldChosenAndOneEmptyRow) {
  auto dialog = open();
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Text search"));
  EXPECT_EQ(dialog->objectName(), QStringLiteral("TEXT_SEARCH"));
  const QStringList texts = {"Names",     "Dates", "Places",     "Sources",
                             "Addresses", "Notes", "Other data", "Marriages"};
  for (int i = 0; i < texts.size(); ++i) {
    auto* check = qobject_cast<Check3D*>(findControl(*dialog, 300 + i));
    ASSERT_NE(check, nullptr) << 300 + i;
    EXPECT_EQ(check->text(), texts[i]);
    EXPECT_EQ(check->getCheck(), 1) << 300 + i;
  }
  for (int id : {110, 111, 112, 999}) EXPECT_NE(findControl(*dialog, id), nullptr) << id;
  EXPECT_EQ(qobject_cast<QLineEdit*>(findControl(*dialog, 100))->maxLength(), 29);
  EXPECT_EQ(rowsOf(hitList(*dialog)), Rows{kEmptyRow});
  EXPECT_EQ(QApplication::focusWidget(), findControl(*dialog, 100));
}

// One key, the scope it is searched in and the rows expected. The name becomes part of the test's
// name, so it may hold just letters and digits.
struct SearchCase {
  std::string name;
  QString key;
  std::set<int> on;  // the check boxes that are on
  Rows rows;
};

// GoogleTest finds this by argument type and shows the case's name in a failure instead of the raw
// bytes of the struct.
void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class TextSearchCases : public TextSearchDialogTest,
                        public testing::WithParamInterface<SearchCase> {};

TEST_P(TextSearchCases, ListsEachPersonAndFamilyOnceWithItsKindOfField) {
  auto dialog = open();
  setScope(*dialog, GetParam().on);
  searchFor(*dialog, GetParam().key);
  EXPECT_EQ(rowsOf(hitList(*dialog)), GetParam().rows);
  // The empty row is no hit, so a list showing just that row must go with zero hits; otherwise
  // rows and hits match one to one.
  EXPECT_EQ(
      static_cast<qsizetype>(dialog->hits().size()),
      GetParam().rows == Rows{kEmptyRow} ? 0 : static_cast<qsizetype>(GetParam().rows.size()));
}

const std::set<int> kAll = {300, 301, 302, 303, 304, 305, 306, 307};

// "jen" occurs in both the name and the notes of Hans, yet he gets one row, labelled with the
// name. With Places alone, "jens" finds Jensby and none of the names. Letter case is ignored for a
// to z but not for Ø: "ØRST" finds Ørsted, "ørsted" does not. Marriages has to be combined with a
// kind of field: "vejle" is a marriage place, so Marriages alone misses it, while "abt 18" matches
// the divorce date with Dates and Marriages on. Two letters are too few to search; three are
// enough.
INSTANTIATE_TEST_SUITE_P(
    Keys, TextSearchCases,
    testing::Values(
        SearchCase{"NameBeforeNotesAndAnyCase",
                   "jen",
                   kAll,
                   {"Name :|Hans Jensen (1)   1850-?", "Name :|KAREN JENSEN (2)   ",
                    "Name :|Jens Hansen (3)   ", "Note :|S\u00f8ren \u00d8rsted (4)   "}},
        SearchCase{"PlaceWhenNamesAreOff", "jens", {302}, {"Birth place :|Jens Hansen (3)   "}},
        SearchCase{"SmallOSlashDoesNotFindTheCapital", "\u00f8rsted", kAll, {kEmptyRow}},
        SearchCase{
            "CapitalOSlashFindsIt", "\u00d8RST", kAll, {"Name :|S\u00f8ren \u00d8rsted (4)   "}},
        SearchCase{"MarriagesAloneFindNothing", "vejle", {307}, {kEmptyRow}},
        SearchCase{"DivorceDateWithDatesAndMarriages",
                   "abt 18",
                   {301, 307},
                   {"Marriage :|Hans Jensen (1) / KAREN JENSEN (2)"}},
        SearchCase{"ShortKeyIsNotSearched", "je", kAll, {kEmptyRow}}),
    [](const auto& info) { return info.param.name; });

// "vejle" is found through the marriage place because every box starts checked, and "smith" occurs
// just in the notes of Hans. "sm" would match there too, but it is too short and clears the row
// left by the search before it.
TEST_F(TextSearchDialogTest, ANewSearchReplacesTheHitsAndAShortKeyEmptiesTheList) {
  auto dialog = open();
  searchFor(*dialog, QStringLiteral("vejle"));
  EXPECT_EQ(rowsOf(hitList(*dialog)), Rows{"Marriage :|Hans Jensen (1) / KAREN JENSEN (2)"});
  test::saveScreenshot(*dialog, QStringLiteral("TextSearchDialog"));
  searchFor(*dialog, QStringLiteral("smith"));
  EXPECT_EQ(rowsOf(hitList(*dialog)), Rows{"Note :|Hans Jensen (1)   1850-?"});
  searchFor(*dialog, QStringLiteral("sm"));
  EXPECT_EQ(rowsOf(hitList(*dialog)), Rows{kEmptyRow});
}

TEST_F(TextSearchDialogTest, KeyboardTogglesTheBoxesAndPressesTheButtons) {
  auto dialog = open();
  QWidget* names = findControl(*dialog, 300);
  names->setFocus();
  // With Names off, "jens" finds Hans through his notes and not his name, and Karen, who has no
  // notes, drops out. That leaves three rows where the same key with every box on gives four.
  QTest::keyClick(names, Qt::Key_Space);
  EXPECT_EQ(qobject_cast<Check3D*>(names)->getCheck(), 0);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), findControl(*dialog, 301));
  qobject_cast<QLineEdit*>(findControl(*dialog, 100))->setText(QStringLiteral("jens"));
  // A button's accelerator clicks it a moment later.
  QTest::keyClick(dialog.get(), Qt::Key_S, Qt::AltModifier);
  // The list holds one empty row until the delayed click has run the search, so a count of three
  // shows that it is done.
  EXPECT_TRUE(QTest::qWaitFor([&] { return rowsOf(hitList(*dialog)).size() == 3; }));
  EXPECT_EQ(rowsOf(hitList(*dialog)),
            (Rows{"Note :|Hans Jensen (1)   1850-?", "Birth place :|Jens Hansen (3)   ",
                  "Note :|S\u00f8ren \u00d8rsted (4)   "}));
  QTest::keyClick(dialog.get(), Qt::Key_H, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return help.topics == std::vector<int>{24}; }));
  QTest::keyClick(dialog.get(), Qt::Key_E, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }));
}

// Print opens the text-search printout over the dialog, which owns it; a new search is
// refused while it is open; closing the dialog closes it too.
TEST_F(TextSearchDialogTest, PrintShowsTheHitsUntilTheDialogCloses) {
  auto dialog = open();
  test::clickControl(*dialog, TextSearchDialog::kPrint);
  EXPECT_FALSE(printouts.windowOpen()) << "no hits, nothing to print";

  searchFor(*dialog, QStringLiteral("jens"));
  // A copy, because the dialog's own hits change with the later searches while this is still
  // compared with the printed set.
  const std::vector<SearchHit> found = dialog->hits();
  ASSERT_EQ(found.size(), 4u);
  printouts.job.setHeadline(false);
  test::clickControl(*dialog, TextSearchDialog::kPrint);
  ListWindow* window = printouts.window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->parentWidget(), dialog.get());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Text search"));
  EXPECT_EQ(printouts.job.kind, ReportKind::textSearch);
  EXPECT_EQ(printouts.job.include, Include::none);
  EXPECT_TRUE(printouts.job.showHeader && printouts.job.showPageNumber && printouts.job.showDate);
  ASSERT_NE(printouts.job.set.as<SearchHit>(), nullptr);
  EXPECT_EQ(*printouts.job.set.as<SearchHit>(), found);
  test::saveScreenshot(*window, QStringLiteral("TextSearchPrintout"));

  // Searching again while it is open is refused; the printed hits stay.
  searchFor(*dialog, QStringLiteral("vejle"));
  EXPECT_EQ(shownMessages(), QStringList{"You can only open one printout-window at a time"});
  EXPECT_EQ(dialogs.beeps, 1);
  // The refused search still empties the dialog's list, but the set being printed is not emptied
  // with it and keeps its four hits.
  EXPECT_EQ(rowsOf(hitList(*dialog)), Rows{kEmptyRow});
  EXPECT_EQ(*printouts.job.set.as<SearchHit>(), found);

  test::clickControl(*dialog, TextSearchDialog::kExit);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !printouts.windowOpen(); }));
  // Closing clears the entries but leaves the set holding the search-hit type, so the pointer
  // stays valid while the set is empty.
  ASSERT_NE(printouts.job.set.as<SearchHit>(), nullptr);
  EXPECT_TRUE(printouts.job.set.empty());

  auto again = open();
  searchFor(*again, QStringLiteral("jens"));
  EXPECT_EQ(again->hits(), found);
  // Still the one message from the earlier refusal: with the printout closed, the new dialog's
  // search is accepted.
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

// The dialog is modal in the program; its printout window must still take the keys.
TEST_F(TextSearchDialogTest, ThePrintoutWindowOfTheModalDialogTakesTheKeys) {
  auto dialog = open();
  // Qt applies a changed modality when a window is shown, so the visible dialog has to be hidden
  // first.
  dialog->hide();
  dialog->setWindowModality(Qt::ApplicationModal);
  dialog->show();
  searchFor(*dialog, QStringLiteral("jens"));
  test::clickControl(*dialog, TextSearchDialog::kPrint);
  ListWindow* window = printouts.window();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  // Sending the key to the window handle takes it through Qt's window-level delivery, where modal
  // blocking applies; sent straight to the widget, it could arrive even if the window were
  // blocked. The window must be exposed before this.
  QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !printouts.windowOpen(); }));
}

// A printout window of another kind keeps its set while the search is open and refused.
TEST_F(TextSearchDialogTest, LeavesTheSetOfAnotherOpenPrintoutAlone) {
  // Kind and set are filled before the window opens, with the main window as parent, so this
  // printout does not belong to the search dialog. Search, Print and Exit must then leave the
  // family-group kind and its single entry as they were; clearing the set on exit is right just
  // for the dialog's own printout.
  printouts.job.kind = ReportKind::familyGroup;
  printouts.job.set.entries = std::vector<PersonListItem>{
      PersonListItem(ListMode::firstName, *database.persons.at(0), profile, today)};
  ASSERT_NE(printouts.openWindow(&owner), nullptr);
  auto dialog = open();
  searchFor(*dialog, QStringLiteral("jens"));
  test::clickControl(*dialog, TextSearchDialog::kPrint);
  test::clickControl(*dialog, TextSearchDialog::kExit);
  EXPECT_EQ(printouts.job.kind, ReportKind::familyGroup);
  ASSERT_NE(printouts.job.set.as<PersonListItem>(), nullptr);
  EXPECT_EQ(printouts.job.set.count(), 1);
}

}  // namespace
}  // namespace kinvela
