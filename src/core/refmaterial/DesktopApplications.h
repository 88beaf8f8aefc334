#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kinvela {

// The desktop's applications for a type of file, as their desktop entries (".desktop"
// files in the applications folders) register them.

// What the program uses of one desktop entry's "[Desktop Entry]" group.
struct DesktopEntry {
  std::string type;  // "Application", "Link", ...
  std::string name;  // the unlocalised name
  std::string exec;  // the command line with its field codes
  std::vector<std::string> mimeTypes;
  bool hidden = false;  // the entry stands for a deleted one

  bool operator==(const DesktopEntry&) const = default;
};

// Reads a desktop entry's text; keys it does not know and other groups are passed over.
DesktopEntry parseDesktopEntry(std::string_view text);

struct DesktopApplication {
  std::string id;  // the file's path below its applications folder, '/' as '-'
  std::string name;
  std::string exec;

  bool operator==(const DesktopApplication&) const = default;
};

// The applications that open files of the first of mimeTypes, then those for the next
// (its broader types), each once. folders are searched with their subfolders, the first
// folder's entries before the others; an entry hides those of the same id in later
// folders, a hidden one included. Within a folder the entries go by id.
std::vector<DesktopApplication> applicationsFor(const std::vector<std::string>& mimeTypes,
                                                const std::vector<std::filesystem::path>& folders);

// The program and its arguments that exec gives for opening file: the command line taken
// apart by its quoting, the file codes (%f %F %u %U) replaced by file, %c by name, %%
// by %, and the other codes left out.
std::vector<std::string> execArguments(std::string_view exec, const std::string& file,
                                       const std::string& name);

}  // namespace kinvela
