/*
 * Checks a read-only dialog that summarises one person: dates, places, names, user-defined fields
 * and parents. The fixture fills a small world with a person and two possible parents, and the
 * parameterised test links them through a family before building the dialog, then reads the
 * controls back by numeric id. A separate test runs the dialog modally and closes it from the
 * keyboard. Persons are numbered from 1 in the order they are added, and the expected texts rely
 * on that.
 */
#include "gui/editing/PersonOverviewDialog.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QTest>

#include "GuiTestSupport.h"
#include "core/database/Person.h"
#include "editing/EditingTestSupport.h"
#include "gui/look/ControlHost.h"
#include "gui/look/Static3D.h"

namespace kinvela {
namespace {

// A missing control, or one that is no QLineEdit, is recorded as a failure and gives an empty
// text, so the remaining fields are still checked.
QString editText(QWidget& dialog, int id) {
  auto* edit = qobject_cast<QLineEdit*>(findControl(dialog, id));
  EXPECT_NE(edit, nullptr) << "no edit " << id;
  if (!edit) return {};
  EXPECT_TRUE(edit->isReadOnly()) << id;
  return edit->text();
}

// Which parents the person's parent family has (none: no parent family at all).
struct ParentsCase {
  // Also becomes the last part of the test's name, so it must be unique and hold only letters,
  // digits or underscores.
  const char* name;
  bool family;
  bool father;
  bool mother;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const ParentsCase& c, std::ostream* out) { *out << c.name; }

class PersonOverviewDialogTest : public testing::TestWithParam<ParentsCase> {
 protected:
  PersonOverviewDialogTest() {
    Person& person = world.add({"Hans Jensen", true, "12 Mar 1850", "3 Jan 1911", "R7"});
    person.event(Person::kChristening)->setDate("1 Apr 1850");
    person.event(Person::kChristening)->setPlace("Lund kirke");
    world.profile.userFieldLabels = {"Hair", "Eyes", "A very long label"};
    world.add({"Niels Jensen", true, "", "", ""});
    world.add({"Maren Olsen", false, "", "", ""});
  }
  test::PickListWorld world;
};

TEST_P(PersonOverviewDialogTest, ShowsThePersonsFieldsAndParents) {
  Person& hans = world.person(1);
  hans.setTextSlot(Person::kBirthNameSlot, "Hans Nielsen");
  hans.setTextSlot(Person::kOccupationSlot, "Farmer");
  hans.setTextSlot(Person::kUserFieldSlot, "brown");
  // The user field between these two stays unset, so a value shifted into its neighbour's place
  // would show up in edit 125.
  hans.setTextSlot(Person::kUserFieldSlot + 2, "180 cm");
  hans.event(Person::kBirth)->setPlace("Lund");
  // The place is stored with the single byte E5, which edit 108 must show as U+00E5.
  hans.event(Person::kBurial)->setPlace("Lund kirkeg\xE5rd");
  if (GetParam().family) {
    Family& family = *world.database.families.addFamily();
    if (GetParam().father) {
      ASSERT_TRUE(family.setHusband(world.person(2)));
    }
    if (GetParam().mother) {
      ASSERT_TRUE(family.setWife(world.person(3)));
    }
    // The link is made by family number, and without it the parent fields are expected to be
    // empty.
    hans.setParentFamily(family.number());
  }

  PersonOverviewDialog dialog(nullptr, hans, world.database, world.profile);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Hans Jensen (1)"));
  EXPECT_EQ(editText(dialog, 101), QStringLiteral("12 Mar 1850"));
  EXPECT_EQ(editText(dialog, 102), QStringLiteral("Lund"));
  EXPECT_EQ(editText(dialog, 103), QStringLiteral("1 Apr 1850"));
  EXPECT_EQ(editText(dialog, 104), QStringLiteral("Lund kirke"));
  EXPECT_EQ(editText(dialog, 105), QStringLiteral("3 Jan 1911"));
  EXPECT_EQ(editText(dialog, 106), QString());
  EXPECT_EQ(editText(dialog, 107), QString());
  EXPECT_EQ(editText(dialog, 108), QStringLiteral("Lund kirkeg\u00E5rd"));
  EXPECT_EQ(editText(dialog, 115), QStringLiteral("Hans Nielsen"));
  EXPECT_EQ(editText(dialog, 116), QStringLiteral("Farmer"));
  EXPECT_EQ(editText(dialog, 117), QStringLiteral("R7"));
  EXPECT_EQ(editText(dialog, 124), QStringLiteral("brown"));
  EXPECT_EQ(editText(dialog, 125), QString());
  EXPECT_EQ(editText(dialog, 126), QStringLiteral("180 cm"));
  const auto label = [&](int id) {
    return qobject_cast<Static3D*>(findControl(dialog, id))->text();
  };
  EXPECT_EQ(label(121), QStringLiteral("Hair"));
  // The label set in the fixture has 17 characters, of which the first 15 are shown.
  EXPECT_EQ(label(123), QStringLiteral("A very long lab"));
  EXPECT_EQ(editText(dialog, 130),
            GetParam().father ? QStringLiteral("Niels Jensen (2)") : QString());
  EXPECT_EQ(editText(dialog, 131),
            GetParam().mother ? QStringLiteral("Maren Olsen (3)") : QString());
  // One picture is enough, taken from the case with both parent fields filled.
  if (GetParam().father && GetParam().mother)
    test::saveScreenshot(dialog, QStringLiteral("PersonOverviewDialog"));
}

INSTANTIATE_TEST_SUITE_P(Parents, PersonOverviewDialogTest,
                         testing::Values(ParentsCase{"NoParentFamily", false, false, false},
                                         ParentsCase{"OnlyAMother", true, false, true},
                                         ParentsCase{"OnlyAFather", true, true, false},
                                         ParentsCase{"BothParents", true, true, true}),
                         [](const testing::TestParamInfo<ParentsCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(PersonOverviewDialog, ExitAndEscapeClose) {
  test::PickListWorld world;
  const Person& person = world.add({"Anna", false, "", "", ""});
  for (const bool escape : {false, true}) {
    PersonOverviewDialog dialog(nullptr, person, world.database, world.profile);
    // Registered before exec(), which blocks until the dialog closes, so the key press has to come
    // from this callback.
    test::whenDialogOpens(QStringLiteral("P_DATA_SHORT"), [&](QWidget& shown) {
      if (escape) {
        QTest::keyClick(&shown, Qt::Key_Escape);
      } else {
        QTest::keyClick(&shown, Qt::Key_Return);
      }
    });
    dialog.exec();
    EXPECT_FALSE(dialog.isVisible());
  }
}

}  // namespace
}  // namespace kinvela
