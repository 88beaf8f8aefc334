/*
 * Turns the names found in a distribution folder into a list of what to install, and works out the
 * destination path from what the user typed. It deals in names and paths alone and reads no file
 * content. planInstall runs each name through planFile, which chooses by the last three
 * characters, and then drops the installer's own file. destinationFolder expands "~" through
 * expandHome and inFolder before it makes the path absolute.
 */
#include "core/installer/InstallPlan.h"

#include <array>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace kinvela {

namespace {

// lastLetter must be lower case here, since inCaseOf can raise a letter but otherwise returns it
// unchanged.
struct CompressedExtension {
  const char* stored;
  char lastLetter;  // replaces the '_'
};

constexpr std::array<CompressedExtension, 3> kDataExtensions = {{
    {"hl_", 'p'},
    {"da_", 't'},
    {"ge_", 'n'},
}};
constexpr std::string_view kProgramExtension = "ex_";
constexpr std::size_t kExtensionSize = 3;

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The letter in the case of the letter before it, so "DA_" stays upper case.
char inCaseOf(char letter, char model) {
  const auto m = static_cast<unsigned char>(model);
  return std::isupper(m) ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))
                         : letter;
}

// The caller has checked that the name ends in the extension, so the subtraction cannot wrap.
// "kinvel2.ex_" leaves "kinvel2." and, without its dot, "kinvel2".
InstallItem programItem(std::string_view storedName) {
  std::string_view stem = storedName.substr(0, storedName.size() - kExtensionSize);
  if (!stem.empty() && stem.back() == '.') stem.remove_suffix(1);
  if (!stem.empty()) return {std::string(storedName), std::string(stem), true, true};
  // Nothing but the extension: keep a name rather than none.
  std::string installed(storedName.substr(0, storedName.size() - 1));
  // ".ex_" becomes ".exe" and "EX_" becomes "EXE", the case being taken from the x.
  installed += inCaseOf('e', storedName[storedName.size() - 2]);
  return {std::string(storedName), installed, true, true};
}

}  // namespace

InstallItem planFile(std::string_view storedName) {
  // Must come first: on a shorter name the unsigned subtraction below would wrap and substr would
  // throw.
  if (storedName.size() < kExtensionSize)
    return {std::string(storedName), std::string(storedName), false, false};
  const std::string_view extension = storedName.substr(storedName.size() - kExtensionSize);
  if (equalsIgnoringCase(extension, kProgramExtension)) return programItem(storedName);
  for (const auto& row : kDataExtensions) {
    if (!equalsIgnoringCase(extension, row.stored)) continue;
    std::string installed(storedName.substr(0, storedName.size() - 1));
    installed += inCaseOf(row.lastLetter, extension[1]);
    return {std::string(storedName), installed, true, false};
  }
  return {std::string(storedName), std::string(storedName), false, false};
}

bool isInstallerItself(std::string_view installedName) {
  return equalsIgnoringCase(installedName, "kinvinst") ||
         equalsIgnoringCase(installedName, "kinvinst.exe");
}

std::vector<InstallItem> planInstall(const std::vector<std::string>& folderListing) {
  std::vector<InstallItem> items;
  for (const auto& name : folderListing) {
    InstallItem item = planFile(name);
    // The installed name is checked, so a stored "kinvinst.ex_", planned as "kinvinst", is caught
    // too.
    if (!isInstallerItself(item.installedName)) items.push_back(std::move(item));
  }
  return items;
}

std::string inFolder(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
  return path;
}

std::string expandHome(std::string_view typed, std::string_view home) {
  if (typed == "~") return std::string(home);
  if (typed.substr(0, 2) != "~/") return std::string(typed);
  return inFolder(home, typed.substr(2));
}

std::string destinationFolder(std::string_view typed, std::string_view home) {
  const std::string expanded = expandHome(typed, home);
  if (expanded.empty()) return expanded;
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(expanded, ec);
  // On failure absolute returns an empty path, hence the fallback to the expanded text.
  return ec ? expanded : absolute.string();
}

}  // namespace kinvela
