/*
 * Finds a key in persons and families and words the hits for display. The caller folds the typed
 * text with searchKey first, since searchDatabase passes the key on unchanged. Hits carry a
 * number, a person-or-family flag and a label id rather than pointers, and searchHitText looks the
 * number up again when the text is wanted.
 */
#include "core/editing/TextSearch.h"

#include <array>
#include <utility>

#include "core/editing/ListText.h"

namespace kinvela {

namespace {

constexpr std::uint16_t kMarriageLabel = 285;

// The label string of each person field code, 0 where the search does not look.
constexpr std::array<std::uint16_t, 26> kPersonLabels = {
    0,                                       // no field 0
    272,                                     // 1 name
    273, 274, 275, 276, 277, 278, 279, 280,  // 2-9 event dates and places
    281, 281, 281, 281, 281, 281,            // 10-15 birth name ... user field 3
    0,   282, 283,                           // 16, 17 address, 18 notes
    284, 0,   284, 0,   284, 0,   284,       // 19, 21, 23, 25 event sources
};

// The name and number of a spouse, nothing for none.
std::string spouseText(const Database& database, int number) {
  const Person* person = database.persons.personByNumber(number);
  return person && person->isInUse() ? person->nameWithNumber(true) : "";
}

}  // namespace

// The flags are given by position, so a change to the groups in SearchGroups has to be matched
// here.
SearchScope SearchScope::everything() { return {{true, true, true, true, true, true, true}, true}; }

std::string searchKey(std::string_view typed) {
  std::string key(typed);
  for (char& c : key) {
    // Bytes outside a-z, accented letters included, stay as they are, so the key keeps its length.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return key;
}

std::uint16_t searchLabelId(int fieldCode) {
  // These codes lie past the end of kPersonLabels, which stops at 25, so they are tested before
  // the table. Code 17 gives 282, while 26 and negative codes give 0.
  if (fieldCode >= 30 && fieldCode <= 33) return kMarriageLabel;
  return fieldCode >= 0 && fieldCode < static_cast<int>(kPersonLabels.size())
             ? kPersonLabels[static_cast<std::size_t>(fieldCode)]
             : 0;
}

std::vector<SearchHit> searchDatabase(const Database& database, std::string_view key,
                                      const SearchScope& scope) {
  std::vector<SearchHit> hits;
  for (const Person* person : database.persons) {
    if (!person || !person->isInUse()) continue;
    // findText yields one field code at most, so a person with the key in several fields makes a
    // single hit.
    if (const auto code = person->findText(key, scope.groups)) {
      hits.push_back({person->number(), true, searchLabelId(*code)});
    }
  }
  if (!scope.marriages) return hits;
  for (const Family* family : database.families) {
    if (!family || !family->isInUse()) continue;
    // Which field matched does not matter here, as marriage fields share one label. The groups
    // still limit what is searched.
    if (family->findText(key, scope.groups)) {
      hits.push_back({family->number(), false, kMarriageLabel});
    }
  }
  return hits;
}

std::string searchHitText(const SearchHit& hit, const Database& database, const Profile& profile,
                          const Today& today) {
  if (hit.isPerson) {
    const Person* person = database.persons.personByNumber(hit.number);
    // The first-name form is used whatever order the pick lists are in.
    return person ? listText(ListMode::firstName, *person, profile, today) : "";
  }
  const Family* family = database.families.familyByNumber(hit.number);
  if (!family) return "";
  // The separator stays when a spouse is missing, so a family with neither gives just " / ".
  return spouseText(database, family->husband()) + " / " + spouseText(database, family->wife());
}

}  // namespace kinvela
