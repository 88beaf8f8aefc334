#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace kinvela {

// A file of this run in the temporary folder, named with the process number, so runs side
// by side never read or remove each other's files.
inline std::filesystem::path benchFile(std::string_view stem, std::string_view extension) {
  return std::filesystem::temp_directory_path() /
         (std::string(stem) + "." + std::to_string(::getpid()) + std::string(extension));
}

}  // namespace kinvela
