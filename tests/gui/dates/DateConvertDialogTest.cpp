#include "gui/dates/DateConvertDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "gui/look/ControlHost.h"
#include "gui/platform/Help.h"
#include "shell/ShellTestSupport.h"

namespace kinvela {
namespace {

class DateConvertDialogTest : public testing::Test {
 protected:
  Person& addPerson(std::vector<std::string> dates) {
    Person& person = *database.persons.addPerson();
    for (int k = 1; k <= static_cast<int>(dates.size()); ++k) person.setField(30 + k, dates[k - 1]);
    return person;
  }
  Family& addFamily(const std::string& marriage, const std::string& divorce) {
    Family& family = *database.families.addFamily();
    family.setField(30, marriage);
    family.setField(35, divorce);
    return family;
  }

  // The dialog opened as the main window does it, with current as the profile's format.
  std::unique_ptr<DateConvertDialog> open(DateFormat current) {
    auto dialog = std::make_unique<DateConvertDialog>(nullptr, database, current, today, dialogs, help);
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    return dialog;
  }

  QListWidget& list(QWidget& dialog, int id) { return *qobject_cast<QListWidget*>(findControl(dialog, id)); }
  QLineEdit& edit(QWidget& dialog) { return *qobject_cast<QLineEdit*>(findControl(dialog, DateConvertDialog::kDateEdit)); }

  QStringList shownMessages() const {
    QStringList texts;
    for (const auto& m : dialogs.messages) texts << m.text;
    return texts;
  }

  Database database;
  Today today{1996, 3, 5};
  test::ScriptedDialogs dialogs;
  test::RecordingHelp help{dialogs};
};

TEST_F(DateConvertDialogTest, ListsOfferTheFormatsWithTheProfilesSelected) {
  auto dialog = open(2);
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Conversion of date-format"));
  const QStringList now = test::itemsOf(list(*dialog, DateConvertDialog::kNowList));
  ASSERT_EQ(now.size(), 8);
  EXPECT_EQ(now.front(), QStringLiteral("    Free format"));
  EXPECT_EQ(now.back(), QStringLiteral("    03221955"));
  EXPECT_EQ(list(*dialog, DateConvertDialog::kNowList).currentRow(), 2);
  const QStringList after = test::itemsOf(list(*dialog, DateConvertDialog::kAfterList));
  EXPECT_EQ(after, now.mid(1));
  EXPECT_EQ(list(*dialog, DateConvertDialog::kAfterList).currentRow(), 0);
  EXPECT_EQ(edit(*dialog).maxLength(), 19);
  test::saveScreenshot(*dialog, QStringLiteral("DateConvertDialog"));
}

// Run modally, as the menu command does: stops at "?", Accept keeps it; stops at the
// divorce date, Fixed-Ok stores the typed text; the end is message 11 and the dialog closes.
TEST_F(DateConvertDialogTest, StopsAtEachInvalidDateUntilEveryDateIsConverted) {
  Person& person = addPerson({"?", "22-03-1955", "Abt 03-1955"});
  Family& family = addFamily("01-06-1975", "divorced");
  Family& next = addFamily("1955", "");
  auto dialog = std::make_unique<DateConvertDialog>(nullptr, database, 2, today, dialogs, help);

  test::whenDialogOpens(QStringLiteral("DATECONVERT"), [&](QWidget& shown) {
    test::clickControl(shown, DateConvertDialog::kStart);
    EXPECT_FALSE(findControl(shown, DateConvertDialog::kStart)->isEnabled());
    EXPECT_EQ(edit(shown).text(), QStringLiteral("?"));
    EXPECT_TRUE(database.databaseChanged);
    test::saveScreenshot(shown, QStringLiteral("DateConvertDialogWaiting"));

    test::clickControl(shown, DateConvertDialog::kAccept);
    EXPECT_EQ(edit(shown).text(), QStringLiteral("divorced"));
    EXPECT_EQ(person.event(2)->date(), "22 Mar 1955");
    EXPECT_EQ(family.marriageDate(), "01 Jun 1975");
    EXPECT_TRUE(shownMessages().isEmpty());

    // A correction that is still no date stops at the same place again.
    test::typeInto(shown, DateConvertDialog::kDateEdit, QStringLiteral("1980."));
    test::clickControl(shown, DateConvertDialog::kFixedOk);
    EXPECT_EQ(family.divorceDate(), "1980.");
    EXPECT_TRUE(shown.isVisible());

    test::typeInto(shown, DateConvertDialog::kDateEdit, QStringLiteral("1980"));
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

TEST_F(DateConvertDialogTest, FreeFormatAsNowEndsAtOnceWithNothingChanged) {
  Person& person = addPerson({"22-03-1955", "?"});
  auto dialog = open(0);
  list(*dialog, DateConvertDialog::kAfterList).setCurrentRow(4);  // 03-22-1955
  test::clickControl(*dialog, DateConvertDialog::kStart);
  EXPECT_EQ(shownMessages(), QStringList{QStringLiteral("All dates are now converted")});
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(person.event(1)->date(), "22-03-1955");
  EXPECT_EQ(person.event(2)->date(), "?");
}

TEST_F(DateConvertDialogTest, WithoutPersonsTheDialogClosesWithoutAMessage) {
  Family& family = addFamily("22-03-1955", "");
  auto dialog = open(2);
  test::clickControl(*dialog, DateConvertDialog::kStart);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(shownMessages().isEmpty());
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
