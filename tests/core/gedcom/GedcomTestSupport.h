#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/database/Database.h"
#include "core/gedcom/GedcomImport.h"

namespace kinvela::test {

inline constexpr Today kGedcomToday{1996, 3, 5};

// Small databases built by person number; children are undated, so they stay in the
// order given.
class DatabaseBuilder {
 public:
  explicit DatabaseBuilder(Database& database) : db_(database) {}

  Person& person(std::int16_t n) {
    while (db_.persons.count() < n) db_.persons.addPerson();
    return *db_.persons.personByNumber(n);
  }
  Person& named(std::int16_t n, const std::string& name, bool male = true) {
    Person& p = person(n);
    p.setTextSlot(Person::kNameSlot, name);
    p.setMale(male);
    return p;
  }
  // A family of husband and wife (0 = none) with children.
  Family& couple(std::int16_t husband, std::int16_t wife,
                 std::initializer_list<std::int16_t> children = {}) {
    Family& family = *db_.families.addFamily();
    if (husband != 0) {
      EXPECT_TRUE(family.setHusband(person(husband)));
    }
    if (wife != 0) {
      EXPECT_TRUE(family.setWife(person(wife)));
    }
    for (std::int16_t child : children) {
      EXPECT_TRUE(family.addChild(person(child), db_.persons, 1, kGedcomToday));
    }
    return family;
  }

 private:
  Database& db_;
};

// The lines of a GEDCOM text written by this program; every line must end in CR LF.
inline std::vector<std::string> crLfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "text does not end in CR LF";
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Imports text as the file at path (which need not exist: only the new database's name
// is taken from it).
inline ImportOutcome importText(const std::string& text, Database& database,
                                const Profile& profile = Profile(), bool createNew = true,
                                const std::string& path = "/data/SMITH.GED") {
  std::unique_ptr<std::FILE, FileCloser> file(std::tmpfile());
  std::fwrite(text.data(), 1, text.size(), file.get());
  std::rewind(file.get());
  ImportOptions options;
  options.createNewDatabase = createNew;
  return importGedcom(file.get(), path, database, profile, options);
}

// Lines joined with the given line end, and a last line end.
inline std::string joinLines(std::initializer_list<std::string> lines,
                             const std::string& lineEnd = "\r\n") {
  std::string text;
  for (const std::string& line : lines) text += line + lineEnd;
  return text;
}

}  // namespace kinvela::test
