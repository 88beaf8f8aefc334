/*
 * Builds a small family in memory and checks the rows, parents and labels that familyView produces
 * for the person in the editor. The database and the editor state are the input; the view is a
 * snapshot, so a test that changes either one asks for a new view. Rows from a view can also be
 * handed to the move functions, which reorder the marriages or children in the database itself.
 */
#include "core/editing/FamilyView.h"

#include <gtest/gtest.h>

#include "LinkTestSupport.h"

namespace kinvela {
namespace {

using V = std::vector<std::int16_t>;

// A man with two marriages: the first wife and two children, the second wife and one.
class FamilyViewTest : public test::LinkTest {
 protected:
  // The person members declared below are initialised before this body runs, so the links can use
  // them. Families are numbered in the order made here: the parents are 1, the marriage to Karen 2
  // and the marriage to Ida 3.
  FamilyViewTest() {
    family(&father, &mother, {&me});
    family(&me, &first, {&anna, &bo});
    family(&me, &second, {&carl});
    state.editorPerson = me.number();
    state.personLoaded = true;
  }

  // Gives a braced list its type inside EXPECT_EQ; the call's parentheses also keep the commas
  // from splitting the macro's arguments.
  std::vector<RelativeRow> rowsOf(std::initializer_list<RelativeRow> rows) { return rows; }

  Person& father = man("Jens Jensen");
  Person& mother = woman("Else Jensen");
  Person& me = man("Hans Jensen");
  Person& first = woman("Karen Hansen");
  Person& second = woman("Ida Olsen");
  Person& anna = woman("Anna Jensen", "1 Jan 1901");
  Person& bo = man("Bo Jensen", "1 Jan 1903");
  Person& carl = man("Carl Jensen", "1 Jan 1910");
  FamilyEditorState state;
};

TEST_F(FamilyViewTest, SpousesAndChildrenCarryTheirMarriage) {
  const FamilyView view = familyView(database, state);

  // A row holds the person, the marriage's place among the marriages and the child's place within
  // that marriage. Spouses have 0 as the last value, and Carl is {2, 1}: first child of the second
  // marriage.
  EXPECT_EQ(view.spouses, rowsOf({{first.number(), 1, 0}, {second.number(), 2, 0}}));
  EXPECT_EQ(view.children,
            rowsOf({{anna.number(), 1, 1}, {bo.number(), 1, 2}, {carl.number(), 2, 1}}));
  // The second wife and her child share the value 2, the number of their marriage.
  EXPECT_EQ(second.generation(), 2);
  EXPECT_EQ(carl.generation(), 2);
  EXPECT_EQ(view.father, father.number());
  EXPECT_EQ(view.mother, mother.number());
  EXPECT_EQ(view.fatherLabel, 123);
  EXPECT_EQ(view.motherLabel, 125);
}

TEST_F(FamilyViewTest, AdoptiveParentsAreMarkedAndShownInTheAdoptiveView) {
  Person& adoptive = man("Ole Olsen");
  // Just this one adoptive link is set, so the father's label changes from 123 to 122 while the
  // mother's stays 125.
  me.setField(70, adoptive.number());

  FamilyView view = familyView(database, state);
  EXPECT_EQ(view.fatherLabel, 122);
  EXPECT_EQ(view.motherLabel, 125);

  state.adoptiveView = true;
  view = familyView(database, state);
  EXPECT_EQ(view.fatherLabel, 120);
  EXPECT_EQ(view.motherLabel, 121);
  EXPECT_EQ(view.father, adoptive.number());
  // No adoptive mother is recorded, and the natural mother is not shown in her place.
  EXPECT_EQ(view.mother, 0);
}

TEST_F(FamilyViewTest, RowsMoveTheChildOrMarriageTheyStandFor) {
  // Bo's row is the second child of the first marriage, whatever rows come before.
  moveChildRow(database, familyView(database, state).children[1], 1);
  EXPECT_EQ(test::childrenOf(familyNumber(2)), (V{bo.number(), anna.number()}));

  // The view is built again because the child move above has already changed the database.
  moveSpouseRow(database, state, familyView(database, state).spouses[1], 1);
  const FamilyView view = familyView(database, state);
  EXPECT_EQ(view.spouses.front().person, second.number());
  // Ida's marriage is now the first, so Carl's row changes from {2, 1} to {1, 1} and comes before
  // Anna and Bo.
  EXPECT_EQ(view.children.front(), (RelativeRow{carl.number(), 1, 1}));
  EXPECT_TRUE(database.databaseChanged);
}

TEST_F(FamilyViewTest, PersonsNotInUseGetNoRow) {
  // Person n is stored at index n - 1; a default Person put there counts as not in use, although
  // the family still links to the number.
  database.persons.replace(first.number() - 1, Person());
  database.persons.replace(bo.number() - 1, Person());

  const FamilyView view = familyView(database, state);

  // The remaining rows keep their numbers: Ida is still marriage 2, so a row still points at the
  // right marriage when an earlier one is hidden.
  EXPECT_EQ(view.spouses, rowsOf({{second.number(), 2, 0}}));
  EXPECT_EQ(view.children, rowsOf({{anna.number(), 1, 1}, {carl.number(), 2, 1}}));
}

// The person dialog can delete the person the editor beside it shows.
TEST_F(FamilyViewTest, APersonDeletedWhileShownLeavesEmptyBoxesUnderPlainLabels) {
  // The editor state still names this person and says that one is loaded, so the view has to cope
  // with a number whose person is gone.
  database.persons.replace(me.number() - 1, Person());

  const FamilyView view = familyView(database, state);

  EXPECT_EQ(view.father, 0);
  EXPECT_EQ(view.mother, 0);
  EXPECT_EQ(view.fatherLabel, 123);
  EXPECT_EQ(view.motherLabel, 125);
  EXPECT_TRUE(view.spouses.empty());
  EXPECT_TRUE(view.children.empty());
  EXPECT_FALSE(view.hasMarriage);
}

}  // namespace
}  // namespace kinvela
