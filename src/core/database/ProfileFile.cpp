/*
 * Turns a Profile into the bytes of its settings file and back: a type number, then the record.
 * Loading gives a usable profile whether or not a file could be read, and the status tells which
 * case applied. Saving encodes the whole image in memory before replaceFile is called.
 */
#include "core/database/ProfileFile.h"

namespace kinvela {

namespace {
constexpr std::size_t kTypeWordSize = 2;
}  // namespace

std::filesystem::path profileFilePath(const std::filesystem::path& startDirectory) {
  return startDirectory / kProfileFileName;
}

std::vector<std::uint8_t> encodeProfile(const Profile& profile) {
  ByteWriter out;
  out.putInt16(streamType::profile);
  const auto record = profile.storedForm();
  out.putBytes(std::string_view(reinterpret_cast<const char*>(record.data()), record.size()));
  return out.take();
}

std::optional<StreamError> decodeProfile(std::span<const std::uint8_t> bytes, Profile& profile) {
  ByteReader in(bytes);
  const std::int16_t type = in.getInt16();
  if (!in.ok() || type != streamType::profile) {
    profile.setInstallationValues();
    return StreamError{StreamError::Kind::wrongType, 0};
  }
  // The ok() test above has turned away input too short for a type number, so the cut at
  // kTypeWordSize stays within bytes.
  profile.readStoredForm(bytes.subspan(kTypeWordSize));
  return std::nullopt;
}

LoadedProfile loadProfile(const std::filesystem::path& file, const InstallationContext& machine) {
  LoadedProfile loaded{Profile(machine), LoadedProfile::Status::missing};
  const auto bytes = readFileBytes(file, kTypeWordSize + Profile::kStoredSize);
  if (!bytes) return loaded;
  // decodeProfile gives a value on failure, so a true result means unreadable.
  loaded.status = decodeProfile(*bytes, loaded.profile) ? LoadedProfile::Status::unreadable
                                                        : LoadedProfile::Status::read;
  return loaded;
}

std::optional<FileWriteError> saveProfile(const Profile& profile,
                                          const std::filesystem::path& file) {
  return replaceFile(file, encodeProfile(profile));
}

}  // namespace kinvela
