/*
 * Checks the operations that tie persons together as spouses, children and parents, the one that
 * cuts such a tie, and the test for being related. A family is recorded on both sides, in the
 * family and in its persons, and expectSound compares the two after a change. Each test builds
 * persons and families in a small database, scripts the answers to the questions that may come up,
 * makes one or two links and then looks at the records and at what was asked or reported. Simple
 * refusals arrive as messages, while a link that breaks the rules of a family is reported as a
 * link problem. Adoptive parents are kept apart, as plain numbers in the child's record.
 */
#include "core/editing/FamilyLinks.h"

#include <gtest/gtest.h>

#include "LinkTestSupport.h"

namespace kinvela {
namespace {

using Answer = Prompts::MarriageAnswer;
using test::childrenOf;
using test::marriagesOf;
using V = std::vector<std::int16_t>;

class Marry : public test::LinkTest {};

TEST_F(Marry, AWomanWithChildrenButNoHusbandGetsTheManIntoHerFamily) {
  // The local name hides the fixture's method of the same name from here on, so the method must be
  // called through this.
  Person& man = this->man("Hans Jensen");
  Person& woman = this->woman("Karen Hansen");
  Person& child = this->man("Peter Hansen");
  Family& hers = family(nullptr, &woman, {&child});
  prompts.marriageAnswers = {Answer::yes};

  EXPECT_TRUE(marry(context, woman, man));

  // One yes ends the questions. The man takes the empty place, so no second family is made and the
  // child stays where he is.
  EXPECT_EQ(prompts.marriageQuestions, std::vector<int>{hers.number()});
  EXPECT_EQ(familyCount(), 1);
  EXPECT_EQ(hers.husband(), man.number());
  EXPECT_EQ(marriagesOf(man), V{hers.number()});
  expectSound();
}

TEST_F(Marry, AnsweringNoToEveryQuestionMakesANewFamily) {
  Person& man = this->man("Hans Jensen");
  Person& woman = this->woman("Karen Hansen");
  family(&man, nullptr, {&this->man("Ole Jensen")});
  family(nullptr, &woman, {&this->woman("Ida Hansen")});

  // No answers are scripted, and the test counts on such a question being taken as a no.
  EXPECT_TRUE(marry(context, woman, man));

  // The dropped person's families are offered first.
  EXPECT_EQ(prompts.marriageQuestions, (std::vector<int>{2, 1}));
  ASSERT_EQ(familyCount(), 3);
  EXPECT_EQ(familyNumber(3).husband(), man.number());
  EXPECT_EQ(familyNumber(3).wife(), woman.number());
  EXPECT_TRUE(familyNumber(3).married());
  // The new family goes after the marriages she already had.
  EXPECT_EQ(marriagesOf(woman), (V{2, 3}));
  expectSound();
}

TEST_F(Marry, TwoMenAreWarnedAboutButMarriedWithTheSecondAsHusband) {
  Person& a = man("Hans Jensen");
  Person& b = man("Ole Hansen");

  // Nothing in their sex decides the places, so the order of the arguments does. The warning does
  // not stop the marriage.
  EXPECT_TRUE(marry(context, a, b));

  EXPECT_EQ(messages(), std::vector<int>{linkMessage::wrongSex});
  EXPECT_EQ(familyNumber(1).husband(), b.number());
  EXPECT_EQ(familyNumber(1).wife(), a.number());
  expectSound();
}

TEST_F(Marry, PersonsMarriedToEachOtherAreNotMarriedAgain) {
  Person& man = this->man("Hans Jensen");
  Person& woman = this->woman("Karen Hansen");
  family(&man, &woman);

  // The refusal comes before a new family is made, so the count stays at one.
  EXPECT_FALSE(marry(context, woman, man));

  EXPECT_EQ(messages(), std::vector<int>{linkMessage::alreadyMarried});
  EXPECT_EQ(familyCount(), 1);
}

TEST_F(Marry, ASeventhMarriageIsRefused) {
  Person& man = this->man("Hans Jensen");
  // Six is the most marriages a person can have, and this fills all the places of the man.
  for (int i = 0; i < 6; ++i) family(&man, &woman("Wife"));
  Person& woman = this->woman("Karen Hansen");

  EXPECT_FALSE(marry(context, woman, man));

  EXPECT_EQ(messages(), std::vector<int>{linkMessage::sixMarriages});
  EXPECT_EQ(familyCount(), 6);
  // The limit is checked for both persons before either record is written, so the woman is left
  // without half a marriage.
  EXPECT_EQ(woman.marriageCount(), 0);
}

TEST_F(Marry, AFamilyIsNotOfferedToSomeoneWhoHasSixMarriages) {
  Person& man = this->man("Hans Jensen");
  for (int i = 0; i < 6; ++i) family(&man, &woman("Wife"));
  Person& woman = this->woman("Karen Hansen");
  family(nullptr, &woman, {&this->man("Peter Hansen")});

  EXPECT_FALSE(marry(context, woman, man));

  // Her family has an empty place for a husband, but taking it would be his seventh marriage, so
  // the question is not even put.
  EXPECT_TRUE(prompts.marriageQuestions.empty());
  EXPECT_EQ(messages(), std::vector<int>{linkMessage::sixMarriages});
  expectSound();
}

TEST_F(Marry, AGrandchildCannotFillTheEmptyPlaceAboveHisFather) {
  Person& grandmother = woman("Else Hansen");
  Person& father = man("Peter Hansen");
  Person& grandson = man("Ole Hansen");
  Family& top = family(nullptr, &grandmother, {&father});
  family(&father, nullptr, {&grandson});
  // The yes is needed to get past the question, so that the refusal comes from the family rules
  // and not from the answer.
  prompts.marriageAnswers = {Answer::yes};

  // Ole is Peter's son and Peter is a child of the family offered. As its husband Ole would become
  // his own father's father.
  EXPECT_FALSE(marry(context, grandson, grandmother));

  EXPECT_EQ(prompts.linkProblems.size(), 1u);
  // The empty place must still be empty after the refusal.
  EXPECT_EQ(top.husband(), 0);
  expectSound();
}

class MakeChild : public test::LinkTest {};

TEST_F(MakeChild, AChildOfAnUnmarriedWomanMakesAFamilyWithHerAsWife) {
  Person& mother = woman("Karen Hansen");
  Person& child = man("Peter Hansen");

  // The child comes first and the parent second. With no family to join, a new one is made, and
  // the parent's sex decides the place taken in it.
  makeChild(context, child, mother);

  ASSERT_EQ(familyCount(), 1);
  EXPECT_EQ(familyNumber(1).husband(), 0);
  EXPECT_EQ(familyNumber(1).wife(), mother.number());
  EXPECT_EQ(childrenOf(familyNumber(1)), V{child.number()});
  expectSound();
}

TEST_F(MakeChild, APersonWithParentsIsNotMadeAChildAgain) {
  Person& father = man("Hans Jensen");
  Person& child = man("Peter Jensen");
  family(&father, nullptr, {&child});
  Person& other = woman("Karen Hansen");

  makeChild(context, child, other);

  EXPECT_EQ(messages(), std::vector<int>{linkMessage::alreadyHasParents});
  EXPECT_EQ(familyCount(), 1);
  // The child's existing parents are checked first, so the other person does not end up in a new
  // family without children.
  EXPECT_EQ(other.marriageCount(), 0);
}

struct MarriageChoice {
  const char* name;
  // The answers in the order they are asked for, one for each marriage until the first yes.
  std::vector<Answer> answers;
  int family;  // that takes the child; 0 none
};

void PrintTo(const MarriageChoice& choice, std::ostream* out) { *out << choice.name; }

class MakeChildOfTwoMarriages : public test::LinkTest,
                                public ::testing::WithParamInterface<MarriageChoice> {};

TEST_P(MakeChildOfTwoMarriages, AsksMarriageByMarriage) {
  Person& father = man("Hans Jensen");
  family(&father, &woman("Karen Hansen"));
  family(&father, &woman("Ida Olsen"));
  Person& child = man("Peter Jensen");
  prompts.marriageAnswers = {GetParam().answers.begin(), GetParam().answers.end()};

  makeChild(context, child, father);

  // The questions must stop at a yes and go through both marriages otherwise. The number of
  // answers in the case is therefore also the number of questions expected.
  EXPECT_EQ(prompts.marriageQuestions.size(), GetParam().answers.size());
  EXPECT_EQ(child.parentFamily(), GetParam().family);
  for (int f = 1; f <= 2; ++f) {
    // Only the chosen family holds the child. With NoThenYes, family 1 stays empty and family 2
    // has him; with 0 both stay empty, and no third family takes him.
    EXPECT_EQ(childrenOf(familyNumber(f)), f == GetParam().family ? V{child.number()} : V{});
  }
  expectSound();
}

INSTANTIATE_TEST_SUITE_P(Answers, MakeChildOfTwoMarriages,
                         ::testing::Values(MarriageChoice{"YesToTheFirst", {Answer::yes}, 1},
                                           MarriageChoice{
                                               "NoThenYes", {Answer::no, Answer::yes}, 2},
                                           MarriageChoice{"NoToBoth", {Answer::no, Answer::no}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MakeChild, AFamilyOfThirtySixChildrenTakesNoMore) {
  Person& mother = woman("Karen Hansen");
  Family& full = family(nullptr, &mother);
  for (int i = 0; i < Family::kMaxChildren; ++i) {
    // The children are added directly to the family, past the questions and checks of makeChild,
    // to fill it to its limit.
    full.addChild(man("Child"), database.persons, 1, context.today);
  }
  Person& child = man("Peter Hansen");

  makeChild(context, child, mother);

  EXPECT_EQ(prompts.linkProblems.size(), 1u);
  EXPECT_EQ(full.childCount(), Family::kMaxChildren);
  // The refused child must not be left pointing at a family that does not list him.
  EXPECT_EQ(child.parentFamily(), 0);
  expectSound();
}

struct Ancestry {
  const char* name;
  // The index picks the person whom the test drops as a child on Peter.
  int dropped;  // 0 grandfather, 1 the spouse's father
};

void PrintTo(const Ancestry& case_, std::ostream* out) { *out << case_.name; }

class MakeChildOfAnAncestor : public test::LinkTest,
                              public ::testing::WithParamInterface<Ancestry> {};

// An ancestor without parents of his own would pass every other rule.
TEST_P(MakeChildOfAnAncestor, IsRefused) {
  Person& grandfather = man("Jens Jensen");
  Person& father = man("Hans Jensen");
  Person& me = man("Peter Jensen");
  family(&grandfather, nullptr, {&father});
  family(&father, nullptr, {&me});
  Person& wifesFather = man("Ole Olsen");
  Person& wife = woman("Ida Olsen");
  // The wife's father matters because a child of Peter's marriage is a child of Ida too. Dropping
  // Ole there would make him the son of his own daughter.
  family(&wifesFather, nullptr, {&wife});
  family(&me, &wife);
  const int families = familyCount();
  Person& dropped = GetParam().dropped == 0 ? grandfather : wifesFather;
  // A dropped person with parents would be refused for that alone, and the test would no longer
  // reach the ancestor rule.
  ASSERT_EQ(dropped.parentFamily(), 0);

  makeChild(context, dropped, me);

  EXPECT_EQ(prompts.linkProblems.size(), 1u);
  // No family may be made on the way to the refusal.
  EXPECT_EQ(familyCount(), families);
  EXPECT_EQ(dropped.parentFamily(), 0);
  expectSound();
}

INSTANTIATE_TEST_SUITE_P(Cases, MakeChildOfAnAncestor,
                         ::testing::Values(Ancestry{"Grandfather", 0},
                                           Ancestry{"SpousesFather", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

class MakeParent : public test::LinkTest {};

TEST_F(MakeParent, AManWithTwoMarriagesAndNoneOfTheListedGetsAThirdFamily) {
  Person& father = man("Hans Jensen");
  family(&father, &woman("Karen Hansen"));
  family(&father, &woman("Ida Olsen"));
  Person& child = man("Peter Jensen");
  // 0 means that none of the marriages listed has the child's other parent, which calls for a
  // family with the father alone.
  prompts.spouseAnswers = {0};

  makeParent(context, father, child, ParentRole::father, false);

  EXPECT_EQ(prompts.spouseQuestions, std::vector<int>{father.number()});
  ASSERT_EQ(familyCount(), 3);
  EXPECT_EQ(familyNumber(3).husband(), father.number());
  EXPECT_EQ(familyNumber(3).wife(), 0);
  EXPECT_EQ(childrenOf(familyNumber(3)), V{child.number()});
  EXPECT_EQ(marriagesOf(father), (V{1, 2, 3}));
  expectSound();
}

TEST_F(MakeParent, AChosenMarriageTakesTheChild) {
  Person& father = man("Hans Jensen");
  family(&father, &woman("Karen Hansen"));
  family(&father, &woman("Ida Olsen"));
  Person& child = woman("Anna Jensen");
  // The answer is the second marriage in the father's list, which here is also family number 2.
  prompts.spouseAnswers = {2};

  makeParent(context, father, child, ParentRole::father, false);

  EXPECT_EQ(child.parentFamily(), 2);
  EXPECT_EQ(familyCount(), 2);
  expectSound();
}

TEST_F(MakeParent, AFatherFillsTheEmptyPlaceOfTheParentFamilyOnly) {
  Person& mother = woman("Karen Hansen");
  Person& child = man("Peter Hansen");
  Person& sister = woman("Ida Hansen");
  Family& parents = family(nullptr, &mother, {&child, &sister});
  Person& father = man("Hans Jensen");

  // The child already has a parent family with no husband, so the father goes into that place
  // without being asked about a marriage. The sister gets him as father as well, since she shares
  // the family.
  makeParent(context, father, child, ParentRole::father, false);
  EXPECT_EQ(parents.husband(), father.number());
  EXPECT_EQ(sister.parentFamily(), parents.number());

  Person& another = man("Ole Olsen");
  // The place is now taken. A second father neither replaces the first nor gets a family of his
  // own.
  makeParent(context, another, child, ParentRole::father, false);
  EXPECT_EQ(parents.husband(), father.number());
  EXPECT_EQ(another.marriageCount(), 0);
  expectSound();
}

TEST_F(MakeParent, AWomanAsFatherIsWarnedAboutButLinked) {
  Person& child = man("Peter Hansen");
  Person& mother = woman("Karen Hansen");

  // The role decides the place, not the sex, so she becomes the husband of the new family after
  // the warning.
  makeParent(context, mother, child, ParentRole::father, false);

  EXPECT_EQ(messages(), std::vector<int>{linkMessage::wrongSex});
  EXPECT_EQ(familyNumber(1).husband(), mother.number());
  expectSound();
}

TEST_F(MakeParent, AnAdoptiveMotherIsAOneSidedLink) {
  Person& child = man("Peter Hansen");
  Person& mother = woman("Karen Hansen");

  makeParent(context, mother, child, ParentRole::mother, true);

  EXPECT_EQ(child.adoptiveMother(), mother.number());
  EXPECT_EQ(child.parentFamily(), 0);
  EXPECT_EQ(familyCount(), 0);
  // The link is written in the child only. Nothing in the mother's record leads back to him.
  EXPECT_EQ(mother.marriageCount(), 0);
}

TEST_F(MakeParent, ADescendantIsRefusedAsFatherAndAsAdoptiveFather) {
  Person& me = man("Hans Jensen");
  Person& son = man("Peter Jensen");
  Person& grandson = man("Ole Jensen");
  family(&me, nullptr, {&son});
  family(&son, nullptr, {&grandson});

  // The grandson descends from the person whose father he would become, which would close a circle
  // of ancestors. The adoptive link makes no family but is held to the same rule.
  makeParent(context, grandson, me, ParentRole::father, false);
  makeParent(context, grandson, me, ParentRole::father, true);

  EXPECT_EQ(prompts.linkProblems.size(), 2u);
  EXPECT_EQ(me.parentFamily(), 0);
  EXPECT_EQ(me.adoptiveFather(), 0);
  EXPECT_EQ(familyCount(), 2);
  expectSound();
}

TEST_F(MakeParent, AFatherWithSixMarriagesGetsNoSeventhForTheChild) {
  Person& father = man("Hans Jensen");
  for (int i = 0; i < 6; ++i) family(&father, &woman("Wife"));
  Person& child = man("Peter Jensen");
  // Choosing none of the listed marriages asks for a new family, and that would be the father's
  // seventh.
  prompts.spouseAnswers = {0};

  makeParent(context, father, child, ParentRole::father, false);

  EXPECT_EQ(messages(), std::vector<int>{linkMessage::sixMarriages});
  EXPECT_EQ(child.parentFamily(), 0);
  EXPECT_EQ(familyCount(), 6);
}

class RemoveLink : public test::LinkTest {};

TEST_F(RemoveLink, TheFatherLosesThePersonAndTheMotherKeepsHerFamily) {
  Person& father = man("Hans Jensen");
  Person& mother = woman("Karen Hansen");
  Person& me = man("Peter Jensen");
  Person& sister = woman("Ida Jensen");
  Family& parents = family(&father, &mother, {&me, &sister});

  // The person dropped comes first and the person shown second. A child has one parent family for
  // both parents, so leaving the father means leaving the mother too, while the couple and the
  // sister stay together.
  removeLink(database, father, me, LinkKind::father, false);

  EXPECT_EQ(me.parentFamily(), 0);
  EXPECT_EQ(childrenOf(parents), V{sister.number()});
  EXPECT_EQ(parents.wife(), mother.number());
  EXPECT_EQ(parents.husband(), father.number());
  expectSound();
}

TEST_F(RemoveLink, ASpouseWithoutChildrenDissolvesTheFamily) {
  Person& me = man("Hans Jensen");
  Person& wife = woman("Karen Hansen");
  family(&me, &wife);

  // The kind covers both children and spouses, so the function itself must find out which of the
  // two the first person is.
  removeLink(database, wife, me, LinkKind::childOrSpouse, false);

  // A family needs more than one member. With the wife gone only the husband would be left, so the
  // record is given up and both lose the marriage.
  EXPECT_FALSE(familyNumber(1).isInUse());
  EXPECT_EQ(me.marriageCount(), 0);
  EXPECT_EQ(wife.marriageCount(), 0);
  expectSound();
}

TEST_F(RemoveLink, TheOnlyChildOfAOneParentFamilyDissolvesIt) {
  Person& me = woman("Karen Hansen");
  Person& child = man("Peter Hansen");
  family(nullptr, &me, {&child});

  removeLink(database, child, me, LinkKind::childOrSpouse, false);

  // The same rule applies from the other side: without the child only the mother remains.
  EXPECT_FALSE(familyNumber(1).isInUse());
  EXPECT_EQ(child.parentFamily(), 0);
  EXPECT_EQ(me.marriageCount(), 0);
  expectSound();
}

TEST_F(RemoveLink, AnAdoptiveFatherIsCutAlone) {
  Person& me = man("Peter Hansen");
  Person& adoptive = man("Hans Jensen");
  Person& mother = woman("Karen Hansen");
  family(nullptr, &mother, {&me});
  // Setting the field directly gives the adoptive link without going through makeParent.
  me.setField(70, adoptive.number());

  removeLink(database, adoptive, me, LinkKind::father, true);

  EXPECT_EQ(me.adoptiveFather(), 0);
  // The natural parent family has to survive, although the same kind of link would cut it if the
  // adoptive flag were off.
  EXPECT_EQ(me.parentFamily(), 1);
  expectSound();
}

class Related : public test::LinkTest {};

TEST_F(Related, SpousesChildrenAndParentsButNotGrandparentsOrSiblings) {
  Person& grandfather = man("Jens Jensen");
  Person& father = man("Hans Jensen");
  Person& me = man("Peter Jensen");
  Person& brother = man("Ole Jensen");
  Person& wife = woman("Ida Olsen");
  Person& son = man("Niels Jensen");
  family(&grandfather, nullptr, {&father});
  family(&father, nullptr, {&me, &brother});
  family(&me, &wife, {&son});

  // Only one step counts as related: a spouse, a parent or a child. Grandparents and siblings are
  // two steps away, which leaves them free to be linked in other ways by this test alone.
  for (const Person* x : {&father, &wife, &son}) EXPECT_TRUE(isRelated(database, &me, x));
  for (const Person* x : {&grandfather, &brother}) EXPECT_FALSE(isRelated(database, &me, x));
  EXPECT_FALSE(isRelated(database, &me, nullptr));
  // This form asks the same question and also tells the user. The persons stand in the opposite
  // order here, so the answer must hold from the child's side too.
  EXPECT_TRUE(related(context, &son, &me));
  EXPECT_EQ(prompts.messages,
            (std::vector<std::pair<int, bool>>{{linkMessage::alreadyRelated, true}}));
}

}  // namespace
}  // namespace kinvela
