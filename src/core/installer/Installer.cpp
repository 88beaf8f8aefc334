/*
 * Carries out an installation: the distribution folder is listed and planned, then each item is
 * read whole, expanded in memory where needed and handed to replaceFile. A folder problem ends the
 * run before anything is installed, while a failing item is only noted in the report and the next
 * one follows. The report is later turned into the message for the user.
 */
#include "core/installer/Installer.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/installer/ProgramGroup.h"
#include "core/installer/ReplaceFile.h"

namespace kinvela {

namespace fs = std::filesystem;

namespace {

bool readWhole(const fs::path& path, std::vector<std::uint8_t>& data) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool isRunnable(const fs::path& path) {
  std::error_code ec;
  return (fs::status(path, ec).permissions() & fs::perms::owner_exec) != fs::perms::none;
}

InstallFailure failed(const InstallItem& item, InstallError error) {
  InstallFailure failure;
  failure.storedName = item.storedName;
  failure.error = error;
  return failure;
}

// The bytes to install: the stored ones, or their expansion when compressed.
bool installedBytes(const InstallItem& item, std::vector<std::uint8_t>& stored,
                    InstallFailure& failure) {
  // The magic is looked at as well as the name, so a compressed file with an ordinary name is
  // expanded too. An item whose name promises compression goes to expandSzdd even without the
  // magic, and an error found there is reported.
  if (!item.compressed && !hasSzddMagic(stored)) return true;
  SzddExpansion expansion = expandSzdd(stored);
  if (!expansion.ok()) {
    failure = failed(item, InstallError::damaged);
    failure.szdd = expansion.error;
    failure.offset = expansion.errorOffset;
    return false;
  }
  stored = std::move(expansion.data);
  return true;
}

std::string failureText(const InstallFailure& failure) {
  switch (failure.error) {
    case InstallError::cannotRead:
      return failure.storedName + " (cannot be read)";
    case InstallError::cannotWrite:
      return failure.storedName + " (cannot be written)";
    case InstallError::damaged:
      break;
  }
  // Only damaged gets here, as in "kinvel2.ex_ (damaged: truncated at byte 1200)"; the offset
  // counts in the stored file, not in the expanded data.
  return failure.storedName + " (damaged: " + szddErrorText(failure.szdd) + " at byte " +
         std::to_string(failure.offset) + ")";
}

}  // namespace

bool listFolder(const fs::path& folder, std::vector<std::string>& names) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return false;
  names.clear();
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) return false;
    const std::string name = it->path().filename().string();
    // An entry whose type cannot be read is passed over without failing the listing, since the
    // next increment sets ec anew.
    if (!name.empty() && name[0] != '.' && it->is_regular_file(ec)) names.push_back(name);
  }
  // A failed increment can itself end the loop, so the error is looked at once more here.
  if (ec) return false;
  std::sort(names.begin(), names.end());
  return true;
}

bool installItem(const fs::path& sourceFolder, const fs::path& destination, const InstallItem& item,
                 InstallFailure& failure) {
  const fs::path source = sourceFolder / item.storedName;
  std::vector<std::uint8_t> data;
  if (!readWhole(source, data)) {
    failure = failed(item, InstallError::cannotRead);
    return false;
  }
  if (!installedBytes(item, data, failure)) return false;
  // A program gets its run bit from the plan, whatever the stored file's own bits are; other files
  // take over the owner's bit of the source.
  const bool runnable = item.program || isRunnable(source);
  const std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
  if (!replaceFile(destination / item.installedName, bytes, runnable)) {
    failure = failed(item, InstallError::cannotWrite);
    return false;
  }
  return true;
}

InstallReport installFiles(const fs::path& sourceFolder, const fs::path& destination) {
  InstallReport report;
  std::vector<std::string> names;
  if (!listFolder(sourceFolder, names)) {
    report.folder = FolderProblem::sourceUnreadable;
    return report;
  }
  std::error_code ec;
  // The result is not used because an existing folder gives false as well; is_directory decides.
  // Only the last level is created, so a missing parent ends as destinationMissing, and so does an
  // empty destination.
  fs::create_directory(destination, ec);
  if (!fs::is_directory(destination, ec)) {
    report.folder = FolderProblem::destinationMissing;
    return report;
  }
  for (const InstallItem& item : planInstall(names)) {
    InstallFailure failure;
    if (installItem(sourceFolder, destination, item, failure)) {
      report.installed.push_back(item.installedName);
    } else {
      report.failures.push_back(failure);
    }
  }
  return report;
}

std::vector<std::string> kinvelaGroupCommands(const std::string& destination) {
  // The group comes first because items go into the group created last.
  return {createGroupCommand("Kinvela"),
          addItemCommand(inFolder(destination, "kinvel2"), "Kinvela II")};
}

std::string installProblemText(const InstallReport& report, const std::string& destination) {
  switch (report.folder) {
    case FolderProblem::sourceUnreadable:
      return "The installation files cannot be read.";
    case FolderProblem::destinationMissing:
      // Nothing typed is no folder to name.
      if (destination.empty()) return "Type the folder to place Kinvela in.";
      return "The folder " + destination + " cannot be created.";
    case FolderProblem::none:
      break;
  }
  if (report.failures.empty()) return "";
  std::string text = "These files could not be installed:";
  for (const auto& failure : report.failures) text += "\n" + failureText(failure);
  return text;
}

}  // namespace kinvela
