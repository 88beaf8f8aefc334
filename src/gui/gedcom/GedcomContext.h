#pragma once

#include <QString>
#include <cstdint>

namespace kinvela {

struct Database;
class Help;
struct Profile;
class Prompts;
class SystemDialogs;
struct Today;

// What the GEDCOM windows work with: the open database and the program's state around it.
struct GedcomContext {
  Database& database;
  const Profile& profile;
  const Today& today;
  std::int16_t& lastPickedRow;  // of the person pick lists
  SystemDialogs& dialogs;
  Help& help;
  Prompts& prompts;
  // The path the export and import dialogs share: the last one chosen in either.
  QString& gedcomPath;
};

}  // namespace kinvela
