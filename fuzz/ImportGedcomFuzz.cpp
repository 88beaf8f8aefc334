// The GEDCOM importer on arbitrary bytes: it must refuse or import without fault, leave
// every person and family within its limits and every link within the lists and stated on
// both sides, and what it imported must export to a sound file that imports again.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "core/database/IntegrityCheck.h"
#include "core/gedcom/GedcomExport.h"
#include "core/gedcom/GedcomImport.h"

namespace {

using namespace kinvela;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

void require(bool condition) {
  if (!condition) std::abort();
}

void checkLimits(const Database& db) {
  const int persons = db.persons.count();
  const int families = db.families.count();
  require(persons <= PersonList::kMaxCount && families <= FamilyList::kMaxCount);
  for (int k = 1; k <= persons; ++k) {
    const Person& p = *db.persons.personByNumber(k);
    require(p.number() == 0 || p.number() == k);
    require(p.marriageCount() >= 0 && p.marriageCount() <= Person::kMaxMarriages);
    require(p.parentFamily() >= 0 && p.parentFamily() <= families);
    for (int i = 1; i <= Person::kMaxMarriages; ++i) {
      const int f = p.marriage(i);
      require((i <= p.marriageCount()) == (f != 0) && f >= 0 && f <= families);
      for (int j = 1; j < i; ++j) require(f == 0 || p.marriage(j) != f);
    }
  }
  for (int k = 1; k <= families; ++k) {
    const Family& f = *db.families.familyByNumber(k);
    require(f.number() == 0 || f.number() == k);
    require(f.childCount() >= 0 && f.childCount() <= Family::kMaxChildren);
    require(f.husband() >= 0 && f.husband() <= persons && f.wife() >= 0 && f.wife() <= persons);
    for (int i = 1; i <= f.childCount(); ++i) require(f.child(i) > 0 && f.child(i) <= persons);
  }
}

// The integrity check may ask nothing: a sound database gives it nothing to ask.
class NoAnswers : public Prompts {
 public:
  CleanUpAnswer askCleanUp(const std::string&) override { std::abort(); }
  void showDataCorrupt(int, int) override { std::abort(); }
  SaveAnswer askSaveChanges() override { std::abort(); }
  void showMessage(int, bool) override { std::abort(); }
  void showFileProblem(const std::string&, const std::string&) override { std::abort(); }
  void showLinkProblem(const std::string&) override { std::abort(); }
  MarriageAnswer chooseMarriage(const Database&, const Family&) override { std::abort(); }
  int selectSpouse(const Database&, const Person&) override { std::abort(); }
  std::optional<std::string> chooseFileToOpen(const std::string&) override { std::abort(); }
  std::optional<std::string> chooseFileToSaveAs(const std::string&, bool) override {
    std::abort();
  }
};

void checkSound(Database& db) {
  NoAnswers prompts;
  require(!findIntegrityProblem(db, prompts).has_value());
}

ImportOutcome importBytes(const std::string& bytes, Database& db, const Profile& profile,
                          bool createNew) {
  std::unique_ptr<std::FILE, FileCloser> file(
      fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb"));
  require(file != nullptr);
  ImportOptions options;
  options.createNewDatabase = createNew;
  return importGedcom(file.get(), "FUZZ.GED", db, profile, options);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  Profile profile;
  profile.userFieldTag = {1, 3, 5};
  Database db;
  const ImportOutcome first = importBytes(bytes, db, profile, true);
  if (first.failure) {
    require(db.persons.count() == 0 && db.families.count() == 0);
    return 0;
  }
  require(first.result.linesNotHandled == static_cast<int>(first.result.notHandled.size()));
  require(first.result.persons == db.persons.count());
  checkLimits(db);
  checkSound(db);

  // Added once more: the second copy is numbered after the first.
  const ImportOutcome second = importBytes(bytes, db, profile, false);
  require(second.failure || db.persons.count() == 2 * first.result.persons);
  checkLimits(db);
  checkSound(db);

  // What was imported exports to lines that each begin with a level, and imports again.
  const auto set = collectExportSet(db, kIncludeAllPersons, nullptr);
  const std::string text = gedcomText(*set, profile, Today{}, "FUZZ.GED");
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find("\r\n", start);
    require(end != std::string::npos && end > start && text[start] >= '0' && text[start] <= '9');
    require(text.find_first_of("\r\n", start) == end);
    start = end + 2;
  }
  Database again;
  const ImportOutcome back = importBytes(text, again, profile, true);
  require(!back.failure);
  checkLimits(again);
  return 0;
}
