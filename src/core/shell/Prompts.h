#pragma once

#include <optional>
#include <string>

namespace kinvela {

struct Database;
class Family;
class Person;

// What the core asks the user. The gui answers with its dialogs; tests and kinvtool
// answer from a script. Every call is modal: it returns when the user has answered.
class Prompts {
 public:
  enum class CleanUpAnswer { exit, cleanUp };
  // none: the question was closed without an answer.
  enum class SaveAnswer { yes, no, none };
  // Closing USE_MARRIAGE without an answer counts as no.
  enum class MarriageAnswer { yes, no };

  virtual ~Prompts() = default;

  // CLEAN1: the person (its name, Windows-1252) holds a number that is not its position.
  virtual CleanUpAnswer askCleanUp(const std::string& personName) = 0;

  // DATACORRUPT with its beep: the check stopped at position with finding code.
  virtual void showDataCorrupt(int position, int code) = 0;

  // SAVEQUESTION.
  virtual SaveAnswer askSaveChanges() = 0;

  // Message n: string-table text n + 15, caption "Message".
  virtual void showMessage(int n, bool beep) = 0;

  // A message of the program's own, with a beep, about the file fileName (spelled as the
  // file system spells it): problem says in plain English what went wrong and why.
  virtual void showFileProblem(const std::string& fileName, const std::string& problem) = 0;

  // A link the program refuses for a reason of its own, with a beep: problem says in plain
  // English why (Windows-1252).
  virtual void showLinkProblem(const std::string& problem) = 0;

  // USE_MARRIAGE: "Is this the marriage to be used ?" about family.
  virtual MarriageAnswer chooseMarriage(const Database& database, const Family& family) = 0;

  // SELECT_SPOUSE for person: 0 "None of the listed" (also when closed without an
  // answer), k the person's marriage k.
  virtual int selectSpouse(const Database& database, const Person& person) = 0;

  // The file dialogs; nullopt when the user cancels. start is the name to show first.
  // Saving onto an existing file asks first, unless it is start and startIsOpenFile.
  virtual std::optional<std::string> chooseFileToOpen(const std::string& start) = 0;
  virtual std::optional<std::string> chooseFileToSaveAs(const std::string& start,
                                                        bool startIsOpenFile) = 0;
};

}  // namespace kinvela
