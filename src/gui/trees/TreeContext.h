#pragma once

#include <cstdint>
#include <functional>

class QWidget;

namespace kinvela {

struct Database;
class Help;
struct Profile;
class SystemDialogs;
struct Today;

// What the tree setup and the tree windows work with: the open database, the profile
// (box choices, window placement), the pick lists' today and lastPickedRow, messages and
// help. adopt takes each tree window as it opens, so that the program can close it when
// the database it shows is no longer the open one.
struct TreeContext {
  Database& database;
  Profile& profile;
  const Today& today;
  std::int16_t& lastPickedRow;
  SystemDialogs& dialogs;
  Help& help;
  std::function<void(QWidget& window)> adopt;
};

}  // namespace kinvela
