#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "core/database/FileBytes.h"
#include "core/database/ObjectStream.h"
#include "core/shell/Profile.h"

namespace kinvela {

// The settings file's name; the program keeps it in the folder it was started in.
inline constexpr const char* kProfileFileName = "knv2prof.dat";

// startDirectory / "knv2prof.dat", fixed once at start-up.
std::filesystem::path profileFilePath(const std::filesystem::path& startDirectory);

// Type 1002 and the 369 bytes of the record.
std::vector<std::uint8_t> encodeProfile(const Profile& profile);

// The file image over profile: its installation values first, then as many record
// bytes as follow the type number (an older, shorter record keeps installation values
// for the rest; bytes past the record are ignored). On an error (no type number, or
// another one) profile keeps just its installation values.
std::optional<StreamError> decodeProfile(std::span<const std::uint8_t> bytes, Profile& profile);

struct LoadedProfile {
  enum class Status { read, missing, unreadable };
  Profile profile;
  Status status = Status::missing;
};

// The profile in file, or the installation values for machine when the file cannot be
// opened or is not a profile file. Never reports to the user.
LoadedProfile loadProfile(const std::filesystem::path& file, const InstallationContext& machine);

// Writes the profile as one stored object, replacing file once the new one is complete.
std::optional<FileWriteError> saveProfile(const Profile& profile,
                                          const std::filesystem::path& file);

}  // namespace kinvela
