#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/database/Database.h"
#include "core/dates/Today.h"
#include "core/printouts/ReportRecords.h"

namespace kinvela {

struct Profile;

// What a text search looks through: the person field groups, and whether the families'
// marriage fields are searched too (they are gated by the dates, places and sources groups).
struct SearchScope {
  SearchGroups groups;
  bool marriages = false;

  // Every group and the families: how the search starts.
  static SearchScope everything();
};

// Shorter keys are not searched for.
constexpr std::size_t kMinSearchKeyLength = 3;

// The typed key with the letters a-z as A-Z; every other character stays as typed.
std::string searchKey(std::string_view typed);

// The string number of the label of a field where a search found its text (272-285); 0
// for a field the search does not look at.
std::uint16_t searchLabelId(int fieldCode);

// Every person in use, in number order, that has key in a field of the scope, then (with
// marriages) every such family; each is listed once, at the first field that holds key.
// key is matched as it stands (see searchKey).
std::vector<SearchHit> searchDatabase(const Database& database, std::string_view key,
                                      const SearchScope& scope);

// The text a hit shows after its label: for a person its pick-list row, for a family
// "husband (n) / wife (n)", where a missing spouse shows nothing.
std::string searchHitText(const SearchHit& hit, const Database& database, const Profile& profile,
                          const Today& today);

}  // namespace kinvela
