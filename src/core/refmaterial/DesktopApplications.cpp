/*
 * Finds the applications registered for given file types and turns a chosen one's command line
 * into arguments. applicationsFor collects the entries of the folders once, through entriesIn and
 * parseDesktopEntry, and then filters them type by type. execArguments works separately on the
 * exec string such an entry carries. A value is decoded in two stages: string escapes while
 * parsing, quotes and field codes when the command is taken apart.
 */
#include "core/refmaterial/DesktopApplications.h"

#include <algorithm>
#include <map>
#include <set>
#include <system_error>

#include "core/database/FileBytes.h"

namespace kinvela {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kEntryGroup = "[Desktop Entry]";
constexpr std::string_view kApplication = "Application";
// A desktop entry is a few kilobytes; anything far larger is not one.
constexpr std::size_t kMaxEntrySize = 1 << 20;

std::string_view trimmed(std::string_view text) {
  // The carriage return is in the set so that lines ending in CR LF read the same as those ending
  // in LF. Blank text gives an empty view.
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// The string escapes of a value: \s \n \t \r \\ (and \; in lists, kept for the split).
std::string unescaped(std::string_view value, bool keepSemicolons) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept as it is.
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    const char next = value[++i];
    switch (next) {
      case 's':
        out += ' ';
        break;
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'r':
        out += '\r';
        break;
      case ';':
        out += keepSemicolons ? "\\;" : ";";
        break;
      default:
        // Covers the escaped backslash, and drops the backslash before any character without a
        // case of its own.
        out += next;
        break;
    }
  }
  return out;
}

// Escaped semicolons belong to an item and bare ones separate: a\;b;c; gives "a;b" and "c". Empty
// items are dropped, so the closing semicolon is optional.
std::vector<std::string> splitList(std::string_view value) {
  const std::string text = unescaped(value, true);
  std::vector<std::string> items;
  std::string item;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == ';') {
      item += ';';
      ++i;
    } else if (text[i] == ';') {
      if (!item.empty()) items.push_back(item);
      item.clear();
    } else {
      item += text[i];
    }
  }
  if (!item.empty()) items.push_back(item);
  return items;
}

// A key that occurs again replaces the earlier value. Keys match exactly, including case, and
// Hidden is set only by the literal word true.
void takeValue(DesktopEntry& entry, std::string_view key, std::string_view value) {
  if (key == "Type") entry.type = unescaped(value, false);
  if (key == "Name") entry.name = unescaped(value, false);
  if (key == "Exec") entry.exec = unescaped(value, false);
  if (key == "MimeType") entry.mimeTypes = splitList(value);
  if (key == "Hidden") entry.hidden = value == "true";
}

struct FoundEntry {
  std::string id;
  DesktopEntry entry;
};

// Turns tools/edit.desktop into tools-edit.desktop. generic_string gives '/' as the separator on
// every platform, so the replacement works everywhere.
std::string entryId(const fs::path& relative) {
  std::string id = relative.generic_string();
  std::replace(id.begin(), id.end(), '/', '-');
  return id;
}

// Every entry of the folders by id, the first folder's winning; within a folder by id.
std::vector<FoundEntry> entriesIn(const std::vector<fs::path>& folders) {
  std::set<std::string> seen;
  std::vector<FoundEntry> found;
  for (const fs::path& folder : folders) {
    // The map puts the ids in order, since directory iteration has none. If two paths of one
    // folder give the same id, the first one met stays.
    std::map<std::string, fs::path> files;
    std::error_code ec;
    // The error_code forms do not throw: a folder that is absent or fails midway just ends its
    // walk, and the files found so far are still used.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      if (it->path().extension() != ".desktop") continue;
      files.emplace(entryId(it->path().lexically_relative(folder)), it->path());
    }
    for (const auto& [id, file] : files) {
      // The id is claimed before the file is read, so an unreadable or hidden entry still keeps
      // out the same id from later folders.
      if (!seen.insert(id).second) continue;
      const auto bytes = readFileBytes(file, kMaxEntrySize);
      if (!bytes) continue;
      const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
      found.push_back({id, parseDesktopEntry(text)});
    }
  }
  return found;
}

bool opensType(const DesktopEntry& entry, const std::string& mimeType) {
  return !entry.hidden && entry.type == kApplication && !entry.exec.empty() &&
         std::find(entry.mimeTypes.begin(), entry.mimeTypes.end(), mimeType) !=
             entry.mimeTypes.end();
}

// The command line's words, quotes and their escapes taken away; quoted marks which
// words were quoted (their field codes stay as they stand).
std::vector<std::string> splitCommandLine(std::string_view exec, std::vector<bool>& quoted) {
  std::vector<std::string> words;
  std::string word;
  // inWord is kept apart from the text so that an empty pair of quotes still yields an empty word.
  // wordQuoted stays set until the word ends, so one quoted stretch marks the whole word.
  bool inWord = false;
  bool inQuotes = false;
  bool wordQuoted = false;
  for (std::size_t i = 0; i < exec.size(); ++i) {
    const char c = exec[i];
    if (inQuotes) {
      if (c == '"') {
        inQuotes = false;
      } else if (c == '\\' && i + 1 < exec.size()) {
        // Inside quotes a backslash gives the next character literally, so an escaped quote does
        // not close them. Outside quotes it is ordinary text.
        word += exec[++i];
      } else {
        word += c;
      }
    } else if (c == ' ' || c == '\t') {
      if (inWord) {
        words.push_back(word);
        quoted.push_back(wordQuoted);
      }
      word.clear();
      inWord = wordQuoted = false;
    } else {
      inWord = true;
      if (c == '"') {
        inQuotes = wordQuoted = true;
      } else {
        word += c;
      }
    }
  }
  // The last word has no blank after it and is stored here; after an unclosed quote it runs to the
  // end of the line. words and quoted stay equally long, provided quoted came in empty.
  if (inWord) {
    words.push_back(word);
    quoted.push_back(wordQuoted);
  }
  return words;
}

bool isFileCode(std::string_view word) {
  return word == "%f" || word == "%F" || word == "%u" || word == "%U";
}

// The codes inside a word: %% and %c become text, the others go.
std::string expandCodes(const std::string& word, const std::string& name) {
  std::string out;
  for (std::size_t i = 0; i < word.size(); ++i) {
    // A percent sign at the end has no code and stays. Otherwise both characters are consumed, so
    // 50%% gives 50%, and an inserted name is not searched for codes.
    if (word[i] != '%' || i + 1 == word.size()) {
      out += word[i];
      continue;
    }
    const char code = word[++i];
    if (code == '%') out += '%';
    if (code == 'c') out += name;
  }
  return out;
}

}  // namespace

DesktopEntry parseDesktopEntry(std::string_view text) {
  DesktopEntry entry;
  bool inEntryGroup = false;
  while (!text.empty()) {
    const auto end = text.find('\n');
    // Without a further line break end is npos, and substr then takes all that is left, so a last
    // line without a break is read too.
    const std::string_view line = trimmed(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[') {
      inEntryGroup = line == kEntryGroup;
      continue;
    }
    // The first equals sign divides key from value, so Exec=run --mode=fast keeps --mode=fast in
    // its value.
    const auto equals = line.find('=');
    if (!inEntryGroup || equals == std::string_view::npos) continue;
    takeValue(entry, trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)));
  }
  return entry;
}

std::vector<DesktopApplication> applicationsFor(const std::vector<std::string>& mimeTypes,
                                                const std::vector<fs::path>& folders) {
  const std::vector<FoundEntry> entries = entriesIn(folders);
  std::vector<DesktopApplication> applications;
  std::set<std::string> taken;
  for (const std::string& mimeType : mimeTypes) {
    for (const FoundEntry& found : entries) {
      // The order of the two tests matters: an id is taken only once its entry opens the type.
      // Reversed, the first type would use up all ids and leave none for the next.
      if (opensType(found.entry, mimeType) && taken.insert(found.id).second) {
        applications.push_back({found.id, found.entry.name, found.entry.exec});
      }
    }
  }
  return applications;
}

std::vector<std::string> execArguments(std::string_view exec, const std::string& file,
                                       const std::string& name) {
  std::vector<bool> quoted;
  const std::vector<std::string> words = splitCommandLine(exec, quoted);
  std::vector<std::string> arguments;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (quoted[i]) {
      // Quoted words go through unexpanded, even when empty.
      arguments.push_back(words[i]);
    } else if (isFileCode(words[i])) {
      arguments.push_back(file);
    } else if (std::string word = expandCodes(words[i], name); !word.empty()) {
      // A word made up of a dropped code alone, such as %i, comes out empty and must not become an
      // empty argument.
      arguments.push_back(word);
    }
  }
  return arguments;
}

}  // namespace kinvela
