/*
 * Looks up numbered texts in a table built from the compiled-in source. The first call of text
 * parses and converts everything; later calls only search, and the references they return stay
 * valid because the table is not altered afterwards.
 */
#include "core/text/StringTable.h"

#include <charconv>
#include <string_view>
#include <unordered_map>

#include "core/text/Windows1252.h"

namespace kinvela {

namespace detail {
extern const char* const kStringTableSource;
}

namespace {

// Lines of the source are "number<TAB>text" in UTF-8; "#" starts a comment line.
// In the text, \t \r \n and \\ stand for tab, CR, LF and backslash.
std::string unescape(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept. Before an unlisted character
    // it is dropped, which also turns a doubled backslash into one.
    if (s[i] != '\\' || i + 1 == s.size()) {
      out += s[i];
      continue;
    }
    switch (s[++i]) {
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case 'n': out += '\n'; break;
      default: out += s[i]; break;
    }
  }
  return out;
}

std::unordered_map<int, std::string> parseTable(std::string_view source) {
  std::unordered_map<int, std::string> table;
  while (!source.empty()) {
    const auto end = source.find('\n');
    std::string_view line = source.substr(0, end);
    source = end == std::string_view::npos ? std::string_view{} : source.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto tab = line.find('\t');
    if (line.empty() || line.front() == '#' || tab == std::string_view::npos) continue;
    int number = 0;
    const auto [ptr, ec] = std::from_chars(line.data(), line.data() + tab, number);
    // The number must fill everything before the tab, so a line starting with "12x" is skipped.
    if (ec != std::errc{} || ptr != line.data() + tab) continue;
    // When a number occurs twice, the later line wins.
    table[number] = utf8ToWindows1252(unescape(line.substr(tab + 1)));
  }
  return table;
}

}  // namespace

const std::string& text(int n) {
  static const auto table = parseTable(detail::kStringTableSource);
  static const std::string empty;
  const auto it = table.find(n);
  return it == table.end() ? empty : it->second;
}

}  // namespace kinvela
