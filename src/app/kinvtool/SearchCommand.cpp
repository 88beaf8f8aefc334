// kinvtool search: the persons, and with --families the families, whose texts hold a
// text, each with the kind of field where it was found.

#include <cstdio>
#include <optional>
#include <sstream>
#include <string>

#include "app/kinvtool/Arguments.h"
#include "app/kinvtool/Commands.h"
#include "app/kinvtool/ToolSupport.h"
#include "app/kinvtool/Usage.h"
#include "core/database/DatabaseFile.h"
#include "core/editing/TextSearch.h"
#include "core/text/StringTable.h"
#include "core/text/Windows1252.h"

namespace kinvela::tool {

namespace {

// Ties a word of --fields to the switch it sets. The pointer to member lets groupsOf set the right
// field of any SearchGroups without a branch for each word.
struct FieldGroup {
  const char* word;
  bool SearchGroups::*chosen;
};

constexpr FieldGroup kFieldGroups[] = {
    {"names", &SearchGroups::names},       {"dates", &SearchGroups::dates},
    {"places", &SearchGroups::places},     {"sources", &SearchGroups::sources},
    {"addresses", &SearchGroups::address}, {"notes", &SearchGroups::notes},
    {"other", &SearchGroups::other},
};

// The groups a comma-separated list names; nullopt on a word that names none, and on an
// empty list, which would search nothing.
std::optional<SearchGroups> groupsOf(const std::string& list) {
  if (list.empty()) return std::nullopt;
  SearchGroups groups;
  std::istringstream words(list);
  for (std::string word; std::getline(words, word, ',');) {
    const FieldGroup* found = nullptr;
    for (const FieldGroup& group : kFieldGroups) {
      if (word == group.word) found = &group;
    }
    if (!found) return std::nullopt;
    groups.*found->chosen = true;
  }
  return groups;
}

}  // namespace

int runSearch(int argc, char** argv) {
  const auto args = parseArguments(argc, argv, 2, {"fields"}, {"families"});
  if (!args || args->positional.size() != 2) return usageError(kSearchUsage);
  SearchScope scope = SearchScope::everything();
  scope.marriages = args->flag("families");
  if (const auto fields = args->option("fields")) {
    const auto groups = groupsOf(*fields);
    if (!groups) return usageError(kSearchUsage);
    scope.groups = *groups;
  }
  const std::string key = searchKey(utf8ToWindows1252(args->positional[1]));
  if (key.size() < kMinSearchKeyLength) {
    std::fprintf(stderr, "kinvtool: the text to search for needs at least %zu characters\n",
                 kMinSearchKeyLength);
    return 2;
  }

  const std::string& file = args->positional[0];
  Database database;
  if (const auto error = readDatabase(database, file)) return failure(file, describe(*error));

  for (const SearchHit& hit : searchDatabase(database, key, scope)) {
    std::printf("%d\t%s\n", hit.number, windows1252ToUtf8(text(hit.labelId)).c_str());
  }
  return 0;
}

}  // namespace kinvela::tool
