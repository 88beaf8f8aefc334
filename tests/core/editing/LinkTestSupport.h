#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "../database/ScriptedPrompts.h"
#include "core/database/Database.h"
#include "core/editing/FamilyLinks.h"

namespace kinvela::test {

// Every link that is not kept on both sides, described; empty when all are.
std::vector<std::string> oneSidedLinks(const Database& database);

// A person who is his or her own ancestor through natural or adoptive parents; 0 when
// there is none.
std::int16_t ownAncestor(const Database& database);

std::vector<std::int16_t> childrenOf(const Family& family);
std::vector<std::int16_t> marriagesOf(const Person& person);

// A small database built by hand, with scripted answers to every question.
class LinkTest : public ::testing::Test {
 protected:
  Database database;
  ScriptedPrompts prompts;
  LinkContext context{database, prompts, 1, Today{2000, 1, 1}};

  // A new person; birth is a date in format 1 ("12 Mar 1850") or "".
  Person& person(const std::string& name, bool male, const std::string& birth = "");
  Person& man(const std::string& name, const std::string& birth = "") {
    return person(name, true, birth);
  }
  Person& woman(const std::string& name, const std::string& birth = "") {
    return person(name, false, birth);
  }
  // A family of husband and wife (either may be null) and children in this order.
  Family& family(Person* husband, Person* wife, std::initializer_list<Person*> children = {});

  Family& familyNumber(int n) { return *database.families.familyByNumber(n); }
  int familyCount() const { return database.families.count(); }
  std::vector<int> messages() const;

  // The database is sound: the check finds nothing, every link has both sides, nobody is
  // his own ancestor.
  void expectSound();
};

}  // namespace kinvela::test
