#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/installer/InstallPlan.h"
#include "core/installer/Szdd.h"

namespace kinvela {

// File names and folders here are file-system bytes, as the folder listing gives them.

enum class InstallError : std::uint8_t {
  cannotRead,   // the stored file could not be read
  damaged,      // a compressed file that does not expand (see `szdd`)
  cannotWrite,  // the destination file could not be written
};

struct InstallFailure {
  std::string storedName;
  InstallError error = InstallError::cannotRead;
  SzddError szdd = SzddError::none;
  std::size_t offset = 0;  // where the compressed file went wrong
};

enum class FolderProblem : std::uint8_t {
  none,
  sourceUnreadable,    // the distribution folder could not be listed
  destinationMissing,  // the destination folder could not be created
};

struct InstallReport {
  FolderProblem folder = FolderProblem::none;
  std::vector<std::string> installed;  // installed names, in the order of the listing
  std::vector<InstallFailure> failures;

  bool ok() const { return folder == FolderProblem::none && failures.empty(); }
};

// The names of the regular files of `folder`, sorted; hidden files (a leading '.') are
// left out. Fails (false) when the folder cannot be listed.
bool listFolder(const std::filesystem::path& folder, std::vector<std::string>& names);

// Creates `destination` (one level; an existing folder is fine) and installs every item of
// the source folder's listing into it. Each file is written under a temporary name and
// renamed into place once complete, so a damaged or failed file leaves nothing half-written
// (an older installed copy stays as it was).
InstallReport installFiles(const std::filesystem::path& sourceFolder,
                           const std::filesystem::path& destination);

// Installs one item; false with `failure` filled when it cannot.
bool installItem(const std::filesystem::path& sourceFolder,
                 const std::filesystem::path& destination, const InstallItem& item,
                 InstallFailure& failure);

// The two group commands that put the installed program into the desktop's menu:
// "[creategroup(Kinvela)]" and "[additem(<destination>/kinvel2,"Kinvela II")]".
std::vector<std::string> kinvelaGroupCommands(const std::string& destination);

// The text telling the user what went wrong ("" when the report is ok).
std::string installProblemText(const InstallReport& report, const std::string& destination);

}  // namespace kinvela
