#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory_resource>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/database/FamilyList.h"
#include "core/database/PersonList.h"
#include "core/gedcom/CharacterSets.h"
#include "core/gedcom/GedcomImport.h"
#include "core/gedcom/GedcomLines.h"
#include "core/gedcom/OneSidedLinks.h"
#include "core/gedcom/TwoSidedLinks.h"
#include "core/shell/Profile.h"

namespace kinvela {

// Lets a table of names be asked with a view, without a string made for it.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const {
    return std::hash<std::string_view>{}(name);
  }
};

// The cross-reference names of one kind of record (INDI or FAM), each with the position
// (from 1) of its record in the file; the first record of a name keeps it. Each name is
// held in the table (a short one within its entry), so a look-up does not go back to the
// text of the file.
using CrossReferenceNames = std::pmr::unordered_map<std::string, int, NameHash, std::equal_to<>>;

// The import's last pass: takes the lines of the file, one after another, into the new
// persons and families and tells the result what it did not take. Links are made at the
// end, once both sides of each are known.
class RecordFiller {
 public:
  struct Tables {
    const CrossReferenceNames& personIds;
    const CrossReferenceNames& familyIds;
    int personBase;  // the records the database keeps before the new ones
    int familyBase;
    int total;  // INDI and FAM records of the file, for the progress
  };

  // persons and families get a new record for each INDI and FAM record of the file, in
  // file order. progress, when set, hears of each record as it begins.
  RecordFiller(const Profile& profile, const Tables& tables, GedcomCharset charset,
               PersonList& persons, FamilyList& families, ImportResult& result,
               const ImportProgress& progress);

  // One line of the file, without its line end; cut: the line was longer than that.
  void take(std::string_view text, bool cut);
  // After the last line: makes the links both sides state, and those one side states where
  // the other has room for them, and lists the others; then the lines not handled go into
  // the result in file order.
  void finish();

 private:
  // What the line above at each level was, so a line knows what it belongs to.
  struct Parent {
    GedcomTag tag = GedcomTag::none;
    bool handled = false;
  };
  // Deeper lines have no parent. Two more entries: the one after the last tracked level
  // stays empty, the last takes what deeper lines would leave, so no level needs a test.
  static constexpr int kTrackedLevels = 64;

  bool interpret(const GedcomLine& line);
  bool startPerson(const GedcomLine& line);
  bool startFamily(const GedcomLine& line);
  void startRecord(const GedcomLine& line);
  bool firstOfEvent(GedcomTag tag);
  bool personLine(const GedcomLine& line);
  bool familyLine(const GedcomLine& line);
  bool headerLine(const GedcomLine& line);
  bool submitterLine(const GedcomLine& line);

  Parent parentOf(int level) const;
  void remember(int level, GedcomTag tag, bool handled);
  std::string_view value(const GedcomLine& line);
  // A text into a field that holds capacity characters; a longer one is kept cut and
  // listed among the cut values.
  template <class Record>
  bool setText(Record& record, SetCode code, const GedcomLine& line,
               std::size_t capacity = kMaxTextLength);
  std::string recordLabel() const;
  bool setUserField(Person& person, std::int16_t meaning, const GedcomLine& line);
  bool addMarriage(Person& person, const GedcomLine& line);
  bool setParentFamily(Person& person, const GedcomLine& line);
  bool setSpouse(Family& family, SetCode code, const GedcomLine& line);
  bool addChild(Family& family, const GedcomLine& line);
  // How many links of kind (to number, unless 0) the record being read states.
  int claimsOfRecord(LinkClaim::Kind kind, int number = 0) const;
  bool claim(LinkClaim::Kind kind, int person, int family);
  void makeLink(const LinkClaim& link);
  void recordDone();
  void notHandled(std::string_view text, std::size_t order);

  // A line for the result's list, with its place in the file.
  struct Listed {
    std::size_t order;
    std::string text;
  };

  const Profile& profile_;
  const Tables& tables_;
  PersonList& persons_;
  FamilyList& families_;
  const GedcomCharset charset_;
  ImportResult& result_;
  const ImportProgress& progress_;

  GedcomTag recordKind_ = GedcomTag::none;
  GedcomTag context_ = GedcomTag::none;
  std::array<Parent, kTrackedLevels + 2> parents_{};
  int lastLevel_ = 0;  // of the line before; the parents deeper than it are gone
  int personsSeen_ = 0;
  int familiesSeen_ = 0;
  Person* person_ = nullptr;
  Family* family_ = nullptr;
  std::string undoubled_;
  std::string converted_;
  std::string name_;
  int lost_ = 0;

  std::size_t order_ = 0;  // of the line being read
  std::string_view text_;  // that line, as read
  std::string_view recordXref_;
  std::uint64_t eventsSeen_ = 0;  // bits by tag code: the events the record has
  bool skippingEvent_ = false;    // in the lines of an event the record already had
  std::vector<LinkClaim> claims_;
  std::size_t recordClaims_ = 0;  // where the claims of the record being read begin
  std::vector<Listed> listed_;
};

}  // namespace kinvela
