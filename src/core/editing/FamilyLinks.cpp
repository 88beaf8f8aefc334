/*
 * Makes and removes the links between persons: marriages, children, and natural or adoptive
 * parents. A natural link goes through a family record that holds two spouses and the children,
 * while an adoptive parent is just a number in the child's own fields. The linking operations
 * first test the rules (limits, persons already related, no one their own ancestor), then pick an
 * existing family with the user's help or add a new one, and change it last. The walk in
 * isAncestorOrSelf is the base of the loop tests. Numbers are turned into records through
 * linkedPerson and linkedFamily, which give null for records not in use.
 */
#include "core/editing/FamilyLinks.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kinvela {

namespace {

// The program's own reasons for refusing a link where the rules give no message.
constexpr const char* kOwnAncestor =
    "The link is not made: a person cannot become his or her own ancestor.";
constexpr const char* kChildrenFull = "The link is not made: a family can hold only 36 children.";
constexpr const char* kFamiliesFull =
    "The link is not made: the database can hold no more families.";

// The family numbers of person's marriages, taken before the marriages change.
std::vector<std::int16_t> marriagesOf(const Person& person) {
  std::vector<std::int16_t> families;
  // The cap keeps the loop inside the marriage slots even if the stored count is larger.
  for (int i = 1; i <= std::min<int>(person.marriageCount(), Person::kMaxMarriages); ++i) {
    families.push_back(person.marriage(i));
  }
  return families;
}

bool hasSpouse(const Family& family, std::int16_t person) {
  // 0 marks an empty place, so without the first test person 0 would match a family that lacks a
  // spouse.
  return person != 0 && (family.husband() == person || family.wife() == person);
}

bool hasChild(const Family& family, std::int16_t person) {
  for (int i = 1; i <= family.childCount(); ++i) {
    if (family.child(i) == person) return true;
  }
  return false;
}

bool isFull(const Person& person) { return person.marriageCount() >= Person::kMaxMarriages; }

// true when one of children would become an ancestor of parent.
bool closesLoop(const Database& database, const Family& family, const Person& parent) {
  // Asked before parent takes a spouse's place, which makes parent an ancestor of these children.
  // If a child is already parent, or an ancestor of parent, the link would close a circle.
  for (int i = 1; i <= family.childCount(); ++i) {
    const Person* child = linkedPerson(database, family.child(i));
    if (child && isAncestorOrSelf(database, *child, parent)) return true;
  }
  return false;
}

// A new family after the last one; none (after the message) when the list is full.
Family* newFamily(LinkContext& context) {
  Family* family = context.database.families.addFamily();
  if (!family) context.prompts.showLinkProblem(kFamiliesFull);
  return family;
}

// Adds child to family unless the family is full.
bool addChildTo(LinkContext& context, Family& family, Person& child) {
  // Tested here so that the user is told why the child is not added.
  if (family.childCount() >= Family::kMaxChildren) {
    context.prompts.showLinkProblem(kChildrenFull);
    return false;
  }
  return family.addChild(child, context.database.persons, context.dateFormat, context.today);
}

// child into one of parent's families, unless the child would close a loop through the
// other spouse.
void addChildToMarriage(LinkContext& context, Family& family, Person& child, Person& parent) {
  // makeChild has already tested parent against child, so only the other spouse is left to test.
  const Person* other = linkedPerson(context.database, family.spouseOf(parent.number()));
  if (other && isAncestorOrSelf(context.database, child, *other)) {
    context.prompts.showLinkProblem(kOwnAncestor);
    return;
  }
  addChildTo(context, family, child);
}

bool isWrongSex(const Person& person, ParentRole role) {
  // A man dropped as mother gives true != false, so wrong; a man dropped as father gives true !=
  // true, so right.
  return person.isMale() != (role == ParentRole::father);
}

bool setSpouse(Family& family, Person& person, ParentRole role) {
  return role == ParentRole::father ? family.setHusband(person) : family.setWife(person);
}

// Fills the empty place of a's family with b when the user agrees; the result tells
// whether a family was used.
bool reuseFamilyOf(LinkContext& context, Person& a, Person& b) {
  // Joining a's family would give b one more marriage, so a full b rules out this way.
  if (isFull(b)) return false;
  for (const std::int16_t number : marriagesOf(a)) {
    Family* family = linkedFamily(context.database, number);
    // Only a family where a stands alone has a place for b.
    if (!family || family->spouseOf(a.number()) != 0) continue;
    if (context.prompts.chooseMarriage(context.database, *family) != Prompts::MarriageAnswer::yes) {
      continue;
    }
    if (closesLoop(context.database, *family, b)) {
      context.prompts.showLinkProblem(kOwnAncestor);
      // Also true for a refusal: the user chose this family, so marry must neither offer others
      // nor make a new one.
      return true;
    }
    family->fillInSpouse(a, b);
    return true;
  }
  return false;
}

// The parent family chosen for child when parent is dropped as its father or mother and
// the child has none yet; none when nothing is to be linked.
Family* parentFamilyFor(LinkContext& context, Person& parent, Person& child, ParentRole role) {
  // A choice from 1 up is the number of one of parent's marriages; anything below leads to a new
  // family, as for a parent without marriages.
  int choice = 0;
  if (parent.marriageCount() > 0) choice = context.prompts.selectSpouse(context.database, parent);
  if (choice >= 1) {
    Family* family = linkedFamily(context.database, parent.marriage(choice));
    if (!family) return nullptr;
    // The child must not already be linked to either spouse, for instance as husband or wife of
    // one of them; related shows the message itself.
    if (related(context, &child, linkedPerson(context.database, family->husband())) ||
        related(context, &child, linkedPerson(context.database, family->wife()))) {
      return nullptr;
    }
    // parent was tested by makeParent, but the chosen family brings in a second parent who was
    // not.
    const Person* other = linkedPerson(context.database, family->spouseOf(parent.number()));
    if (other && isAncestorOrSelf(context.database, child, *other)) {
      context.prompts.showLinkProblem(kOwnAncestor);
      return nullptr;
    }
    return family;
  }
  // Tested only now, because a parent with all marriages used can still take the child into one of
  // them.
  if (isFull(parent)) {
    context.prompts.showMessage(linkMessage::sixMarriages, true);
    return nullptr;
  }
  Family* family = newFamily(context);
  // The family starts with parent alone; makeParent adds the child afterwards.
  if (family) setSpouse(*family, parent, role);
  return family;
}

// parent takes the empty place of the child's parent family.
void joinParentFamily(LinkContext& context, Family& family, Person& parent, ParentRole role) {
  const std::int16_t present = role == ParentRole::father ? family.husband() : family.wife();
  // Only an empty place is filled; a parent already there is not replaced.
  if (present != 0) return;
  const std::int16_t other = role == ParentRole::father ? family.wife() : family.husband();
  if (related(context, &parent, linkedPerson(context.database, other))) return;
  // makeParent tested only the dropped child, but parent also becomes a parent of its brothers and
  // sisters in this family.
  if (closesLoop(context.database, family, parent)) {
    context.prompts.showLinkProblem(kOwnAncestor);
    return;
  }
  if (isFull(parent)) {
    context.prompts.showMessage(linkMessage::sixMarriages, true);
    return;
  }
  setSpouse(family, parent, role);
}

}  // namespace

Person* linkedPerson(Database& database, std::int16_t number) {
  Person* person = database.persons.personByNumber(number);
  return person && person->isInUse() ? person : nullptr;
}

const Person* linkedPerson(const Database& database, std::int16_t number) {
  const Person* person = database.persons.personByNumber(number);
  return person && person->isInUse() ? person : nullptr;
}

Family* linkedFamily(Database& database, std::int16_t number) {
  Family* family = database.families.familyByNumber(number);
  return family && family->isInUse() ? family : nullptr;
}

const Family* linkedFamily(const Database& database, std::int16_t number) {
  const Family* family = database.families.familyByNumber(number);
  return family && family->isInUse() ? family : nullptr;
}

bool isRelated(const Database& database, const Person* a, const Person* x) {
  if (!a || !x) return false;
  // Reads a's links and not x's. Adoptive parents and siblings do not count as related here.
  for (const std::int16_t number : marriagesOf(*a)) {
    const Family* family = linkedFamily(database, number);
    if (family &&
        (family->spouseOf(a->number()) == x->number() || hasChild(*family, x->number()))) {
      return true;
    }
  }
  const Family* parents = linkedFamily(database, a->parentFamily());
  return parents && hasSpouse(*parents, x->number());
}

bool related(LinkContext& context, const Person* a, const Person* x) {
  if (!isRelated(context.database, a, x)) return false;
  context.prompts.showMessage(linkMessage::alreadyRelated, true);
  return true;
}

bool isAncestorOrSelf(const Database& database, const Person& ancestor, const Person& person) {
  // Upwards through natural and adoptive parents; seen stops a damaged database's loops.
  std::vector<const Person*> open{&person};
  std::vector<const Person*> seen;
  while (!open.empty()) {
    const Person* next = open.back();
    open.pop_back();
    // Compares addresses, so both arguments must be the database's own records; a copy of a person
    // would never be found.
    if (next == &ancestor) return true;
    if (std::find(seen.begin(), seen.end(), next) != seen.end()) continue;
    seen.push_back(next);
    // Empty or unused parents go in as numbers and are dropped below by linkedPerson.
    std::vector<std::int16_t> parents{next->adoptiveFather(), next->adoptiveMother()};
    if (const Family* family = linkedFamily(database, next->parentFamily())) {
      parents.push_back(family->husband());
      parents.push_back(family->wife());
    }
    for (const std::int16_t number : parents) {
      if (const Person* parent = linkedPerson(database, number)) open.push_back(parent);
    }
  }
  return false;
}

bool marry(LinkContext& context, Person& a, Person& b) {
  // Only a warning: the marriage still goes on.
  if (a.isMale() == b.isMale()) context.prompts.showMessage(linkMessage::wrongSex, true);
  for (const std::int16_t number : marriagesOf(a)) {
    const Family* family = linkedFamily(context.database, number);
    if (family && hasSpouse(*family, b.number())) {
      context.prompts.showMessage(linkMessage::alreadyMarried, true);
      return false;
    }
  }
  if (reuseFamilyOf(context, a, b) || reuseFamilyOf(context, b, a)) {
    // A family was chosen, but the loop test may have refused it, so the links themselves tell
    // whether the two are now married.
    return isRelated(context.database, &a, &b);
  }
  // Comes after the reuse, since a person with all marriages used may still have one that lacks a
  // spouse.
  if (isFull(a) || isFull(b)) {
    context.prompts.showMessage(linkMessage::sixMarriages, true);
    return false;
  }
  Family* family = newFamily(context);
  if (!family) return false;
  // b's sex alone decides: a male b is the husband whatever a is, and with two women a takes the
  // husband's place.
  Person& husband = b.isMale() ? b : a;
  Person& wife = b.isMale() ? a : b;
  family->setHusband(husband);
  family->setWife(wife);
  return true;
}

void makeChild(LinkContext& context, Person& child, Person& parent) {
  // A child has one natural parent family, so a second one is refused before anything is asked.
  if (child.parentFamily() != 0) {
    context.prompts.showMessage(linkMessage::alreadyHasParents, true);
    return;
  }
  if (isAncestorOrSelf(context.database, child, parent)) {
    context.prompts.showLinkProblem(kOwnAncestor);
    return;
  }
  const std::vector<std::int16_t> marriages = marriagesOf(parent);
  // Without a marriage there is no other spouse to test, so the child goes straight into a new
  // family with parent alone.
  if (marriages.empty()) {
    Family* family = newFamily(context);
    if (!family) return;
    setSpouse(*family, parent, parent.isMale() ? ParentRole::father : ParentRole::mother);
    addChildTo(context, *family, child);
    return;
  }
  for (const std::int16_t number : marriages) {
    Family* family = linkedFamily(context.database, number);
    if (!family) continue;
    // A single marriage is taken without asking. With several, each is offered in turn, and if
    // none gets a yes nothing is linked.
    if (marriages.size() == 1 ||
        context.prompts.chooseMarriage(context.database, *family) == Prompts::MarriageAnswer::yes) {
      addChildToMarriage(context, *family, child, parent);
      return;
    }
  }
}

void makeParent(LinkContext& context, Person& parent, Person& child, ParentRole role,
                bool adoptive) {
  if (isWrongSex(parent, role)) context.prompts.showMessage(linkMessage::wrongSex, true);
  // Stands before the adoptive branch because the walk follows adoptive links too, so these must
  // not close a circle either.
  if (isAncestorOrSelf(context.database, child, parent)) {
    context.prompts.showLinkProblem(kOwnAncestor);
    return;
  }
  if (adoptive) {
    // Fields 70 and 71 of the child hold the adoptive father and mother; no family record is
    // touched, so the limits on marriages and children do not apply.
    child.setField(role == ParentRole::father ? 70 : 71, parent.number());
    return;
  }
  // A child with a parent family can only have its empty place filled; choosing or making a family
  // is for a child without one.
  if (Family* family = linkedFamily(context.database, child.parentFamily())) {
    joinParentFamily(context, *family, parent, role);
    return;
  }
  Family* family = parentFamilyFor(context, parent, child, role);
  if (family) addChildTo(context, *family, child);
}

void removeLink(Database& database, Person& dragged, Person& shown, LinkKind kind, bool adoptive) {
  if (kind != LinkKind::childOrSpouse) {
    if (adoptive) {
      shown.setField(kind == LinkKind::father ? 70 : 71, std::int16_t{0});
    } else {
      // The child leaves the family as a whole, so dragging out a natural father also ends the
      // link to the mother. The numbers are a copy, so removing members cannot disturb the loop.
      for (const std::int16_t number : marriagesOf(dragged)) {
        if (Family* family = linkedFamily(database, number)) {
          family->removeMember(database.persons, shown.number());
        }
      }
      // Also when damaged links named a parent family the dragged parent does not list.
      if (Family* family = linkedFamily(database, shown.parentFamily())) {
        family->removeMember(database.persons, shown.number());
      }
      shown.setParentFamily(0);
    }
  }
  // Runs for every kind of link and goes through all of shown's marriages, as the caller does not
  // say which one dragged belongs to.
  for (const std::int16_t number : marriagesOf(shown)) {
    if (Family* family = linkedFamily(database, number)) {
      family->removeMember(database.persons, dragged.number());
    }
  }
}

}  // namespace kinvela
