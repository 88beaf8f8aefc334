#pragma once

#include <array>
#include <string>

namespace kinvela {

class Help;
struct Profile;
class SystemDialogs;
struct Today;

// The function-key texts of the entry fields: F1-F8 use the first eight. They live for
// the run and are not saved.
using FieldMacros = std::array<std::string, 12>;

// The program state the entry fields work with, handed to every FieldEdit.
struct FieldContext {
  FieldMacros& fieldMacros;
  bool& databaseChanged;
  const Profile& profile;  // dateFormat of the date check, read at each check
  const Today& today;
  SystemDialogs& dialogs;  // the date check's beep
  Help& help;              // the date check's Help button
};

}  // namespace kinvela
