/*
 * Checks what happens when a person is dragged from one box of the family editor to another. A
 * drop takes the link context, the editor state, the dragged person and the two places. It then
 * links, unlinks or shows that person, and returns whether the editor must refresh. The editor
 * state says who is shown and whether the boxes stand for natural or adoptive parents, so the same
 * drop can act on different links. Table cases cover the pairs of places, single tests cover the
 * special rules, and a long random run checks that the database stays sound.
 */
#include "core/editing/FamilyDrop.h"

#include <gtest/gtest.h>

#include <random>

#include "LinkTestSupport.h"
#include "core/database/IntegrityCheck.h"
#include "core/database/SampleDatabase.h"

namespace kinvela {
namespace {

using P = DropPlace;
using test::childrenOf;
using V = std::vector<std::int16_t>;

// One drag between two places, and whether it should take effect when the dragged person has no
// links at all.
struct Drop {
  const char* name;
  DropPlace source;
  DropPlace target;
  bool personLoaded;
  bool performed;
};

void PrintTo(const Drop& drop, std::ostream* out) { *out << drop.name; }

class DropRules : public test::LinkTest, public ::testing::WithParamInterface<Drop> {
 protected:
  // A person shown with a wife; the dragged person is a stranger.
  DropRules() {
    // The persons below are created by their member initialisers, which run before this body
    // although they stand after it.
    family(&shown, &wife);
    state.editorPerson = shown.number();
    state.personLoaded = GetParam().personLoaded;
  }

  Person& shown = man("Hans Jensen");
  Person& wife = woman("Karen Hansen");
  Person& stranger = man("Peter Olsen");
  FamilyEditorState state;
};

TEST_P(DropRules, EitherDoNothingAtAllOrLinkTheStranger) {
  const Drop& drop = GetParam();
  const bool refresh = performDrop(context, state, stranger.number(), drop.source, drop.target);

  EXPECT_EQ(refresh, drop.performed);
  // A stranger made a child gets a parent family, while one made a spouse or parent gets a
  // marriage, so both must be looked at.
  const bool linked = stranger.parentFamily() != 0 || stranger.marriageCount() != 0;
  const bool shownNow = state.editorPerson == stranger.number();
  // A drop on the list only removes links. In ChildrenOnList it counts as performed, but the
  // stranger had no link to lose and must not gain one.
  EXPECT_EQ(linked || shownNow, drop.performed && drop.target != P::allPersons);
  if (!drop.performed) {
    EXPECT_FALSE(database.databaseChanged);
  }
  const auto targets = allowedTargets(state, drop.source);
  // The list of allowed targets must agree with what the drop did: the target occurs once if it
  // was performed and not at all if it was refused.
  EXPECT_EQ(std::count(targets.begin(), targets.end(), drop.target) == 1, drop.performed);
  expectSound();
}

INSTANTIATE_TEST_SUITE_P(
    Places, DropRules,
    ::testing::Values(Drop{"ListOnChildren", P::allPersons, P::children, true, true},
                      Drop{"ListOnSpouses", P::allPersons, P::spouses, true, true},
                      Drop{"ListOnFather", P::allPersons, P::father, true, true},
                      Drop{"ListOnMother", P::allPersons, P::mother, true, true},
                      Drop{"ListOnPerson", P::allPersons, P::person, true, true},
                      Drop{"ListOnList", P::allPersons, P::allPersons, true, false},
                      Drop{"ChildrenOnList", P::children, P::allPersons, true, true},
                      Drop{"SpousesOnChildren", P::spouses, P::children, true, false},
                      Drop{"ChildrenOnSpouses", P::children, P::spouses, true, false},
                      Drop{"FatherOnMother", P::father, P::mother, true, false},
                      Drop{"PersonOnChildren", P::person, P::children, true, false},
                      Drop{"PersonOnList", P::person, P::allPersons, true, false},
                      Drop{"FatherOnPerson", P::father, P::person, true, true},
                      Drop{"ListOnChildrenWithNobodyShown", P::allPersons, P::children, false,
                           false},
                      Drop{"ListOnPersonWithNobodyShown", P::allPersons, P::person, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

class Drops : public test::LinkTest {
 protected:
  FamilyEditorState shown(const Person& person) {
    FamilyEditorState state;
    state.editorPerson = person.number();
    state.personLoaded = true;
    return state;
  }
};

TEST_F(Drops, ThePersonShownIsNeverDroppedOnHimself) {
  Person& me = man("Hans Jensen");
  FamilyEditorState state = shown(me);

  // Without the check on the person himself, either drop could start a new family with him as both
  // parent and child.
  EXPECT_FALSE(performDrop(context, state, me.number(), P::allPersons, P::children));
  EXPECT_FALSE(performDrop(context, state, me.number(), P::allPersons, P::father));
  EXPECT_EQ(familyCount(), 0);
  EXPECT_FALSE(database.databaseChanged);
}

TEST_F(Drops, ARelatedPersonIsRefusedWithAMessageAndNoRefresh) {
  Person& me = man("Hans Jensen");
  Person& wife = woman("Karen Hansen");
  family(&me, &wife);
  FamilyEditorState state = shown(me);

  EXPECT_FALSE(performDrop(context, state, wife.number(), P::allPersons, P::children));

  // The wife is already linked to the person shown, so she is refused before her place among the
  // children is considered.
  EXPECT_EQ(messages(), std::vector<int>{linkMessage::alreadyRelated});
  EXPECT_EQ(childrenOf(familyNumber(1)), V{});
  EXPECT_FALSE(database.databaseChanged);
}

TEST_F(Drops, APersonDroppedOnThePersonBoxIsShownWithNaturalParents) {
  Person& me = man("Hans Jensen");
  Person& other = woman("Karen Hansen");
  FamilyEditorState state = shown(me);
  state.adoptiveView = true;

  EXPECT_TRUE(performDrop(context, state, other.number(), P::allPersons, P::person));

  EXPECT_EQ(state.editorPerson, other.number());
  // The new person starts in the natural view even though the adoptive view was on before the
  // drop.
  EXPECT_FALSE(state.adoptiveView);
  // Showing another person changes only the editor state, so a performed drop need not mark the
  // database as changed.
  EXPECT_FALSE(database.databaseChanged);
}

TEST_F(Drops, TheFatherBoxOnTheListRemovesThePersonFromTheFathersFamilies) {
  Person& father = man("Hans Jensen");
  Person& mother = woman("Karen Hansen");
  Person& me = man("Peter Jensen");
  family(&father, &mother, {&me});
  FamilyEditorState state = shown(me);

  // The dragged person is the father, but it is the person shown who leaves the family. The source
  // box tells which link to cut.
  EXPECT_TRUE(performDrop(context, state, father.number(), P::father, P::allPersons));

  EXPECT_EQ(me.parentFamily(), 0);
  EXPECT_EQ(familyNumber(1).wife(), mother.number());
  EXPECT_EQ(childrenOf(familyNumber(1)), V{});
  EXPECT_TRUE(database.databaseChanged);
  expectSound();
}

TEST_F(Drops, InTheAdoptiveViewTheFatherBoxTakesTheAdoptiveFather) {
  Person& me = man("Peter Jensen");
  Person& adoptive = man("Hans Jensen");
  FamilyEditorState state = shown(me);
  state.adoptiveView = true;

  performDrop(context, state, adoptive.number(), P::allPersons, P::father);
  EXPECT_EQ(me.adoptiveFather(), adoptive.number());
  // An adoptive link is a number in the child's own record and makes no family.
  EXPECT_EQ(familyCount(), 0);

  // The state still has the adoptive view on, so the same box now cuts the adoptive link.
  performDrop(context, state, adoptive.number(), P::father, P::allPersons);
  EXPECT_EQ(me.adoptiveFather(), 0);
}

// Random drops with random answers over a generated database: whatever the user does,
// the database stays sound.
TEST(RandomDrops, LeaveEveryDatabaseSound) {
  for (const std::uint32_t seed : {1u, 2u}) {
    SCOPED_TRACE(seed);
    Database database = makeSampleDatabase({.personCount = 300, .seed = seed});
    // The generated database must be sound before the first drop, or a later failure could not be
    // blamed on a step.
    ASSERT_EQ(test::oneSidedLinks(database), std::vector<std::string>{});
    ASSERT_EQ(test::ownAncestor(database), 0);
    test::ScriptedPrompts prompts;
    LinkContext context{database, prompts, 1, Today{2000, 6, 30}};
    // The generator starts from the seed, so a failing step comes back in the next run with the
    // same library. An added or removed pick changes the choices after it.
    std::mt19937 random(seed);
    const auto pick = [&](int low, int high) {
      return std::uniform_int_distribution<int>(low, high)(random);
    };
    const DropPlace places[] = {P::children, P::allPersons, P::spouses,
                                P::person,   P::father,     P::mother};
    FamilyEditorState state;
    for (int step = 0; step < 2000; ++step) {
      // Assigning the answers afresh in each step throws away those left unused, so an old answer
      // cannot slip into a later question.
      prompts.marriageAnswers = {pick(0, 1) ? Prompts::MarriageAnswer::yes
                                            : Prompts::MarriageAnswer::no};
      // 0 stands for none of the listed marriages. The range goes up to the largest number a
      // person can have, so it may also exceed what this person has.
      prompts.spouseAnswers = {pick(0, Person::kMaxMarriages)};
      state.adoptiveView = pick(0, 4) == 0;
      // Person numbers start at 1, so the count itself is the last valid number.
      const auto dragged = static_cast<std::int16_t>(pick(1, database.persons.count()));
      // Half the drags come from the list of all persons, the only one that links.
      const DropPlace source = pick(0, 1) ? P::allPersons : places[pick(0, 5)];
      performDrop(context, state, dragged, source, places[pick(0, 5)]);
      // In about one step of 21 the dragged person is also put in the person box, which moves the
      // later drops on to other families.
      if (pick(0, 20) == 0) performDrop(context, state, dragged, P::allPersons, P::person);

      // Checking after each step stops the run at the first drop that breaks something, and the
      // message names that step.
      ASSERT_EQ(test::oneSidedLinks(database), std::vector<std::string>{}) << "step " << step;
      ASSERT_EQ(test::ownAncestor(database), 0) << "step " << step;
      // The integrity check gets prompts of its own, so that it cannot add to the questions
      // counted after the loop.
      test::ScriptedPrompts check;
      ASSERT_EQ(findIntegrityProblem(database, check), std::nullopt) << "step " << step;
    }
    // Guards against an empty success: the random drops must have reached at least one question in
    // each database.
    EXPECT_GT(prompts.marriageQuestions.size() + prompts.spouseQuestions.size(), 0u);
  }
}

}  // namespace
}  // namespace kinvela
