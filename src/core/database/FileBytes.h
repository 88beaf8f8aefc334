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

// Whether both names stand for one existing file (through another spelling of the path,
// a hard or a symbolic link): a result written there would replace its own source.
bool isSameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// Why a file could not be written, with the system's own reason where a call gave one.
struct FileWriteError {
  enum class Kind {
    readOnly,       // the file exists and may not be written
    notAFile,       // the name stands for a folder, a device or the like
    cannotCreate,   // no new file can be made in its folder
    cannotWrite,    // writing the new file failed (disk full, size limit, I/O error)
    cannotReplace,  // the complete new file could not take the old one's place
  };
  using enum Kind;

  Kind kind;
  int systemError = 0;  // errno of the failing call; 0 when none gave one

  bool operator==(Kind other) const { return kind == other; }
};

// What failed and, when known, the system's reason: "writing failed (No space left on
// device)".
std::string describe(const FileWriteError& error);

// Writes bytes to a new file beside target and, once it is complete, moves it over
// target, so target is always either the old file or the whole new one. When backup is
// given and target exists, target's old content becomes backup first (an earlier
// backup is deleted; failures there are ignored). A target that exists and is not a
// regular file (after following symbolic links) is refused. On an error target is
// untouched and no temporary file is left behind; after a success the temporary files
// that earlier, interrupted saves of target left beside it are removed too.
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
