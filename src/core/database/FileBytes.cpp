#include "core/database/FileBytes.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>

namespace kinvela {

namespace fs = std::filesystem;

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// How many names beside the target are tried for the new file.
constexpr int kTemporaryNameTries = 100;

// A new, exclusively created file beside target; its name is left in temporary.
std::FILE* createBeside(const fs::path& target, fs::path& temporary) {
  for (int i = 0; i < kTemporaryNameTries; ++i) {
    temporary = target.parent_path() /
                ("." + target.filename().string() + "." + std::to_string(i) + ".tmp");
    errno = 0;
    if (std::FILE* file = std::fopen(temporary.c_str(), "wbx")) return file;
    if (errno != EEXIST) break;
  }
  return nullptr;
}

bool writeAll(std::FILE* file, const WriteContent& write) {
  // The writer hands over its bytes in large pieces: no copy through a stream buffer.
  std::setvbuf(file, nullptr, _IONBF, 0);
  const bool written = write(file);
  const bool flushed = std::fflush(file) == 0;
  const bool closed = std::fclose(file) == 0;
  return written && flushed && closed;
}

// The file a name stands for: a symbolic link is replaced through, not itself.
fs::path resolveLink(const fs::path& target) {
  std::error_code ec;
  if (!fs::is_symlink(target, ec)) return target;
  const fs::path linked = fs::read_symlink(target, ec);
  if (ec) return target;
  return linked.is_absolute() ? linked : target.parent_path() / linked;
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

std::string describe(FileWriteError error) {
  switch (error) {
    case FileWriteError::readOnly:
      return "the file is read-only";
    case FileWriteError::cannotCreate:
      return "no file can be created in its folder";
    case FileWriteError::cannotWrite:
      return "writing failed";
    case FileWriteError::cannotReplace:
      return "the old file cannot be replaced";
  }
  return "writing failed";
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
  const fs::path file = resolveLink(target);
  std::error_code ec;
  const fs::file_status old = fs::status(file, ec);
  const bool exists = fs::exists(old);
  if (exists && (old.permissions() & fs::perms::owner_write) == fs::perms::none) {
    return FileWriteError::readOnly;
  }
  fs::path temporary;
  std::FILE* out = createBeside(file, temporary);
  if (!out) return FileWriteError::cannotCreate;
  if (!writeAll(out, write)) {
    fs::remove(temporary, ec);
    return FileWriteError::cannotWrite;
  }
  if (exists) fs::permissions(temporary, old.permissions(), ec);
  if (backup && exists && *backup != file) keepAsBackup(file, *backup);
  fs::rename(temporary, file, ec);
  if (ec) {
    fs::remove(temporary, ec);
    return FileWriteError::cannotReplace;
  }
  return std::nullopt;
}

}  // namespace kinvela
