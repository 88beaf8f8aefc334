#pragma once

#include <filesystem>
#include <string_view>

namespace kinvela {

// Writes `bytes` to a temporary file beside `target`, gives it the run bit when asked,
// then renames it over `target`: the old file stays whole until the new one is complete.
// On failure nothing is left behind and false is returned.
bool replaceFile(const std::filesystem::path& target, std::string_view bytes,
                 bool runnable = false);

}  // namespace kinvela
