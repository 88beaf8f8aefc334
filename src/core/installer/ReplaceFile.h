#pragma once

#include <filesystem>
#include <string_view>

namespace kinvela {

// The program files' safe replacement (see core/database/FileBytes.h: a temporary file
// beside target, renamed over it once complete) for installed files, which may also need
// the run bit. False when target could not be replaced; the old file then stays whole.
bool replaceFile(const std::filesystem::path& target, std::string_view bytes,
                 bool runnable = false);

}  // namespace kinvela
