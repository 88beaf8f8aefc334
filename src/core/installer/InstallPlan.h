#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kinvela {

// What the installer does with one file of the distribution folder.
struct InstallItem {
  std::string storedName;     // as found in the distribution folder
  std::string installedName;  // as written into the destination folder
  bool compressed = false;    // the stored name says so: it must be expanded
  bool program = false;       // stored as "ex_": installed without extension, with its run bit
};

// The installed name of a stored name. Only the last three characters are looked at
// (case-insensitive): "hl_", "da_" and "ge_" become "hlp", "dat" and "gen" in the case of
// the letters found ("DA_" gives "DAT"); "ex_" marks a program, which carries no extension
// here, so "kinvel2.ex_" becomes "kinvel2". Other names stay as they are.
InstallItem planFile(std::string_view storedName);

// True for the installer's own file: "kinvinst" or "kinvinst.exe" in any case.
bool isInstallerItself(std::string_view installedName);

// The items to install from the names of a folder listing, in that order; the installer
// itself is left out.
std::vector<InstallItem> planInstall(const std::vector<std::string>& folderListing);

// `name` inside `folder`: a "/" between them unless the folder already ends in one.
std::string inFolder(std::string_view folder, std::string_view name);

// The destination as typed, with a leading "~" standing for the home folder.
std::string expandHome(std::string_view typed, std::string_view home);

// The folder to install into: the typed text with "~" expanded, a relative one taken from
// the current folder (the menu entry must name the program wherever it is started from).
// Nothing typed stays "".
std::string destinationFolder(std::string_view typed, std::string_view home);

}  // namespace kinvela
