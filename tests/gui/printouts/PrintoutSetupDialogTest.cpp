/*
 * Opens the setup dialog over a database of three persons, presses its controls by numeric id and
 * compares button states, profile words and the printout window with fixed expectations. The
 * kLooks table holds what must be on, off or grey for each printout kind, and a parameterized test
 * walks through its rows. The fixture fills the profile before a dialog opens, because the
 * remembered box states must show from the start. OK puts the chosen persons into printouts_.job,
 * where set() and setNumbers() read them back. A printout window has to be closed before another
 * kind can be chosen.
 */
#include "gui/printouts/PrintoutSetupDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <ostream>
#include <vector>

#include "core/database/Family.h"
#include "core/editing/PersonEditing.h"
#include "gui/look/Check3D.h"
#include "gui/look/Radio3D.h"
#include "printouts/PrintoutTestSupport.h"

namespace kinvela {
namespace {

using D = PrintoutSetupDialog;
// The third value of getCheck(), beside 0 for off and 1 for on; a button that does not apply shows
// it.
constexpr int kGrey = 2;

// What a kind's rule must show, written out from the dialog's description.
struct KindLook {
  // Becomes the end of the test's name, so it must be unique and made of letters and digits, as
  // GoogleTest demands.
  const char* name;
  // Runs from 2 to 9; the kind's radio button has the id kind + 109, so kind 2 is button 111.
  int kind;
  std::vector<int> include;  // states of 121..124
  bool sortGrey;
  bool headlineGrey;
  std::vector<int> dataBoxes;  // the boxes that apply
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failures instead
// of the raw bytes of the struct.
void PrintTo(const KindLook& look, std::ostream* out) { *out << look.name; }

// Both ends are included: range(143, 147) gives five ids. A first beyond last gives an empty list.
std::vector<int> range(int first, int last) {
  std::vector<int> ids;
  for (int id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}
// Takes the list by value, so it extends its own copy and can be given a temporary from range().
std::vector<int> plus(std::vector<int> ids, std::initializer_list<int> more) {
  ids.insert(ids.end(), more);
  return ids;
}

// Kind 2 uses every data box from 131 to 148 except 147. Kind 7 is the one row with its third
// include radio, 123, switched on and the other three grey. Kind 8 greys include, sort and
// headline, yet box 145 still applies to it.
const KindLook kLooks[] = {
    {"PersonList", 2, {1, 0, 0, 0}, false, false,
     plus(range(131, 146), {148})},
    {"PersonSheets", 3, {1, 0, 0, 0}, false, false, range(143, 147)},
    {"Worksheet", 4, {1, 0, 0, 0}, false, false, {143, 145}},
    {"MissingData", 5, {1, 0, 0, 0}, false, false, {145}},
    {"PersonIndex", 6, {1, 0, 0, 0}, false, false, {}},
    {"DescendantChart", 7, {kGrey, kGrey, 1, kGrey}, true, false, plus(range(131, 142), {145, 148})},
    {"BlankWorksheets", 8, {kGrey, kGrey, kGrey, kGrey}, true, true, {145}},
    {"FamilyGroup", 9, {1, 0, 0, 0}, false, false, plus(range(131, 141), {145, 148})},
};

// Remembered states that tell a restored box from one merely switched on: the odd data
// boxes on, the header and the date on, the page number off.
bool rememberedOn(int id) { return id >= D::kHeaderBox ? id != D::kPageNumberBox : id % 2 == 1; }

// Holds one dialog at a time and reaches its controls by id. The three persons get the numbers 1
// to 3 in the order they are added, and the tests rely on these numbers.
class PrintoutSetupDialogTest : public test::PrintoutsFixture {
 protected:
  PrintoutSetupDialogTest() {
    world_.profile.userFieldLabels = {"Religion", "Height", "Eyes"};
    for (int id : plus(range(131, 148), {161, 162, 163})) {
      // The profile keeps the three headline boxes in words 0 to 2 and the data boxes from word 3
      // on: box 161 goes to word 0, 131 to word 3 and 148 to word 20.
      const int word = id >= D::kHeaderBox ? id - D::kHeaderBox : id - D::kFirstDataBox + 3;
      world_.profile.printoutChoices[static_cast<std::size_t>(word)] = rememberedOn(id) ? 1 : 0;
    }
    world_.add({"Hans Jensen", true, "1900", "", ""});
    world_.add({"Maren Olsen", false, "1902", "", ""});
    world_.add({"Peder Hansen", true, "1930", "", ""});
  }

  // A second call builds the new dialog before the assignment destroys the former one. Making it
  // the active window lets its controls take the keyboard focus, which the arrow key test needs.
  D& open() {
    dialog_ = std::make_unique<D>(nullptr, printouts_, world_.lastPickedRow);
    dialog_->show();
    QApplication::setActiveWindow(dialog_.get());
    return *dialog_;
  }

  int state(int id) const { return dialog_->control<ThreeStateButton>(id)->getCheck(); }
  void click(int id) { dialog_->control<ThreeStateButton>(id)->click(); }
  // Clicks the kind's radio button as a user would, so the dialog's own rules for include, sort
  // and boxes run.
  void chooseKind(int kind) { click(kind + 109); }
  // Returns a reference, so a job that holds no person list must yield a lasting empty vector;
  // hence the static one.
  const std::vector<PersonListItem>& set() const {
    static const std::vector<PersonListItem> none;
    const auto* items = printouts_.job.set.as<PersonListItem>();
    return items ? *items : none;
  }
  std::vector<int> setNumbers() const {
    std::vector<int> numbers;
    for (const PersonListItem& item : set()) numbers.push_back(item.person->number());
    return numbers;
  }

  // Being a member of the derived class, it is destroyed before the base's printouts_ and world_,
  // with which it was opened.
  std::unique_ptr<D> dialog_;
};

// The dialog starts with All persons, although choosing kind 6 by hand selects One person, as its
// row in kLooks says. All data boxes are grey because that row lists none.
TEST_F(PrintoutSetupDialogTest, OpensOnPersonIndexAllPersonsAndFirstName) {
  D& dialog = open();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Setup of printouts"));
  EXPECT_EQ(dialog.kind(), 6);
  EXPECT_EQ(state(115), 1);
  EXPECT_EQ(state(D::kAllPersons), 1);
  EXPECT_EQ(state(D::kOnePerson), 0);
  EXPECT_EQ(state(D::kFirstSortRadio), 1);
  for (int id : range(131, 148)) EXPECT_EQ(state(id), kGrey) << id;
  for (int id : range(161, 163)) EXPECT_EQ(state(id), rememberedOn(id) ? 1 : 0) << id;
  EXPECT_EQ(dialog.control<Check3D>(139)->text(), QStringLiteral("Religion"));
  EXPECT_EQ(dialog.control<Check3D>(141)->text(), QStringLiteral("Eyes"));
  test::saveScreenshot(dialog, QStringLiteral("PrintoutSetupDialog"));
}

class KindRulesTest : public PrintoutSetupDialogTest,
                      public testing::WithParamInterface<KindLook> {};

// Whatever include and sort were chosen before, a kind shows its own.
TEST_P(KindRulesTest, AKindShowsItsIncludeSortHeadlineAndDataBoxes) {
  const KindLook& look = GetParam();
  open();
  click(D::kAllPersons);
  // Moves the sort away from 151, so finding 151 on later proves that the kind has set it.
  click(155);
  // For kind 6 this clicks the radio that is already on; include and sort must be set anew even
  // then.
  chooseKind(look.kind);
  EXPECT_EQ(dialog_->kind(), look.kind);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(state(D::kOnePerson + i), look.include[static_cast<std::size_t>(i)]) << 121 + i;
  for (int id : range(151, 155)) {
    // Grey wins over the choice; otherwise 151 alone is on, and 155, clicked above, must be off
    // again.
    EXPECT_EQ(state(id), look.sortGrey ? kGrey : id == 151 ? 1 : 0) << id;
  }
  for (int id : range(161, 163)) {
    EXPECT_EQ(state(id), look.headlineGrey ? kGrey : rememberedOn(id) ? 1 : 0) << id;
  }
  for (int id : range(131, 148)) {
    // Take kind 4 with its boxes 143 and 145: 145 is odd and so expected on, 143 is grey because
    // One person is chosen, and the other sixteen are grey because they do not apply.
    const bool applies = std::count(look.dataBoxes.begin(), look.dataBoxes.end(), id) > 0;
    // The ancestor number waits for "Ascendants of :".
    const int expected = !applies || id == D::kAncestorNumberBox ? kGrey : rememberedOn(id) ? 1 : 0;
    EXPECT_EQ(state(id), expected) << id;
  }
  if (look.kind == 7) test::saveScreenshot(*dialog_, QStringLiteral("PrintoutSetupDescendantChart"));
}

// Makes one test per row of kLooks, named after the row.
INSTANTIATE_TEST_SUITE_P(EveryKind, KindRulesTest, testing::ValuesIn(kLooks),
                         [](const auto& info) { return std::string(info.param.name); });

// A grey box ignores the user: clicks change nothing and it prints as not chosen.
TEST_F(PrintoutSetupDialogTest, GreyBoxesIgnoreClicks) {
  open();
  // Kind 5 uses box 145 alone, so 131 is grey here and must stay so after the click.
  chooseKind(5);
  click(131);
  click(D::kFirstSortRadio + 2);
  EXPECT_EQ(state(131), kGrey);
  chooseKind(8);
  click(151);
  click(D::kAllPersons);
  EXPECT_EQ(state(151), kGrey);
  EXPECT_EQ(state(D::kAllPersons), kGrey);
}

// The kinds' ids are not in screen order; the arrows walk the list as it is shown.
TEST_F(PrintoutSetupDialogTest, ArrowKeysWalkThePrintoutKindsAsTheyStandOnTheScreen) {
  D& dialog = open();
  dialog.control<Radio3D>(115)->setFocus();
  // Button 115, where the walk starts, is the last on the screen. The first Down therefore wraps
  // to 111, and the eighth comes back to 115.
  const std::vector<int> shown = {111, 112, 113, 117, 114, 116, 118, 115};
  std::vector<int> down;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // The focus moves along with the choice, so each key goes to whichever button holds it now.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    down.push_back(dialog.kind() + 109);
  }
  EXPECT_EQ(down, shown);
  // From 115 at the bottom, Up must reach 118, its neighbour on the screen, and not 114, its
  // neighbour by id.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_EQ(dialog.kind() + 109, 118);
  EXPECT_EQ(QApplication::focusWidget(), dialog.control<Radio3D>(118));
}

TEST_F(PrintoutSetupDialogTest, AncestorNumberAppliesOnlyToAscendantsOfTheFirstThreePersonPrintouts) {
  open();
  // Kinds 7 and 8 are left out because their Ancestors radio is grey and would ignore the click.
  for (int kind : {2, 3, 4, 5, 6, 9}) {
    SCOPED_TRACE(kind);
    chooseKind(kind);
    click(D::kAncestors);
    // Where it applies it shows 1, the state the fixture put into the profile for this odd id.
    EXPECT_EQ(state(D::kAncestorNumberBox), kind <= 4 ? 1 : kGrey);
  }
  // Its own last state comes back when it applies again, in this kind or another.
  chooseKind(2);
  click(D::kAncestors);
  click(D::kAncestorNumberBox);
  EXPECT_EQ(state(D::kAncestorNumberBox), 0);
  click(D::kDescendants);
  EXPECT_EQ(state(D::kAncestorNumberBox), kGrey);
  click(D::kAncestors);
  EXPECT_EQ(state(D::kAncestorNumberBox), 0);
  chooseKind(3);
  // Choosing a kind sets the include back to One person, so Ancestors must be clicked again before
  // the box applies.
  click(D::kAncestors);
  EXPECT_EQ(state(D::kAncestorNumberBox), 0);
}

// Each box keeps its own state across kinds that grey it.
TEST_F(PrintoutSetupDialogTest, ABoxKeepsItsStateThroughKindsThatGreyIt) {
  open();
  chooseKind(2);
  // Box 131 goes from on to off and the page number from off to on. Both then differ from the
  // profile, so a box reloaded from there would be noticed.
  click(131);
  click(D::kPageNumberBox);
  chooseKind(8);
  EXPECT_EQ(state(131), kGrey);
  EXPECT_EQ(state(D::kPageNumberBox), kGrey);
  chooseKind(9);
  EXPECT_EQ(state(131), 0);
  EXPECT_EQ(state(D::kPageNumberBox), 1);
}

TEST_F(PrintoutSetupDialogTest, ExitKeepsTheChoicesInTheProfileAndOtherClosingForgetsThem) {
  const auto before = world_.profile.printoutChoices;
  open();
  chooseKind(2);
  click(131);
  click(D::kPageNumberBox);
  // The ancestor number box is grey until Ancestors is chosen and would ignore the next click.
  click(D::kAncestors);
  click(D::kAncestorNumberBox);
  test::clickControl(*dialog_, D::kExit);
  EXPECT_FALSE(dialog_->isVisible());
  // Three words change and no others: neither the kind nor the include leaves a trace in these
  // words.
  auto expected = before;
  expected[3] = 0;   // Sex
  expected[1] = 1;   // Page number
  expected[15] = 0;  // Anc. #
  EXPECT_EQ(world_.profile.printoutChoices, expected);

  // Survives a reopening; a dialog closed from its window menu changes nothing.
  open();
  chooseKind(2);
  click(D::kAncestors);
  EXPECT_EQ(state(131), 0);
  EXPECT_EQ(state(D::kPageNumberBox), 1);
  EXPECT_EQ(state(D::kAncestorNumberBox), 0);
  // This choice must be lost: reject() closes the dialog without Exit, so word 4 keeps its old
  // value.
  click(132);
  dialog_->reject();
  EXPECT_EQ(world_.profile.printoutChoices, expected);
}

TEST_F(PrintoutSetupDialogTest, HelpShowsTopic17) {
  open();
  test::clickControl(*dialog_, D::kHelp);
  EXPECT_EQ(help_.topics, std::vector<int>{17});
}

struct EmptyCase {
  const char* name;
  int deleted;  // persons made and then deleted
};
void PrintTo(const EmptyCase& c, std::ostream* out) { *out << c.name; }

// Builds on PrintoutsFixture directly, because PrintoutSetupDialogTest would already have added
// three persons.
class NoPersonsTest : public test::PrintoutsFixture, public testing::WithParamInterface<EmptyCase> {};

TEST_P(NoPersonsTest, Message18InsteadOfTheDialog) {
  for (int i = 0; i < GetParam().deleted; ++i) world_.add({"Gone", true, "", "", ""});
  for (int n = 1; n <= GetParam().deleted; ++n) deletePerson(world_.database, world_.person(n));
  bool opened = false;
  // Should a modal dialog open after all, its event loop fires this timer, which notes the fact
  // and closes the dialog. The test then fails instead of hanging.
  QTimer::singleShot(0, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      opened = true;
      modal->close();
    }
  });
  D::open(nullptr, printouts_, world_.lastPickedRow);
  EXPECT_FALSE(opened);
  EXPECT_EQ(shownMessages(), QStringList{QStringLiteral("There are no persons in the data-base")});
  EXPECT_EQ(dialogs_.beeps, 1);
}

INSTANTIATE_TEST_SUITE_P(Databases, NoPersonsTest,
                         testing::Values(EmptyCase{"Empty", 0}, EmptyCase{"OnlyDeletedPersons", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintoutSetupDialogTest, OkOpensThePrintoutWindowOnceWhileTheDialogStays) {
  // Leaves Hans (1) and Peder (3), so a list for all persons must skip number 2.
  deletePerson(world_.database, world_.person(2));
  open();
  chooseKind(2);
  click(D::kAllPersons);
  test::clickControl(*dialog_, D::kOk);
  ListWindow* window = printouts_.window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->parentWidget(), dialog_.get());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Person-list for all persons"));
  EXPECT_EQ(setNumbers(), (std::vector<int>{1, 3}));  // by first name; the deleted one left out
  EXPECT_TRUE(dialog_->isVisible());

  // While it is open the kind, the include and OK do nothing; the buttons stay as they
  // were, so the next OK prints what the dialog's rules allow.
  chooseKind(7);
  click(D::kAncestors);
  EXPECT_EQ(dialog_->kind(), 2);
  EXPECT_EQ(state(111), 1);
  EXPECT_EQ(state(116), 0);
  EXPECT_EQ(state(D::kAllPersons), 1);
  EXPECT_EQ(state(D::kAncestors), 0);
  EXPECT_EQ(state(D::kAncestorNumberBox), kGrey);
  test::clickControl(*dialog_, D::kOk);
  // The same pointer shows that the second OK made no new window.
  EXPECT_EQ(printouts_.window(), window);
  EXPECT_EQ(printouts_.job.kind, ReportKind::personList);

  window->close();
  QApplication::processEvents();
  EXPECT_FALSE(printouts_.windowOpen());
  test::clickControl(*dialog_, D::kOk);
  ASSERT_TRUE(printouts_.windowOpen());
  EXPECT_EQ(printouts_.window()->windowTitle(), QStringLiteral("Person-list for all persons"));
  printouts_.window()->close();
  QApplication::processEvents();
  // A name beyond every row leaves the list without a choice.
  chooseKind(6);
  auto& combo = *dialog_->findChild<PersonComboBox*>();
  QTest::keyClicks(combo.editField(), QStringLiteral("zzz"));
  test::clickControl(*dialog_, D::kOk);
  EXPECT_EQ(shownMessages(), QStringList{QStringLiteral("You must first choose a person")});
  EXPECT_FALSE(printouts_.windowOpen());
  // Kind 6 has set the include to One person, so number 3, Peder Hansen, is the whole set.
  choose(combo, 3);
  test::clickControl(*dialog_, D::kOk);
  ASSERT_TRUE(printouts_.windowOpen());
  EXPECT_EQ(printouts_.window()->windowTitle(), QStringLiteral("Index for Peder Hansen"));
  EXPECT_EQ(setNumbers(), std::vector<int>{3});
}

// Prints three kinds over a family in which the same persons are reached by two paths, so repeated
// entries are expected and must not be merged.
TEST_F(PrintoutSetupDialogTest, SelectionsFollowTheChosenPersonAndKind) {
  // Hans + Maren: Peder and Anna; Peder + Anna (siblings' children in a small village):
  // Karen, whose ancestors reach Hans and Maren on both sides.
  world_.add({"Anna Hansen", false, "1932", "", ""});
  world_.add({"Karen Hansen", false, "1960", "", ""});
  Family& parents = *world_.database.families.addFamily();
  ASSERT_TRUE(parents.setHusband(world_.person(1)));
  ASSERT_TRUE(parents.setWife(world_.person(2)));
  ASSERT_TRUE(parents.addChild(world_.person(3), world_.database.persons, 1, world_.today));
  ASSERT_TRUE(parents.addChild(world_.person(4), world_.database.persons, 1, world_.today));
  Family& children = *world_.database.families.addFamily();
  ASSERT_TRUE(children.setHusband(world_.person(3)));
  ASSERT_TRUE(children.setWife(world_.person(4)));
  ASSERT_TRUE(children.addChild(world_.person(5), world_.database.persons, 1, world_.today));
  open();
  auto& combo = *dialog_->findChild<PersonComboBox*>();

  struct Case {
    int kind;
    int include;  // 0: as the kind sets it
    int person;
    // Compared for kind 7 alone; the empty lists of the other two rows are no expectation, as
    // those cases are checked by counts.
    std::vector<int> printed;
    const char* title;
  };
  // The descendants of Hans come branch by branch: Peder (3) with his child Karen (5), then Anna
  // (4) with Karen once more.
  const Case cases[] = {
      {2, D::kAncestors, 5, {}, "Person-list for ancestors of Karen Hansen"},
      {7, 0, 1, {1, 3, 5, 4, 5}, "Descendant sheet for descendants of Hans Jensen"},
      {8, 0, 0, {}, "10 blank worksheets"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    chooseKind(c.kind);
    if (c.include != 0) click(c.include);
    if (c.person != 0) choose(combo, c.person);
    test::clickControl(*dialog_, D::kOk);
    ASSERT_TRUE(printouts_.windowOpen());
    EXPECT_EQ(printouts_.window()->windowTitle(), QString::fromLatin1(c.title));
    if (c.kind == 2) {
      // Sorted by first name; Hans and Maren once as Peder's parents and once as Anna's.
      std::vector<int> numbers = setNumbers();
      // Karen herself, her two parents, and Hans and Maren once for each parent: 1 + 2 + 4 = 7.
      EXPECT_EQ(numbers.size(), 7u);
      EXPECT_EQ(std::count(numbers.begin(), numbers.end(), 1), 2);
      EXPECT_EQ(std::count(numbers.begin(), numbers.end(), 2), 2);
    } else if (c.kind == 8) {
      EXPECT_EQ(set().size(), 10u);
      EXPECT_EQ(set().front().person->number(), 32767);
    } else {
      EXPECT_EQ(setNumbers(), c.printed);
    }
    // While a printout window is open, the kind and OK do nothing, so the next case needs it gone.
    printouts_.window()->close();
    QApplication::processEvents();
  }
}

}  // namespace
}  // namespace kinvela
