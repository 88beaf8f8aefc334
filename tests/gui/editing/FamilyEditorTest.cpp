/*
 * Operates the family editor as a user does, with mouse drags, clicks and keys, and checks the
 * window and the links in the database afterwards. A test adds persons and families to world,
 * opens the editor on a person or on nobody, and drops persons on the boxes and lists. The links
 * are compared once the mouse is released. Questions and messages go to prompts, whose scripted
 * answers have to be set before the drop that asks for them. Menus and dialogs that block are
 * handled by an action registered before they open.
 */
#include "gui/editing/FamilyEditor.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include "../../core/database/ScriptedPrompts.h"
#include "EditingTestSupport.h"
#include "GuiTestSupport.h"
#include "core/database/DatabaseFile.h"
#include "core/editing/FamilyLinks.h"
#include "gui/editing/PersonBox.h"
#include "gui/editing/PersonListBox.h"
#include "gui/editing/RelativeList.h"
#include "gui/look/ControlHost.h"
#include "gui/look/Radio3D.h"
#include "gui/look/Static3D.h"
#include "gui/shell/FieldContext.h"
#include "shell/ShellTestSupport.h"

namespace kinvela {
namespace {

using V = std::vector<std::int16_t>;

// Person numbers in the family's own order, which the tests on moving and on marriages compare;
// child() counts from 1.
std::vector<std::int16_t> childrenOf(const Family& family) {
  V numbers;
  for (int i = 1; i <= family.childCount(); ++i) numbers.push_back(family.child(i));
  return numbers;
}

class FamilyEditorTest : public testing::Test {
 protected:
  // The body runs before the members are destroyed, so the window goes while the database, prompts
  // and fields it was given still exist. If it has already been deleted, the QPointer is null and
  // nothing happens.
  ~FamilyEditorTest() override { delete editor.data(); }

  Person& add(const char* name, bool male, const char* birth = "") {
    return world.add({name, male, birth, "", ""});
  }
  Family& family(Person* husband, Person* wife, std::initializer_list<Person*> children = {}) {
    Family& added = *world.database.families.addFamily();
    // A null husband or wife leaves that place empty, as for a mother alone.
    if (husband) added.setHusband(*husband);
    if (wife) added.setWife(*wife);
    for (Person* child : children) added.addChild(*child, world.database.persons, 1, world.today);
    return added;
  }

  void open(std::int16_t person = 0) {
    // The window has no parent and the fixture keeps only this pointer to it, so a test that opens
    // a second one deletes the first before.
    editor =
        new FamilyEditor(nullptr, world.database, prompts, fields, world.lastPickedRow, person);
    QApplication::setActiveWindow(editor);
  }

  template <class T>
  T& at(int id) {
    return *qobject_cast<T*>(findControl(*editor, id));
  }
  PersonListBox& allPersons() { return at<PersonListBox>(FamilyEditor::kAllPersons); }

  // Where the row of person lies in the list of all persons, in its viewport.
  QPoint rowOf(const Person& person) {
    PersonListBox& list = allPersons();
    for (int row = 0; row < list.model()->rowCount(); ++row) {
      // Each row is selected in turn until the selected person is the wanted one, whatever the
      // sort order. The row stays selected afterwards, and the keyboard test calls this just for
      // that.
      list.showRow(row);
      if (list.selectedPerson() == &person)
        return list.visualRect(list.model()->index(row, 0)).center();
    }
    ADD_FAILURE() << "no row for " << person.name();
    return {};
  }
  QPoint rowOf(RelativeList& list, int row) {
    return list.visualRect(list.model()->index(row, 0)).center();
  }

  // A drag with the mouse from a point of one control to the centre of the control id.
  void dragTo(QWidget& from, QPoint point, int id) {
    QWidget& target = *findControl(*editor, id);
    QTest::mousePress(&from, Qt::LeftButton, {}, point);
    // The press alone has to start the drag. A failed assertion here leaves only this helper, so
    // the calling test goes on with its own checks.
    ASSERT_TRUE(editor->isDragging());
    QTest::mouseMove(&target, target.rect().center());
    QTest::mouseRelease(&target, Qt::LeftButton, {}, target.rect().center());
    EXPECT_FALSE(editor->isDragging());
  }
  void dragPerson(const Person& person, int id) {
    dragTo(*allPersons().viewport(), rowOf(person), id);
  }
  // A drag that starts on the box id itself (presses there reach the window).
  void dragBox(int box, int id) {
    QWidget& from = *findControl(*editor, box);
    // dragTo presses on the editor itself, so the centre of the box is translated to window
    // coordinates first.
    dragTo(*editor, from.mapTo(editor.data(), from.rect().center()), id);
  }

  test::PickListWorld world;
  FieldMacros macros;
  test::ScriptedDialogs dialogs;
  test::RecordingHelp help{dialogs};
  // Built from the members above, which therefore have to stay declared before it.
  FieldContext fields{macros, world.database.databaseChanged, world.profile, world.today, dialogs,
                      help};
  test::ScriptedPrompts prompts;
  QPointer<FamilyEditor> editor;
};

TEST_F(FamilyEditorTest, OpensWithoutAPersonShowingFarMorAndQuestionMarks) {
  add("Hans Jensen", true);
  open();

  EXPECT_EQ(editor->windowTitle(), QStringLiteral("Setup of family-relations"));
  EXPECT_EQ(at<Static3D>(FamilyEditor::kFatherLabel).text(), QStringLiteral("Far"));
  EXPECT_EQ(at<Static3D>(FamilyEditor::kMotherLabel).text(), QStringLiteral("Mor"));
  for (int box : {FamilyEditor::kPerson, FamilyEditor::kFather, FamilyEditor::kMother}) {
    EXPECT_EQ(at<PersonBox>(box).text(), QStringLiteral("????"));
    EXPECT_FALSE(at<PersonBox>(box).isEnabled());
  }
  EXPECT_FALSE(findControl(*editor, FamilyEditor::kMarriageData)->isEnabled());
  EXPECT_EQ(allPersons().model()->rowCount(), 1);
  // A right click on the father box does nothing while nobody is shown.
  QWidget& father = *findControl(*editor, FamilyEditor::kFather);
  // Sent to the window, at the place of the box. The label would read "Adoptive father" if the
  // click had switched the parents.
  QTest::mouseClick(editor, Qt::RightButton, {},
                    father.mapTo(editor.data(), father.rect().center()));
  EXPECT_EQ(at<Static3D>(FamilyEditor::kFatherLabel).text(), QStringLiteral("Far"));
}

TEST_F(FamilyEditorTest, AChildDroppedOnAnUnmarriedWomanMakesHerFamily) {
  Person& mother = add("Karen Hansen", false);
  Person& child = add("Peter Hansen", true);
  open();

  // Dropped on the person box, she becomes the person shown, and the labels change from "Far" to
  // "Father".
  dragPerson(mother, FamilyEditor::kPerson);
  EXPECT_EQ(at<PersonBox>(FamilyEditor::kPerson).text(), QStringLiteral("Karen Hansen"));
  EXPECT_EQ(at<Static3D>(FamilyEditor::kFatherLabel).text(), QStringLiteral("Father"));
  dragPerson(child, FamilyEditor::kChildren);

  ASSERT_EQ(world.database.families.count(), 1);
  const Family& made = *world.database.families.familyByNumber(1);
  // The drop found no family to put the child in, so one was made with the woman as wife and 0,
  // nobody, as husband.
  EXPECT_EQ(made.husband(), 0);
  EXPECT_EQ(made.wife(), mother.number());
  EXPECT_EQ(childrenOf(made), V{child.number()});
  EXPECT_EQ(at<RelativeList>(FamilyEditor::kChildren).count(), 1);
  EXPECT_TRUE(world.database.databaseChanged);
  EXPECT_TRUE(at<QLineEdit>(FamilyEditor::kSearch).hasFocus());
}

TEST_F(FamilyEditorTest, TheNameFollowsTheMouseAndTheCursorShowsWhereItMayDrop) {
  Person& me = add("Hans Jensen", true);
  Person& other = add("Karen Hansen", false);
  open(me.number());
  QWidget& children = *findControl(*editor, FamilyEditor::kChildren);
  QWidget& exit = *findControl(*editor, FamilyEditor::kExit);

  // Done step by step instead of with dragTo, to look at the cursor and the name between press and
  // release.
  QTest::mousePress(allPersons().viewport(), Qt::LeftButton, {}, rowOf(other));
  ASSERT_TRUE(editor->isDragging());
  QTest::mouseMove(&children, children.rect().center());
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
  // findChild returns the first QLabel it meets, taken here to be the name carried with the mouse;
  // another plain QLabel in the window could be found in its place.
  auto* image = editor->findChild<QLabel*>();
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(image->isVisible());
  EXPECT_EQ(image->text(), QStringLiteral("Karen Hansen"));
  test::saveScreenshot(*editor, QStringLiteral("FamilyEditorDragging"));
  QTest::mouseMove(&exit, exit.rect().center());
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
  QTest::mouseRelease(&exit, Qt::LeftButton, {}, exit.rect().center());

  EXPECT_FALSE(editor->isDragging());
  // Override cursors are stacked for the whole application, so one left behind would show in later
  // windows too.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(image->isVisible());
  EXPECT_EQ(world.database.families.count(), 0);
}

TEST_F(FamilyEditorTest, AManWithTwoMarriagesOnTheFatherBoxAndNoneOfTheListed) {
  Person& father = add("Hans Jensen", true);
  family(&father, &add("Karen Hansen", false));
  family(&father, &add("Ida Olsen", false));
  Person& me = add("Peter Jensen", true);
  open(me.number());

  // The real dialog answers here; Escape is "None of the listed".
  prompts.spouseAnswers = {0};
  dragPerson(father, FamilyEditor::kFather);

  ASSERT_EQ(world.database.families.count(), 3);
  // The answer 0 declined both of his marriages, families 1 and 2, so the drop made family 3 with
  // him as husband and the person shown as child.
  EXPECT_EQ(me.parentFamily(), 3);
  EXPECT_EQ(world.database.families.familyByNumber(3)->husband(), father.number());
  EXPECT_EQ(at<PersonBox>(FamilyEditor::kFather).text(), QStringLiteral("Hans Jensen"));
  EXPECT_EQ(prompts.spouseQuestions, std::vector<int>{father.number()});
}

TEST_F(FamilyEditorTest, TheFatherBoxDroppedOnTheListRemovesThatLink) {
  Person& father = add("Hans Jensen", true);
  Person& mother = add("Karen Hansen", false);
  Person& me = add("Peter Jensen", true);
  Person& sister = add("Ida Jensen", false);
  family(&father, &mother, {&me, &sister});
  open(me.number());

  dragBox(FamilyEditor::kFather, FamilyEditor::kAllPersons);

  EXPECT_EQ(me.parentFamily(), 0);
  // The child's link to family 1 is gone, but the mother is still its wife. Both parent boxes turn
  // to question marks because the person shown no longer has a parent family.
  EXPECT_EQ(world.database.families.familyByNumber(1)->wife(), mother.number());
  EXPECT_EQ(at<PersonBox>(FamilyEditor::kFather).text(), QStringLiteral("????"));
  EXPECT_EQ(at<PersonBox>(FamilyEditor::kMother).text(), QStringLiteral("????"));
}

TEST_F(FamilyEditorTest, ASpouseDraggedToTheChildrenListIsIgnored) {
  Person& me = add("Hans Jensen", true);
  Person& wife = add("Karen Hansen", false);
  family(&me, &wife);
  open(me.number());
  // Cleared after the setup, so that the check below sees only what the drop does.
  world.database.databaseChanged = false;
  RelativeList& spouses = at<RelativeList>(FamilyEditor::kSpouses);
  spouses.setCurrentRow(0);

  dragTo(*spouses.viewport(), rowOf(spouses, 0), FamilyEditor::kChildren);

  EXPECT_EQ(wife.parentFamily(), 0);
  EXPECT_EQ(childrenOf(*world.database.families.familyByNumber(1)), V{});
  EXPECT_FALSE(world.database.databaseChanged);
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(FamilyEditorTest, ARightClickOnAParentBoxSwitchesToTheAdoptiveParentsAndBack) {
  Person& me = add("Peter Jensen", true);
  Person& adoptive = add("Ole Olsen", true);
  // Field 70 takes the number of the adoptive father, as the father box shows after the switch.
  me.setField(70, adoptive.number());
  open(me.number());
  QWidget& mother = *findControl(*editor, FamilyEditor::kMother);
  const QPoint onMother = mother.mapTo(editor.data(), mother.rect().center());

  // The star tells that there are adoptive parents to switch to; without them the label is plain
  // "Father".
  EXPECT_EQ(at<Static3D>(FamilyEditor::kFatherLabel).text(), QStringLiteral("Father *"));
  QTest::mouseClick(editor, Qt::RightButton, {}, onMother);
  EXPECT_EQ(at<Static3D>(FamilyEditor::kFatherLabel).text(), QStringLiteral("Adoptive father"));
  EXPECT_EQ(at<Static3D>(FamilyEditor::kMotherLabel).text(), QStringLiteral("Adoptive mother"));
  EXPECT_EQ(at<PersonBox>(FamilyEditor::kFather).text(), QStringLiteral("Ole Olsen"));
  QTest::mouseClick(editor, Qt::RightButton, {}, onMother);
  EXPECT_EQ(at<Static3D>(FamilyEditor::kMotherLabel).text(), QStringLiteral("Mother"));
}

TEST_F(FamilyEditorTest, TheKeyboardShowsAPersonAndMakesHimAChildFromTheMenu) {
  Person& father = add("Hans Jensen", true);
  Person& child = add("Peter Jensen", true);
  open();
  PersonListBox& list = allPersons();
  // Called for its side effect, the selected row; Return then acts on that row.
  rowOf(father);
  list.setFocus();
  QTest::keyClick(&list, Qt::Key_Return);
  ASSERT_EQ(editor->state().editorPerson, father.number());

  rowOf(child);
  test::whenPopupOpens([](QMenu& menu) {
    QStringList items;
    for (const QAction* action : menu.actions()) {
      if (!action->isSeparator()) items << action->text();
    }
    EXPECT_EQ(items, (QStringList{"Make &child", "Make &spouse", "Make &father", "Make &mother",
                                  "&Remove link", "&Adoptive parents", "S&ort order..."}));
    // C is the access key of "Make &child"; with the father shown, it makes the selected person
    // his child.
    QTest::keyClick(&menu, Qt::Key_C);
  });
  QTest::keyClick(&list, Qt::Key_F10, Qt::ShiftModifier);

  EXPECT_EQ(child.parentFamily(), 1);
  RelativeList& children = at<RelativeList>(FamilyEditor::kChildren);
  ASSERT_EQ(children.count(), 1);

  // Enter on the child's row shows the child.
  children.setFocus();
  children.setCurrentRow(0);
  QTest::keyClick(&children, Qt::Key_Return);
  EXPECT_EQ(editor->state().editorPerson, child.number());
  EXPECT_EQ(at<PersonBox>(FamilyEditor::kFather).text(), QStringLiteral("Hans Jensen"));
}

TEST_F(FamilyEditorTest, TheRightButtonMovesAChildUpAndAsksForARowFirst) {
  Person& me = add("Karen Hansen", false);
  Person& anna = add("Anna Hansen", false, "1 Jan 1901");
  Person& bo = add("Bo Hansen", true, "1 Jan 1903");
  const Family& mine = family(nullptr, &me, {&anna, &bo});
  open(me.number());
  RelativeList& children = at<RelativeList>(FamilyEditor::kChildren);

  // Below the rows nothing is selected.
  test::whenPopupOpens([](QMenu& menu) { test::chooseMenuItem(menu, RelativeList::kMoveUp); });
  // Five pixels above the lower edge, below the two rows, so the click hits no row.
  QTest::mouseClick(children.viewport(), Qt::RightButton, {},
                    QPoint(10, children.viewport()->height() - 5));
  EXPECT_EQ(prompts.messages, (std::vector<std::pair<int, bool>>{{8, true}}));
  EXPECT_EQ(childrenOf(mine), (V{anna.number(), bo.number()}));

  test::whenPopupOpens([](QMenu& menu) { test::chooseMenuItem(menu, RelativeList::kMoveUp); });
  // Row 1 is Bo, who moves above Anna although he was born later: the order is the one stored in
  // the family, not that of the birth dates.
  QTest::mouseClick(children.viewport(), Qt::RightButton, {}, rowOf(children, 1));
  EXPECT_EQ(childrenOf(mine), (V{bo.number(), anna.number()}));
  EXPECT_EQ(children.item(0)->text(), QStringLiteral("Bo Hansen"));

  test::clickControl(*editor, FamilyEditor::kHelp);
  EXPECT_EQ(help.topics, std::vector<int>{FamilyEditor::kHelpContext});
}

TEST_F(FamilyEditorTest, ComingToTheFrontItReadsThePersonsAgain) {
  Person& me = add("Hans Jensen", true);
  open(me.number());
  // A second window has to take the activation first; otherwise activating the editor below would
  // change nothing.
  QWidget other;
  other.show();
  QApplication::setActiveWindow(&other);
  me.setTextSlot(Person::kNameSlot, "Hans Peter Jensen");
  add("Karen Hansen", false);

  QApplication::setActiveWindow(editor);

  // The list may be read again only after events have been handled, so the check waits for the
  // second row rather than testing at once.
  EXPECT_TRUE(QTest::qWaitFor([&] { return allPersons().model()->rowCount() == 2; }));
  EXPECT_EQ(at<PersonBox>(FamilyEditor::kPerson).text(), QStringLiteral("Hans Peter Jensen"));
}

TEST_F(FamilyEditorTest, MarriageDataOpensTheOnlyOrTheChosenSpousesMarriage) {
  Person& me = add("Hans Jensen", true);
  Person& first = add("Karen Hansen", false);
  family(&me, &first);
  open(me.number());
  ASSERT_TRUE(findControl(*editor, FamilyEditor::kMarriageData)->isEnabled());

  QString husband;
  test::whenDialogOpens(QStringLiteral("MARRIAGE_DATA"), [&](QWidget& dialog) {
    husband = qobject_cast<QLineEdit*>(findControl(dialog, 101))->text();
    test::clickControl(dialog, 201);
  });
  test::clickControl(*editor, FamilyEditor::kMarriageData);
  EXPECT_EQ(husband, QStringLiteral("Hans Jensen"));
  EXPECT_TRUE(world.database.databaseChanged);

  Person& second = add("Ida Olsen", false);
  family(&me, &second).setMarried(false);
  // open() replaces the pointer, so the first window is deleted here; the new one starts with both
  // marriages in the database.
  delete editor.data();
  open(me.number());
  test::clickControl(*editor, FamilyEditor::kMarriageData);
  // With two spouses and no row selected it is open which marriage is meant, so message 9 comes
  // instead of the dialog. With the single spouse above no selection was needed.
  EXPECT_EQ(prompts.messages, (std::vector<std::pair<int, bool>>{{9, true}}));

  at<RelativeList>(FamilyEditor::kSpouses).setCurrentRow(1);
  bool notMarried = false;
  test::whenDialogOpens(QStringLiteral("MARRIAGE_DATA"), [&](QWidget& dialog) {
    // Only the second marriage was set to not married, so this button tells that the selected row
    // decided which one opened.
    notMarried = qobject_cast<Radio3D*>(findControl(dialog, 112))->isChecked();
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  test::clickControl(*editor, FamilyEditor::kMarriageData);
  EXPECT_TRUE(notMarried);
}

TEST_F(FamilyEditorTest, ClosingWithAPersonShownReportsThatPerson) {
  Person& me = add("Peter Jensen", true);
  open(me.number());
  std::vector<int> shown;
  // Connected before Exit, because the signal comes while the window closes.
  QObject::connect(editor, &FamilyEditor::showPerson, [&](int number) { shown.push_back(number); });

  test::clickControl(*editor, FamilyEditor::kExit);

  EXPECT_EQ(shown, std::vector<int>{me.number()});
  // The window may be deleted on closing or only hidden; null is tested first so that a deleted
  // one is not touched.
  EXPECT_TRUE(editor.isNull() || !editor->isVisible());
}

// Grandparents, parents, four children and a second marriage, built with the mouse.
TEST_F(FamilyEditorTest, ThreeGenerationsBuiltWithTheMouseLookRight) {
  Person& grandfather = add("Jens Jensen", true, "1 Jan 1850");
  Person& grandmother = add("Else Jensen", false, "1 Jan 1852");
  Person& father = add("Hans Jensen", true, "1 Jan 1880");
  Person& mother = add("Karen Hansen", false, "1 Jan 1882");
  Person& second = add("Ida Olsen", false, "1 Jan 1885");
  Person* children[] = {
      &add("Anna Jensen", false, "1 Jan 1905"), &add("Bo Jensen", true, "1 Jan 1907"),
      &add("Carl Jensen", true, "1 Jan 1909"), &add("Dora Jensen", false, "1 Jan 1920")};
  open();

  // The father has to be shown first: the drops that follow link to the person shown.
  dragPerson(father, FamilyEditor::kPerson);
  dragPerson(grandfather, FamilyEditor::kFather);
  dragPerson(grandmother, FamilyEditor::kMother);
  dragPerson(mother, FamilyEditor::kSpouses);
  dragPerson(second, FamilyEditor::kSpouses);
  // Each child is offered the marriages in turn until one is accepted. Anna, Bo and Carl take the
  // first with one yes each; Dora refuses it and takes the second, so four children use five
  // answers.
  prompts.marriageAnswers = {Prompts::MarriageAnswer::yes, Prompts::MarriageAnswer::yes,
                             Prompts::MarriageAnswer::yes, Prompts::MarriageAnswer::no,
                             Prompts::MarriageAnswer::yes};
  for (Person* child : children) dragPerson(*child, FamilyEditor::kChildren);

  EXPECT_EQ(father.marriageCount(), 2);
  EXPECT_EQ(childrenOf(*world.database.families.familyByNumber(father.marriage(1))),
            (V{children[0]->number(), children[1]->number(), children[2]->number()}));
  EXPECT_EQ(childrenOf(*world.database.families.familyByNumber(father.marriage(2))),
            V{children[3]->number()});
  EXPECT_EQ(at<RelativeList>(FamilyEditor::kSpouses).count(), 2);
  EXPECT_EQ(at<RelativeList>(FamilyEditor::kChildren).count(), 4);
  // Dora and Ida belong to the second marriage and share its colour.
  EXPECT_EQ(at<RelativeList>(FamilyEditor::kChildren).rows().back().marriage,
            at<RelativeList>(FamilyEditor::kSpouses).rows().back().marriage);
  at<RelativeList>(FamilyEditor::kSpouses).setCurrentRow(1);
  test::saveScreenshot(*editor, QStringLiteral("FamilyEditor"));

  // Saved beside the screenshots, for kinvtool to read; what is read back is what was built.
  const std::string file = QDir(QStringLiteral(KINVELA_SCREENSHOT_DIR))
                               .filePath(QStringLiteral("ThreeGenerations.GEN"))
                               .toStdString();
  // Both calls return an optional that holds a value on failure, so an empty one means success.
  ASSERT_FALSE(writeDatabase(world.database, file, {}).has_value());
  Database read;
  ASSERT_FALSE(readDatabase(read, file).has_value());
  ASSERT_EQ(read.families.count(), world.database.families.count());
  for (int f = 1; f <= read.families.count(); ++f) {
    const Family& built = *world.database.families.familyByNumber(f);
    const Family& stored = *read.families.familyByNumber(f);
    EXPECT_EQ(stored.husband(), built.husband()) << "family " << f;
    EXPECT_EQ(stored.wife(), built.wife()) << "family " << f;
    EXPECT_EQ(childrenOf(stored), childrenOf(built)) << "family " << f;
  }
}

}  // namespace
}  // namespace kinvela
