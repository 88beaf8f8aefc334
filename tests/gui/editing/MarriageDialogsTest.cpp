/*
 * Scripts the marriage dialogs as a user would work them and checks the texts shown, the result of
 * exec() and what is left in the database. Each test hands whenDialogOpens a callback before it
 * calls exec(), because exec() does not return until the dialog closes, and the callback is what
 * closes it. The fixture supplies one couple in one family, and the checks after exec() read that
 * same family and its database again, so a test with two passes sees in the second what the first
 * has stored.
 */
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "EditingTestSupport.h"
#include "GuiTestSupport.h"
#include "core/database/Family.h"
#include "gui/editing/MarriageDialog.h"
#include "gui/editing/MarriageQuestion.h"
#include "gui/editing/SpouseChoice.h"
#include "gui/look/ControlHost.h"
#include "gui/look/Radio3D.h"
#include "gui/look/Static3D.h"
#include "gui/shell/FieldContext.h"
#include "shell/ShellTestSupport.h"

namespace kinvela {
namespace {

// A married couple with two children given out of alphabetical order.
class MarriageDialogsTest : public testing::Test {
 protected:
  MarriageDialogsTest() {
    Person& husband = world.add({"Hans Jensen", true, "", "", ""});
    Person& wife = world.add({"Karen Hansen", false, "", "", ""});
    family.setHusband(husband);
    family.setWife(wife);
    // Peter goes in before Anna, which lets the tests tell the two orders apart: MarriageDialog
    // keeps the stored order, while MarriageQuestion sorts the names.
    family.addChild(world.add({"Peter Jensen", true, "1 Jan 1901", "", ""}), world.database.persons,
                    1, world.today);
    family.addChild(world.add({"Anna Jensen", false, "1 Jan 1903", "", ""}), world.database.persons,
                    1, world.today);
    family.setMarriageDate("12 May 1900");
    family.setMarriagePlace("Ribe");
    // The padded "03 Feb 1910" expected after typing "3 Feb 1910" depends on this format.
    world.profile.dateFormat = 1;
  }

  // The id must belong to a QListWidget in the dialog: the result of the cast is used unchecked,
  // and textOf asks the same of a QLineEdit.
  static QStringList rowsOf(QWidget& dialog, int id) {
    return test::itemsOf(*qobject_cast<QListWidget*>(findControl(dialog, id)));
  }
  static QString textOf(QWidget& dialog, int id) {
    return qobject_cast<QLineEdit*>(findControl(dialog, id))->text();
  }

  // Members are initialised in the order they are declared: family is taken from world, help from
  // dialogs, and fields from nearly everything above it, so this order has to stay.
  test::PickListWorld world;
  Family& family = *world.database.families.addFamily();
  FieldMacros macros;
  test::ScriptedDialogs dialogs;
  test::RecordingHelp help{dialogs};
  FieldContext fields{macros, world.database.databaseChanged, world.profile, world.today, dialogs,
                      help};
};

TEST_F(MarriageDialogsTest, TheQuestionShowsTheFamilyWithItsChildrenInAlphabeticalOrder) {
  MarriageQuestion question(world.database, family);
  test::whenDialogOpens(QStringLiteral("USE_MARRIAGE"), [](QWidget& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Marriage"));
    EXPECT_EQ(textOf(dialog, MarriageQuestion::kHusband), QStringLiteral("Hans Jensen"));
    EXPECT_EQ(textOf(dialog, MarriageQuestion::kWife), QStringLiteral("Karen Hansen"));
    EXPECT_EQ(rowsOf(dialog, MarriageQuestion::kChildren),
              (QStringList{"Anna Jensen", "Peter Jensen"}));
    EXPECT_EQ(textOf(dialog, MarriageQuestion::kDate), QStringLiteral("12 May 1900"));
    EXPECT_EQ(textOf(dialog, MarriageQuestion::kPlace), QStringLiteral("Ribe"));
    test::saveScreenshot(dialog, QStringLiteral("MarriageQuestion"));
    test::clickControl(dialog, MarriageQuestion::kYesButton);
  });
  EXPECT_EQ(question.exec(), MarriageQuestion::kYes);
}

TEST_F(MarriageDialogsTest, TheQuestionAnswersNoToItsButtonAndToEscape) {
  // Both ways out must give the same answer; the message after the check tells which pass failed.
  for (const bool escape : {false, true}) {
    MarriageQuestion question(world.database, family);
    test::whenDialogOpens(QStringLiteral("USE_MARRIAGE"), [escape](QWidget& dialog) {
      if (escape)
        QTest::keyClick(&dialog, Qt::Key_Escape);
      else
        test::clickControl(dialog, MarriageQuestion::kNoButton);
    });
    EXPECT_EQ(question.exec(), MarriageQuestion::kNo) << (escape ? "Escape" : "No");
  }
}

TEST_F(MarriageDialogsTest, TheSpouseChoiceListsNoneTheWivesAndUnknown) {
  Person& husband = *world.database.persons.personByNumber(family.husband());
  // Hans gets a second family with a child but no wife. It accounts for the "Unknown" row, which
  // follows Karen from his first family.
  Family& second = *world.database.families.addFamily();
  second.setHusband(husband);
  second.addChild(world.add({"Ole Jensen", true, "", "", ""}), world.database.persons, 1,
                  world.today);

  SpouseChoice choice(world.database, husband);
  test::whenDialogOpens(QStringLiteral("SELECT_SPOUSE"), [](QWidget& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select spouse"));
    EXPECT_EQ(qobject_cast<Static3D*>(findControl(dialog, SpouseChoice::kName))->text(),
              QStringLiteral("Hans Jensen"));
    EXPECT_EQ(rowsOf(dialog, SpouseChoice::kList),
              (QStringList{"None of the listed", "Karen Hansen", "Unknown"}));
    auto* list = qobject_cast<QListWidget*>(findControl(dialog, SpouseChoice::kList));
    EXPECT_EQ(list->currentRow(), 0);
    test::saveScreenshot(dialog, QStringLiteral("SpouseChoice"));
    // The list starts on row 0, so two presses reach row 2, "Unknown", and exec() returns that row
    // number.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    test::clickControl(dialog, SpouseChoice::kOk);
  });
  EXPECT_EQ(choice.exec(), 2);

  SpouseChoice escaped(world.database, husband);
  test::whenDialogOpens(QStringLiteral("SELECT_SPOUSE"), [](QWidget& dialog) {
    auto* list = qobject_cast<QListWidget*>(findControl(dialog, SpouseChoice::kList));
    // Row 1 is chosen before Escape so that the 0 returned shows the choice being dropped; 0 is
    // also the answer for "None of the listed".
    list->setCurrentRow(1);
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  EXPECT_EQ(escaped.exec(), 0);
}

// Nothing is typed here, and the Escape pass of the next test shows that the fixture leaves the
// flag false, so it is OK itself that sets it.
TEST_F(MarriageDialogsTest, OkWithoutChangesStillMarksTheDatabaseChanged) {
  MarriageDialog dialog(nullptr, world.database, family, fields);
  test::whenDialogOpens(QStringLiteral("MARRIAGE_DATA"), [](QWidget& shown) {
    EXPECT_EQ(textOf(shown, MarriageDialog::kHusband), QStringLiteral("Hans Jensen"));
    EXPECT_EQ(rowsOf(shown, MarriageDialog::kChildren),
              (QStringList{"Peter Jensen", "Anna Jensen"}));
    EXPECT_TRUE(qobject_cast<Radio3D*>(findControl(shown, MarriageDialog::kMarried))->isChecked());
    test::saveScreenshot(shown, QStringLiteral("MarriageDialog"));
    test::clickControl(shown, MarriageDialog::kOk);
  });
  dialog.exec();

  EXPECT_TRUE(world.database.databaseChanged);
  EXPECT_EQ(family.marriageDate(), "12 May 1900");
  EXPECT_EQ(family.marriagePlace(), "Ribe");
  EXPECT_TRUE(family.married());
}

TEST_F(MarriageDialogsTest, OkStoresWhatWasTypedAndEscapeNothing) {
  // Escape has to come first, as both passes share one family: once OK has stored "Varde", the
  // "Ribe" expected after Escape could no longer be found.
  for (const bool escape : {true, false}) {
    MarriageDialog dialog(nullptr, world.database, family, fields);
    test::whenDialogOpens(QStringLiteral("MARRIAGE_DATA"), [escape](QWidget& shown) {
      test::typeInto(shown, MarriageDialog::kPlace, QStringLiteral("Varde"));
      test::typeInto(shown, MarriageDialog::kDivorceDate, QStringLiteral("3 Feb 1910"));
      qobject_cast<Radio3D*>(findControl(shown, MarriageDialog::kNotMarried))->click();
      if (escape)
        QTest::keyClick(&shown, Qt::Key_Escape);
      else
        test::clickControl(shown, MarriageDialog::kOk);
    });
    dialog.exec();
    SCOPED_TRACE(escape ? "Escape" : "OK");
    EXPECT_EQ(family.marriagePlace(), escape ? "Ribe" : "Varde");
    // The date check wrote the typed date in the format's own way.
    EXPECT_EQ(family.divorceDate(), escape ? "" : "03 Feb 1910");
    // The family starts out married. Escape keeps that, so married() is true when escape is true;
    // OK stores the click on "not married" and gives false. The changed flag goes the opposite
    // way.
    EXPECT_EQ(family.married(), escape);
    EXPECT_EQ(world.database.databaseChanged, !escape);
  }
}

}  // namespace
}  // namespace kinvela
