/*
 * Reads bracketed group commands and carries them out by writing desktop menu files and icons.
 * ProgramGroup::execute first makes sure the menu folders exist, then parses the whole text with
 * CommandReader, then runs the commands in order. A creategroup writes the menu folder's two files
 * and sets the current group, which additem needs before it can place its icons and write its
 * entry. The files find each other through names derived by fileId, groupCategory and iconName, so
 * a change to one of these must reach both the writer and the file that refers to it.
 */
#include "core/installer/ProgramGroup.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/installer/ReplaceFile.h"

namespace kinvela {

namespace fs = std::filesystem;

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Reads the command syntax from a text; every step fails (false) on text it does not expect.
class CommandReader {
 public:
  // Keeps a view of the text, which must outlive the reader; the commands it returns hold their
  // own copies.
  explicit CommandReader(std::string_view text) : text_(text) {}

  // All or nothing: one malformed command discards those read before it, and a blank text gives
  // nullopt too. The position is not reset, so a reader serves for one call.
  std::optional<std::vector<GroupCommand>> commands() {
    std::vector<GroupCommand> all;
    skipBlanks();
    while (at_ < text_.size()) {
      GroupCommand command;
      if (!take('[') || !readName(command.name) || !take('(') ||
          !readArguments(command.arguments) || !take(')') || !take(']')) {
        return std::nullopt;
      }
      all.push_back(std::move(command));
      skipBlanks();
    }
    if (all.empty()) return std::nullopt;
    return all;
  }

 private:
  void skipBlanks() {
    while (at_ < text_.size() && isBlank(text_[at_])) ++at_;
  }

  // Skips blanks even when the answer is false, so blanks may stand before any punctuation and
  // readArgument starts its unquoted word on a non-blank character.
  bool peek(char c) {
    skipBlanks();
    return at_ < text_.size() && text_[at_] == c;
  }

  bool take(char c) {
    if (!peek(c)) return false;
    ++at_;
    return true;
  }

  // Accepts ASCII or locale letters only and lowers them, so "[CreateGroup(" matches the
  // lower-case names that execute compares with.
  bool readName(std::string& name) {
    skipBlanks();
    while (at_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[at_]))) {
      name += static_cast<char>(std::tolower(static_cast<unsigned char>(text_[at_++])));
    }
    return !name.empty();
  }

  bool readArguments(std::vector<std::string>& arguments) {
    // "()" is a valid empty list. Past this point each comma calls for another argument, which may
    // be empty: "(a,)" gives "a" and "".
    if (peek(')')) return true;
    do {
      std::string argument;
      if (!readArgument(argument)) return false;
      arguments.push_back(std::move(argument));
    } while (take(','));
    return true;
  }

  bool readArgument(std::string& argument) {
    if (take('"')) {
      // There is no escape for a quote inside quotes: the next one ends the argument. Blanks,
      // commas and brackets before it are kept as they are.
      const std::size_t end = text_.find('"', at_);
      if (end == std::string_view::npos) return false;
      argument = text_.substr(at_, end - at_);
      at_ = end + 1;
      return true;
    }
    const std::size_t end = text_.find_first_of(",()[]\"", at_);
    // An unquoted word must run up to a comma or a closing parenthesis. Meeting a bracket, an
    // opening parenthesis or a quote first, or the end of the text, rejects the command.
    if (end == std::string_view::npos || (text_[end] != ',' && text_[end] != ')')) return false;
    std::string_view word = text_.substr(at_, end - at_);
    while (!word.empty() && isBlank(word.back())) word.remove_suffix(1);
    argument = word;
    // Stays on the delimiter, which readArguments or commands takes next.
    at_ = end;
    return true;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// A name as it may stand in a file name: lower-case letters and digits, other runs as '-'.
std::string fileId(std::string_view name) {
  std::string id;
  for (const char c : name) {
    const auto u = static_cast<unsigned char>(c);
    // The limit of 128 keeps the bytes of non-ASCII UTF-8 characters out whatever the locale; they
    // count as separators. "Kinvela II" becomes "kinvela-ii".
    if (u < 128 && std::isalnum(u)) {
      id += static_cast<char>(std::tolower(u));
    } else if (!id.empty() && id.back() != '-') {
      id += '-';
    }
  }
  while (!id.empty() && id.back() == '-') id.pop_back();
  // A name without any ASCII letter or digit would otherwise give an empty file name.
  return id.empty() ? "item" : id;
}

// The escapes of a desktop-entry string value.
std::string entryString(std::string_view value) {
  std::string out;
  for (const char c : value) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  // Readers drop blanks after the "=", so a leading space survives only when escaped. Tabs and
  // line ends are already escaped at this point.
  if (!out.empty() && out[0] == ' ') out.replace(0, 1, "\\s");
  return out;
}

// Escapes for text between tags, where quotes may stay; it would not do for an attribute value.
std::string xmlText(std::string_view value) {
  std::string out;
  for (const char c : value) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Links items to their menu folder: menuFile includes this category and applicationEntry declares
// it, so both must take it from here. "Kinvela" gives "X-KinvelaGroup-kinvela".
std::string groupCategory(std::string_view group) { return "X-KinvelaGroup-" + fileId(group); }

std::string directoryEntry(std::string_view group) {
  return "[Desktop Entry]\nType=Directory\nName=" + entryString(group) + "\n";
}

// The file named in Directory has to be the one createGroup writes, which is why both use fileId;
// the visible name is in that file. The Include rule gathers the items by category, so adding an
// item needs no change here.
std::string menuFile(std::string_view group) {
  const std::string id = fileId(group);
  // Menu readers parse these without validating, so no document type is needed.
  return "<Menu>\n"
         "  <Name>Applications</Name>\n"
         "  <Menu>\n"
         "    <Name>" +
         xmlText(group) +
         "</Name>\n"
         "    <Directory>" +
         id +
         ".directory</Directory>\n"
         "    <Include>\n"
         "      <Category>" +
         groupCategory(group) +
         "</Category>\n"
         "    </Include>\n"
         "  </Menu>\n"
         "</Menu>\n";
}

// Exec needs command-line quoting on top of the string escapes, while TryExec and Path are plain
// strings. Path makes the program start in its own folder. With no icon the Icon line is left out
// entirely.
std::string applicationEntry(std::string_view group, const fs::path& program,
                             std::string_view title, std::string_view icon) {
  return "[Desktop Entry]\nType=Application\nName=" + entryString(title) +
         "\nExec=" + desktopExecValue(program.string()) +
         "\nTryExec=" + entryString(program.string()) +
         "\nPath=" + entryString(program.parent_path().string()) +
         (icon.empty() ? "" : "\nIcon=" + entryString(icon)) +
         "\nTerminal=false\nCategories=" + groupCategory(group) + ";\n";
}

// Serves both as the file name in the theme and as the Icon value, without size or ".png". Group
// "Kinvela" and program "/opt/kinvel/kinvel2" give "kinvela-kinvel2".
std::string iconName(std::string_view group, const fs::path& program) {
  return fileId(group) + "-" + fileId(program.filename().string());
}

bool readFile(const fs::path& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

fs::path applicationsFolder(const MenuFolders& f) { return f.dataHome / "applications"; }
fs::path directoriesFolder(const MenuFolders& f) { return f.dataHome / "desktop-directories"; }
fs::path mergedMenusFolder(const MenuFolders& f) {
  return f.configHome / "menus" / "applications-merged";
}

// hicolor is the theme that others fall back to, so the icon is found whichever theme the user has
// chosen.
fs::path iconsFolder(const MenuFolders& f) { return f.dataHome / "icons" / "hicolor"; }

fs::path fromEnvironment(const char* variable, const char* homeRelative) {
  const char* value = std::getenv(variable);
  if (value && value[0] == '/') return value;  // relative values are to be ignored
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return fs::path(home) / homeRelative;
  // An empty path means there is no place for menu files; connect turns it into linkFailed.
  return {};
}

}  // namespace

std::optional<std::vector<GroupCommand>> parseGroupCommands(std::string_view text) {
  return CommandReader(text).commands();
}

std::string createGroupCommand(std::string_view group) {
  return "[creategroup(" + std::string(group) + ")]";
}

std::string addItemCommand(std::string_view programPath, std::string_view title) {
  // The reader trims unquoted words, so a blank at either end needs quotes as well; a blank inside
  // does not. The title is quoted in every case.
  const bool quote =
      programPath.find_first_of(",()[]") != std::string_view::npos ||
      (!programPath.empty() && (isBlank(programPath.front()) || isBlank(programPath.back())));
  const std::string path =
      quote ? "\"" + std::string(programPath) + "\"" : std::string(programPath);
  return "[additem(" + path + ",\"" + std::string(title) + "\")]";
}

fs::path programIconFile(const fs::path& program, int size) {
  return program.parent_path() /
         (program.filename().string() + "-" + std::to_string(size) + ".png");
}

MenuFolders menuFoldersFromEnvironment() {
  return {fromEnvironment("XDG_DATA_HOME", ".local/share"),
          fromEnvironment("XDG_CONFIG_HOME", ".config")};
}

// Escapes in two layers. The first is for the command line: a backslash before the four special
// characters, and "%" doubled so that it is not taken for a field code. entryString then doubles
// the backslashes for the file format, so "/a$b" is written as "/a\\$b" within its quotes.
std::string desktopExecValue(std::string_view program) {
  std::string quoted = "\"";
  for (const char c : program) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
    if (c == '%') quoted += '%';
  }
  quoted += '"';
  return entryString(quoted);
}

// The folders are checked before the text, so linkFailed wins over rejected. Malformed text runs
// nothing, but when a well-formed command fails, those before it stay carried out. The current
// group lasts between calls, so creategroup and additem may come separately.
GroupCommandResult ProgramGroup::execute(std::string_view command) {
  if (!connect()) return GroupCommandResult::linkFailed;
  const auto commands = parseGroupCommands(command);
  if (!commands) return GroupCommandResult::rejected;
  for (const GroupCommand& c : *commands) {
    const bool done = c.name == "creategroup" ? createGroup(c.arguments)
                      : c.name == "additem"   ? addItem(c.arguments)
                                              : false;
    if (!done) return GroupCommandResult::rejected;
  }
  return GroupCommandResult::done;
}

// The same group and title give the same path, so installing again replaces the entry instead of
// adding a second one. "Kinvela" and "Kinvela II" give "kinvela-kinvela-ii.desktop".
fs::path ProgramGroup::desktopFile(std::string_view group, std::string_view title) const {
  return applicationsFolder(folders_) / (fileId(group) + "-" + fileId(title) + ".desktop");
}

fs::path ProgramGroup::iconFile(std::string_view group, const fs::path& program, int size) const {
  const std::string sizeFolder = std::to_string(size) + "x" + std::to_string(size);
  return iconsFolder(folders_) / sizeFolder / "apps" / (iconName(group, program) + ".png");
}

bool ProgramGroup::connect() const {
  // With an empty base the folders below would be relative and end up under the current folder.
  if (folders_.dataHome.empty() || folders_.configHome.empty()) return false;
  for (const fs::path& folder :
       {applicationsFolder(folders_), directoriesFolder(folders_), mergedMenusFolder(folders_)}) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Whether the folder is there decides, not the error code, so folders that already exist pass.
    if (!fs::is_directory(folder, ec)) return false;
  }
  return true;
}

bool ProgramGroup::createGroup(const std::vector<std::string>& arguments) {
  if (arguments.empty() || arguments.size() > 2 || arguments[0].empty()) return false;
  const std::string& group = arguments[0];
  const std::string id = fileId(group);
  if (!replaceFile(directoriesFolder(folders_) / (id + ".directory"), directoryEntry(group)) ||
      !replaceFile(mergedMenusFolder(folders_) / (id + ".menu"), menuFile(group))) {
    return false;
  }
  // Set only once both files are written: after a failed creategroup, items still go to the group
  // before it, if there was one.
  currentGroup_ = group;
  return true;
}

bool ProgramGroup::addItem(const std::vector<std::string>& arguments) const {
  if (currentGroup_.empty() || arguments.empty() || arguments[0].empty()) return false;
  const fs::path program = arguments[0];
  // Without a title the item is called after its program, as the program manager did.
  const std::string title =
      arguments.size() > 1 && !arguments[1].empty() ? arguments[1] : program.filename().string();
  // installIcons runs while the arguments are built, before the entry is written, because the
  // entry has to name the icon that was really placed.
  return replaceFile(desktopFile(currentGroup_, title),
                     applicationEntry(currentGroup_, program, title, installIcons(program)));
}

std::string ProgramGroup::installIcons(const fs::path& program) const {
  bool any = false;
  for (const int size : kProgramIconSizes) {
    std::string bytes;
    // Sizes the program does not bring are skipped without an error.
    if (!readFile(programIconFile(program, size), bytes)) continue;
    const fs::path target = iconFile(currentGroup_, program, size);
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    // An icon that cannot be placed leaves the item without it, not without the item.
    if (replaceFile(target, bytes)) any = true;
  }
  // One placed size is enough, as the name is the same for all sizes and the desktop picks the
  // file.
  return any ? iconName(currentGroup_, program) : std::string();
}

}  // namespace kinvela
