#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kinvela {

// Whole-file reads and safe whole-file replacement for the program's own files.

// The file's first at most maxBytes bytes; nullopt when it cannot be opened or read.
std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& file,
                                                       std::size_t maxBytes = SIZE_MAX);

enum class FileWriteError {
  readOnly,       // the file exists and may not be written
  cannotCreate,   // no new file can be made in its folder
  cannotWrite,    // writing the new file failed (disk full, I/O error)
  cannotReplace,  // the complete new file could not take the old one's place
};

std::string describe(FileWriteError error);

// Writes bytes to a new file beside target and, once it is complete, moves it over
// target, so target is always either the old file or the whole new one. When backup is
// given and target exists, target's old content becomes backup first (an earlier
// backup is deleted; failures there are ignored). On an error target is untouched and
// no temporary file is left behind.
std::optional<FileWriteError> replaceFile(const std::filesystem::path& target,
                                          std::span<const std::uint8_t> bytes,
                                          const std::optional<std::filesystem::path>& backup = {});

// The same for content made while it is written: write puts it into the new file (an
// unbuffered stream) and tells whether it could.
using WriteContent = std::function<bool(std::FILE*)>;
std::optional<FileWriteError> replaceFile(const std::filesystem::path& target,
                                          const WriteContent& write,
                                          const std::optional<std::filesystem::path>& backup = {});

}  // namespace kinvela
