#include "core/database/FileBytes.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>

namespace kinvela {

namespace fs = std::filesystem;

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Names beside the target are random, so one left by a killed save never blocks the
// next; a clash is tried again under another name.
constexpr int kTemporaryNameTries = 16;
constexpr const char* kTemporarySuffix = ".tmp";

// ".NAME." that every temporary file of target begins with; digits and ".tmp" follow.
std::string temporaryPrefix(const fs::path& target) {
  return "." + target.filename().string() + ".";
}

bool isTemporaryOf(const fs::path& target, const std::string& name) {
  const std::string prefix = temporaryPrefix(target);
  const std::string suffix = kTemporarySuffix;
  if (name.size() <= prefix.size() + suffix.size() || name.rfind(prefix, 0) != 0 ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
    return false;
  }
  const std::string middle =
      name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  return middle.find_first_not_of("0123456789") == std::string::npos;
}

// A new, exclusively created file beside target; its name is left in temporary. nullptr
// and the system's reason in error when none can be made.
std::FILE* createBeside(const fs::path& target, fs::path& temporary, int& error) {
  std::random_device seed;
  std::uniform_int_distribution<std::uint64_t> number;
  for (int i = 0; i < kTemporaryNameTries; ++i) {
    temporary = target.parent_path() /
                (temporaryPrefix(target) + std::to_string(number(seed)) + kTemporarySuffix);
    errno = 0;
    if (std::FILE* file = std::fopen(temporary.c_str(), "wbx")) return file;
    error = errno;
    if (error != EEXIST) break;
  }
  return nullptr;
}

// Temporary files of target that saves stopped midway (killed, power cut) left behind.
void removeStaleTemporaries(const fs::path& target) {
  std::error_code ec;
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::vector<fs::path> stale;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (isTemporaryOf(target, it->path().filename().string())) stale.push_back(it->path());
  }
  for (const fs::path& file : stale) fs::remove(file, ec);
}

// nullopt when the content was written, flushed and closed; else the system's reason (0
// when the failing step gave none).
std::optional<int> writeAll(std::FILE* file, const WriteContent& write) {
  // The writer hands over its bytes in large pieces: no copy through a stream buffer.
  std::setvbuf(file, nullptr, _IONBF, 0);
  errno = 0;
  const bool written = write(file);
  int error = written ? 0 : errno;
  errno = 0;
  const bool flushed = std::fflush(file) == 0;
  if (!flushed && error == 0) error = errno;
  errno = 0;
  const bool closed = std::fclose(file) == 0;
  if (!closed && error == 0) error = errno;
  if (written && flushed && closed) return std::nullopt;
  return error;
}

// The file a name stands for: symbolic links are replaced through, not themselves.
fs::path resolveLinks(const fs::path& target) {
  constexpr int kMostLinks = 40;  // as the system allows in one path
  fs::path file = target;
  std::error_code ec;
  for (int i = 0; i < kMostLinks && fs::is_symlink(file, ec); ++i) {
    const fs::path linked = fs::read_symlink(file, ec);
    if (ec) break;
    file = linked.is_absolute() ? linked : file.parent_path() / linked;
  }
  return file;
}

// The old file stays reachable under backup: a second name for it where the file system
// allows, else a copy. Failures are ignored; the save goes on without a backup.
void keepAsBackup(const fs::path& file, const fs::path& backup) {
  std::error_code ec;
  fs::remove(backup, ec);
  fs::create_hard_link(file, backup, ec);
  if (ec) fs::copy_file(file, backup, fs::copy_options::overwrite_existing, ec);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> readFileBytes(const fs::path& file, std::size_t maxBytes) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  FileHandle handle(std::fopen(file.c_str(), "rb"));
  if (!handle) return std::nullopt;
  // Straight into the result: sized from the file, then grown should the file have grown
  // meanwhile, and cut to what was really there.
  const std::uintmax_t size = fs::file_size(file, ec);
  std::vector<std::uint8_t> bytes(
      ec ? 0 : static_cast<std::size_t>(std::min<std::uintmax_t>(size, maxBytes)));
  const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), handle.get());
  bytes.resize(got);
  // What follows is read in steps into a buffer of its own, so the usual file, which
  // ends where it was measured, is never copied to a grown vector.
  std::array<std::uint8_t, 4096> more;
  while (bytes.size() < maxBytes && !std::ferror(handle.get())) {
    const std::size_t step = std::min(more.size(), maxBytes - bytes.size());
    const std::size_t added = std::fread(more.data(), 1, step, handle.get());
    if (added == 0) break;
    bytes.insert(bytes.end(), more.begin(), more.begin() + static_cast<std::ptrdiff_t>(added));
  }
  if (std::ferror(handle.get())) return std::nullopt;
  return bytes;
}

bool isSameFile(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  return fs::exists(a, ec) && fs::exists(b, ec) && fs::equivalent(a, b, ec) && !ec;
}

std::string describe(const FileWriteError& error) {
  std::string text = "writing failed";
  switch (error.kind) {
    case FileWriteError::readOnly:
      text = "the file is read-only";
      break;
    case FileWriteError::notAFile:
      text = "the name is not that of an ordinary file";
      break;
    case FileWriteError::cannotCreate:
      text = "no file can be created in its folder";
      break;
    case FileWriteError::cannotWrite:
      break;
    case FileWriteError::cannotReplace:
      text = "the old file cannot be replaced";
      break;
  }
  if (error.systemError != 0) text += std::string(" (") + std::strerror(error.systemError) + ")";
  return text;
}

std::optional<FileWriteError> replaceFile(const fs::path& target,
                                          std::span<const std::uint8_t> bytes,
                                          const std::optional<fs::path>& backup) {
  return replaceFile(
      target,
      [bytes](std::FILE* out) {
        return std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
      },
      backup);
}

std::optional<FileWriteError> replaceFile(const fs::path& target, const WriteContent& write,
                                          const std::optional<fs::path>& backup) {
  const fs::path file = resolveLinks(target);
  std::error_code ec;
  const fs::file_status old = fs::status(file, ec);
  const bool exists = fs::exists(old);
  // Renaming over a device or a folder would put a plain file in its place.
  if (exists && !fs::is_regular_file(old)) return FileWriteError{FileWriteError::notAFile};
  if (exists && (old.permissions() & fs::perms::owner_write) == fs::perms::none) {
    return FileWriteError{FileWriteError::readOnly};
  }
  fs::path temporary;
  int systemError = 0;
  std::FILE* out = createBeside(file, temporary, systemError);
  if (!out) return FileWriteError{FileWriteError::cannotCreate, systemError};
  if (const auto writeError = writeAll(out, write)) {
    fs::remove(temporary, ec);
    return FileWriteError{FileWriteError::cannotWrite, *writeError};
  }
  if (exists) fs::permissions(temporary, old.permissions(), ec);
  if (backup && exists && *backup != file) keepAsBackup(file, *backup);
  fs::rename(temporary, file, ec);
  if (ec) {
    const int renameError = ec.value();
    fs::remove(temporary, ec);
    return FileWriteError{FileWriteError::cannotReplace, renameError};
  }
  removeStaleTemporaries(file);
  return std::nullopt;
}

}  // namespace kinvela
