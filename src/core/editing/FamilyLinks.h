#pragma once

#include <cstdint>

#include "core/database/Database.h"
#include "core/dates/DateParser.h"
#include "core/dates/Today.h"
#include "core/shell/Prompts.h"

namespace kinvela {

// Numbered messages (showMessage n shows string n + 15) of the linking rules.
namespace linkMessage {
constexpr int alreadyHasParents = 1;
constexpr int alreadyMarried = 2;
constexpr int sixMarriages = 3;
constexpr int wrongSex = 4;
constexpr int alreadyRelated = 16;
}  // namespace linkMessage

// What every linking operation works with: the database, the user to ask, and what
// addChild needs to keep children in birth order.
struct LinkContext {
  Database& database;
  Prompts& prompts;
  DateFormat dateFormat = 1;
  Today today;
};

enum class ParentRole { father, mother };

// A person of a link; empty slots and numbers beyond the list are none.
Person* linkedPerson(Database& database, std::int16_t number);
const Person* linkedPerson(const Database& database, std::int16_t number);
Family* linkedFamily(Database& database, std::int16_t number);
const Family* linkedFamily(const Database& database, std::int16_t number);

// true when x is a spouse of a in one of a's marriages, a child of one of them, or a
// parent in a's parent family; false when either is none.
bool isRelated(const Database& database, const Person* a, const Person* x);
// isRelated, and when true message 16 with a beep.
bool related(LinkContext& context, const Person* a, const Person* x);

// true when ancestor is person or one of person's ancestors, natural or adoptive.
bool isAncestorOrSelf(const Database& database, const Person& ancestor, const Person& person);

// Links a and b as husband and wife: reuses a family of either that lacks a spouse when
// the user agrees, otherwise makes a new one (b is the husband when male). false when
// they were married already or a seventh marriage would be needed.
bool marry(LinkContext& context, Person& a, Person& b);

// child becomes a child of one of parent's marriages (asked when there are several), or
// of a new family when parent has none.
void makeChild(LinkContext& context, Person& child, Person& parent);

// parent becomes child's father or mother: in the parent family, in one of parent's
// marriages chosen by the user, or in a new family. adoptive sets the one-sided adoptive
// link instead.
void makeParent(LinkContext& context, Person& parent, Person& child, ParentRole role,
                bool adoptive);

// The links a drag back to the list of all persons removes. from is what was dragged
// relative to shown: a child or spouse leaves shown's marriages; a parent also loses
// shown as its child (or, adoptive, the adoptive link is cut).
enum class LinkKind { childOrSpouse, father, mother };
void removeLink(Database& database, Person& dragged, Person& shown, LinkKind kind, bool adoptive);

}  // namespace kinvela
