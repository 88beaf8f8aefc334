/*
 * Chooses between the path given with --profile and the standard one for the current folder, then
 * loads it with a default installation context.
 */
#include "app/kinvtool/ToolProfile.h"

#include <filesystem>

#include "core/database/ProfileFile.h"

namespace kinvela::tool {

Profile toolProfile(const Arguments& args) {
  const auto given = args.option("profile");
  const std::filesystem::path file = given ? std::filesystem::path(*given) : profileFilePath(".");
  return loadProfile(file, InstallationContext{}).profile;
}

}  // namespace kinvela::tool
