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
  bool askSaveChanges() override { return false; }
  void showMessage(int, bool) override {}
  std::optional<std::string> chooseFileToOpen(const std::string&) override { return {}; }
  std::optional<std::string> chooseFileToSaveAs(const std::string&) override { return {}; }
};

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
  encodeDatabase(database.persons, database.families);
  return 0;
}
