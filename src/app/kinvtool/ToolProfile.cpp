#include "app/kinvtool/ToolProfile.h"

#include <filesystem>
#include <utility>

#include "app/kinvtool/ToolSupport.h"
#include "core/database/ProfileFile.h"

namespace kinvela::tool {

std::optional<Profile> toolProfile(const Arguments& args) {
  const auto given = args.option("profile");
  const std::filesystem::path file = given ? std::filesystem::path(*given) : profileFilePath(".");
  LoadedProfile loaded = loadProfile(file, InstallationContext{});
  // Say, a database given in its place: going on with other settings than asked for
  // would print a plausible but wrong result.
  if (given && loaded.status == LoadedProfile::Status::unreadable) {
    failure(*given, "not a readable profile file");
    return std::nullopt;
  }
  return std::move(loaded.profile);
}

}  // namespace kinvela::tool
