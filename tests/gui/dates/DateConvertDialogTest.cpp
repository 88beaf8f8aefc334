/*
 * Runs the date conversion dialog on a small database in memory and checks the dates, the label
 * and the messages afterwards. Start walks the dates of the persons and then those of the
 * families, rewrites the ones it can read and waits at one it cannot, until Accept keeps it or
 * Fixed-Ok stores the typed text. Exit ends the walk early and keeps what was done. One test runs
 * the dialog with exec() and acts from a timer, since that call blocks; the others only show it.
 */
#include "gui/dates/DateConvertDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "gui/look/ControlHost.h"
#include "gui/look/Static3D.h"
#include "gui/platform/Help.h"
#include "shell/ShellTestSupport.h"

namespace kinvela {
namespace {

class DateConvertDialogTest : public testing::Test {
 protected:
  Person& addPerson(std::vector<std::string> dates) {
    Person& person = *database.persons.addPerson();
    // dates[0] goes to field 31, dates[1] to 32 and dates[2] to 33; the tests read them back as
    // events 1, 2 and 3, of which 1 is the birth and 3 the death.
    for (int k = 1; k <= static_cast<int>(dates.size()); ++k) person.setField(30 + k, dates[k - 1]);
    return person;
  }
  Family& addFamily(const std::string& marriage, const std::string& divorce) {
    Family& family = *database.families.addFamily();
    // Fields 30 and 35 are read back as marriageDate() and divorceDate().
    family.setField(30, marriage);
    family.setField(35, divorce);
    return family;
  }

  // The dialog opened as the main window does it, with current as the profile's format.
  std::unique_ptr<DateConvertDialog> open(DateFormat current) {
    auto dialog = std::make_unique<DateConvertDialog>(nullptr, database, current, today, dialogs, help);
    // Shown without exec(), so the test goes on at once and can click in it directly.
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    return dialog;
  }

  QListWidget& list(QWidget& dialog, int id) { return *qobject_cast<QListWidget*>(findControl(dialog, id)); }
  QLineEdit& edit(QWidget& dialog) { return *qobject_cast<QLineEdit*>(findControl(dialog, DateConvertDialog::kDateEdit)); }
  Static3D& whose(QWidget& dialog) {
    return *qobject_cast<Static3D*>(findControl(dialog, DateConvertDialog::kWhoseDate));
  }

  QStringList shownMessages() const {
    QStringList texts;
    for (const auto& m : dialogs.messages) texts << m.text;
    return texts;
  }

  Database database;
  Today today{1996, 3, 5};
  test::ScriptedDialogs dialogs;
  // Takes dialogs when it is constructed, so it has to stay declared below it.
  test::RecordingHelp help{dialogs};
};

TEST_F(DateConvertDialogTest, ListsOfferTheFormatsWithTheProfilesSelected) {
  auto dialog = open(2);
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Conversion of date-format"));
  const QStringList now = test::itemsOf(list(*dialog, DateConvertDialog::kNowList));
  ASSERT_EQ(now.size(), 8);
  EXPECT_EQ(now.front(), QStringLiteral("    Free format"));
  EXPECT_EQ(now.back(), QStringLiteral("    03221955"));
  // The row equals the format's number, with free format as row 0.
  EXPECT_EQ(list(*dialog, DateConvertDialog::kNowList).currentRow(), 2);
  const QStringList after = test::itemsOf(list(*dialog, DateConvertDialog::kAfterList));
  // The target list lacks the free format, so its row k is row k + 1 of the other list.
  EXPECT_EQ(after, now.mid(1));
  EXPECT_EQ(list(*dialog, DateConvertDialog::kAfterList).currentRow(), 0);
  EXPECT_EQ(edit(*dialog).maxLength(), 19);
  test::saveScreenshot(*dialog, QStringLiteral("DateConvertDialog"));
}

// Run modally, as the menu command does: stops at "?", Accept keeps it; stops at the
// divorce date, Fixed-Ok stores the typed text; the end is message 11 and the dialog closes.
// Each stop says whose date it is.
TEST_F(DateConvertDialogTest, StopsAtEachInvalidDateUntilEveryDateIsConverted) {
  // One date of each kind: no date, a plain one, and one with a qualifier that has to survive as
  // "Abt Mar 1955".
  Person& person = addPerson({"?", "22-03-1955", "Abt 03-1955"});
  // Byte F8 is stored for the letter that the label has to show as U+00F8.
  person.setTextSlot(Person::kNameSlot, "S\xF8ren Jensen");
  Person& wife = addPerson({});
  wife.setTextSlot(Person::kNameSlot, "Maren Olsen");
  Family& family = addFamily("01-06-1975", "divorced");
  ASSERT_TRUE(family.setHusband(person));
  ASSERT_TRUE(family.setWife(wife));
  Family& next = addFamily("1955", "");
  auto dialog = std::make_unique<DateConvertDialog>(nullptr, database, 2, today, dialogs, help);

  // Set up before exec(), which returns only once the dialog has closed.
  test::whenDialogOpens(QStringLiteral("DATECONVERT"), [&](QWidget& shown) {
    EXPECT_EQ(whose(shown).text(), QString());
    test::clickControl(shown, DateConvertDialog::kStart);
    EXPECT_FALSE(findControl(shown, DateConvertDialog::kStart)->isEnabled());
    EXPECT_EQ(edit(shown).text(), QStringLiteral("?"));
    EXPECT_EQ(whose(shown).text(), QStringLiteral("Birth of person 1, S\u00F8ren Jensen"));
    EXPECT_TRUE(database.databaseChanged);
    test::saveScreenshot(shown, QStringLiteral("DateConvertDialogWaiting"));

    test::clickControl(shown, DateConvertDialog::kAccept);
    // Accept went on past "?", converted the person's two other dates and the marriage date of
    // family 1, and stopped at the next text that could not be read.
    EXPECT_EQ(edit(shown).text(), QStringLiteral("divorced"));
    EXPECT_EQ(whose(shown).text(),
              QStringLiteral("Divorce of family 1, S\u00F8ren Jensen and Maren Olsen"));
    test::saveScreenshot(shown, QStringLiteral("DateConvertDialogWaitingAtFamily"));
    EXPECT_EQ(person.event(2)->date(), "22 Mar 1955");
    EXPECT_EQ(family.marriageDate(), "01 Jun 1975");
    EXPECT_TRUE(shownMessages().isEmpty());

    // A correction that is still no date stops at the same place again.
    test::typeInto(shown, DateConvertDialog::kDateEdit, QStringLiteral("1980."));
    test::clickControl(shown, DateConvertDialog::kFixedOk);
    EXPECT_EQ(family.divorceDate(), "1980.");
    EXPECT_TRUE(shown.isVisible());

    test::typeInto(shown, DateConvertDialog::kDateEdit, QStringLiteral("1980"));
    // 1980 is a date, so the walk goes on through the second family, whose "1955" needs no stop,
    // and closes the dialog, which ends exec().
    test::clickControl(shown, DateConvertDialog::kFixedOk);
  });
  dialog->exec();

  EXPECT_EQ(shownMessages(), QStringList{QStringLiteral("All dates are now converted")});
  EXPECT_EQ(dialogs.beeps, 0);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(person.event(1)->date(), "?");
  EXPECT_EQ(person.event(3)->date(), "Abt Mar 1955");
  EXPECT_EQ(family.divorceDate(), "1980");
  EXPECT_EQ(next.marriageDate(), "1955");
}

// A name too long for the line is cut with an ellipsis and given whole in the tip; an &
// in it is shown, not taken as an accelerator.
TEST_F(DateConvertDialogTest, ALongNameIsCutToTheLine) {
  // Empty dates are no stop: the walk passes events 1 and 2 and waits at event 3, so the label
  // speaks of a death.
  Person& person = addPerson({"", "", "soon"});
  const std::string name = "Hans & Grete " + std::string(60, 'x') + " Jensen";
  person.setTextSlot(Person::kNameSlot, name);
  auto dialog = open(2);
  test::clickControl(*dialog, DateConvertDialog::kStart);

  const QString full = QStringLiteral("Death of person 1, ") + QString::fromStdString(name);
  Static3D& label = whose(*dialog);
  EXPECT_EQ(label.toolTip(), full);
  EXPECT_TRUE(label.text().startsWith(QStringLiteral("Death of person 1, Hans && Grete x")))
      << label.text().toStdString();
  EXPECT_TRUE(label.text().endsWith(QChar(0x2026))) << label.text().toStdString();
  // The doubled && is drawn as one &, so it is undone before measuring; otherwise the text would
  // count as wider than it appears.
  EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(label.text().replace("&&", "&")),
            label.width());
  test::saveScreenshot(*dialog, QStringLiteral("DateConvertDialogLongName"));
}

TEST_F(DateConvertDialogTest, FreeFormatAsNowEndsAtOnceWithNothingChanged) {
  Person& person = addPerson({"22-03-1955", "?"});
  auto dialog = open(0);
  list(*dialog, DateConvertDialog::kAfterList).setCurrentRow(4);  // 03-22-1955
  test::clickControl(*dialog, DateConvertDialog::kStart);
  EXPECT_EQ(shownMessages(), QStringList{QStringLiteral("All dates are now converted")});
  EXPECT_FALSE(dialog->isVisible());
  // With free format as the source nothing is converted: the first date stays although it would
  // fit a format, and "?" causes no stop.
  EXPECT_EQ(person.event(1)->date(), "22-03-1955");
  EXPECT_EQ(person.event(2)->date(), "?");
}

TEST_F(DateConvertDialogTest, WithoutPersonsTheDialogClosesWithoutAMessage) {
  Family& family = addFamily("22-03-1955", "");
  auto dialog = open(2);
  test::clickControl(*dialog, DateConvertDialog::kStart);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(shownMessages().isEmpty());
  // Without persons the families are not converted either, so this date keeps its old form.
  EXPECT_EQ(family.marriageDate(), "22-03-1955");
}

TEST_F(DateConvertDialogTest, ExitKeepsWhatWasConvertedSoFar) {
  Person& person = addPerson({"22-03-1955", "x"});
  Family& family = addFamily("22-03-1955", "");
  auto dialog = open(2);

  // Before Start the waiting buttons do nothing.
  test::clickControl(*dialog, DateConvertDialog::kAccept);
  test::clickControl(*dialog, DateConvertDialog::kFixedOk);
  EXPECT_EQ(person.event(1)->date(), "22-03-1955");
  EXPECT_TRUE(dialog->isVisible());

  test::clickControl(*dialog, DateConvertDialog::kStart);
  test::clickControl(*dialog, DateConvertDialog::kExit);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(person.event(1)->date(), "22 Mar 1955");
  EXPECT_EQ(person.event(2)->date(), "x");
  // Families come after persons, and the walk was still waiting at the person's "x", so this date
  // was not reached.
  EXPECT_EQ(family.marriageDate(), "22-03-1955");
  EXPECT_TRUE(shownMessages().isEmpty());
}

TEST_F(DateConvertDialogTest, HelpShowsTopic20) {
  auto dialog = open(1);
  test::clickControl(*dialog, DateConvertDialog::kHelp);
  EXPECT_EQ(help.topics, std::vector<int>{20});
}

}  // namespace
}  // namespace kinvela
