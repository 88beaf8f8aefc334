// The .GEN reader on arbitrary bytes: it must refuse or read without fault, and what it
// reads must write back to bytes that read the same, and survive the integrity check.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>

#include "core/database/DatabaseFile.h"
#include "core/database/IntegrityCheck.h"

namespace {

using namespace kinvela;

// Cleans up every person it is asked about, so the clean-up runs on damaged links too.
class CleaningPrompts : public Prompts {
 public:
  CleanUpAnswer askCleanUp(const std::string&) override { return CleanUpAnswer::cleanUp; }
  void showDataCorrupt(int, int) override {}
  SaveAnswer askSaveChanges() override { return SaveAnswer::no; }
  void showMessage(int, bool) override {}
  void showFileProblem(const std::string&, const std::string&) override {}
  void showLinkProblem(const std::string&) override {}
  MarriageAnswer chooseMarriage(const Database&, const Family&) override {
    return MarriageAnswer::no;
  }
  int selectSpouse(const Database&, const Person&) override { return 0; }
  std::optional<std::string> chooseFileToOpen(const std::string&) override { return {}; }
  std::optional<std::string> chooseFileToSaveAs(const std::string&, bool) override { return {}; }
};

// Reads every text and sets some in records of any layout the reader accepted, one
// taken from another text of the same record.
void changeEveryRecord(Database& database) {
  for (Person* person : database.persons) {
    if (!person) continue;
    for (FieldCode code = 1; code <= 26; ++code) person->fieldText(code, true);
    person->setTextSlot(Person::kNameSlot, person->textSlot(Person::kNotesSlot));
    person->event(Person::kBurial)->setPlace("Ribe");
    person->event(Person::kBirth)->setDate(person->event(Person::kDeath)->source());
  }
  for (Family* family : database.families) {
    if (!family) continue;
    family->setMarriagePlace(family->marriageSource());
    family->setDivorceDate("1900");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  DatabaseContent content;
  if (decodeDatabase(std::span(data, size), content)) return 0;
  const auto written = encodeDatabase(content.persons, content.families);
  DatabaseContent again;
  if (decodeDatabase(written, again)) std::abort();
  if (encodeDatabase(again.persons, again.families) != written) std::abort();

  Database database;
  database.persons = std::move(content.persons);
  database.families = std::move(content.families);
  CleaningPrompts prompts;
  findIntegrityProblem(database, prompts);
  changeEveryRecord(database);
  // Whatever was read and changed must still make a readable file.
  DatabaseContent changed;
  if (decodeDatabase(encodeDatabase(database.persons, database.families), changed)) std::abort();
  return 0;
}
