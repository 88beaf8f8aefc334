#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/database/Family.h"
#include "core/database/Person.h"
#include "core/shell/Prompts.h"

namespace kinvela::test {

// Answers the core's questions from a script and records every question asked.
class ScriptedPrompts : public Prompts {
 public:
  CleanUpAnswer cleanUpAnswer = CleanUpAnswer::exit;
  SaveAnswer saveAnswer = SaveAnswer::no;
  std::optional<std::string> openName;    // nullopt: the open dialog is cancelled
  std::optional<std::string> saveAsName;  // nullopt: the save-as dialog is cancelled
  // Answers to USE_MARRIAGE and SELECT_SPOUSE in turn; when they run out, "&No" and
  // "None of the listed", as closing the dialog answers.
  std::deque<MarriageAnswer> marriageAnswers;
  std::deque<int> spouseAnswers;

  std::vector<std::string> cleanUpNames;
  std::vector<std::pair<int, int>> dataCorrupt;  // position, code
  int saveQuestions = 0;
  std::vector<std::pair<int, bool>> messages;                     // number, beep
  std::vector<std::pair<std::string, std::string>> fileProblems;  // file, problem
  std::vector<std::string> openStarts;
  std::vector<std::string> saveAsStarts;
  std::vector<bool> saveAsStartsAreOpenFile;
  std::vector<std::string> linkProblems;
  std::vector<int> marriageQuestions;  // family numbers
  std::vector<int> spouseQuestions;    // person numbers

  CleanUpAnswer askCleanUp(const std::string& personName) override {
    cleanUpNames.push_back(personName);
    return cleanUpAnswer;
  }
  void showDataCorrupt(int position, int code) override {
    dataCorrupt.emplace_back(position, code);
  }
  SaveAnswer askSaveChanges() override {
    ++saveQuestions;
    return saveAnswer;
  }
  void showMessage(int n, bool beep) override { messages.emplace_back(n, beep); }
  void showFileProblem(const std::string& fileName, const std::string& problem) override {
    fileProblems.emplace_back(fileName, problem);
  }
  void showLinkProblem(const std::string& problem) override { linkProblems.push_back(problem); }
  MarriageAnswer chooseMarriage(const Database&, const Family& family) override {
    marriageQuestions.push_back(family.number());
    return next(marriageAnswers, MarriageAnswer::no);
  }
  int selectSpouse(const Database&, const Person& person) override {
    spouseQuestions.push_back(person.number());
    return next(spouseAnswers, 0);
  }
  std::optional<std::string> chooseFileToOpen(const std::string& start) override {
    openStarts.push_back(start);
    return openName;
  }
  std::optional<std::string> chooseFileToSaveAs(const std::string& start,
                                                bool startIsOpenFile) override {
    saveAsStarts.push_back(start);
    saveAsStartsAreOpenFile.push_back(startIsOpenFile);
    return saveAsName;
  }

 private:
  template <class Answer>
  static Answer next(std::deque<Answer>& answers, Answer closed) {
    if (answers.empty()) return closed;
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

}  // namespace kinvela::test
