/*
 * Writes an installed file through the byte-span replaceFile() overload and, when asked, then adds
 * the run permission.
 */
#include "core/installer/ReplaceFile.h"

#include <cstdint>
#include <span>
#include <system_error>

#include "core/database/FileBytes.h"

namespace kinvela {

namespace fs = std::filesystem;

namespace {

// The run bit wherever the file may be read, as `chmod +x` gives it.
bool makeRunnable(const fs::path& path) {
  // Each class that can read also gets the run bit, the other bits staying as they are: 0644
  // becomes 0755, and 0640 becomes 0750.
  std::error_code ec;
  const fs::perms current = fs::status(path, ec).permissions();
  if (ec) return false;
  const auto readable = [current](fs::perms bit) { return (current & bit) != fs::perms::none; };
  fs::perms add = fs::perms::none;
  if (readable(fs::perms::owner_read)) add |= fs::perms::owner_exec;
  if (readable(fs::perms::group_read)) add |= fs::perms::group_exec;
  if (readable(fs::perms::others_read)) add |= fs::perms::others_exec;
  fs::permissions(path, add, fs::perm_options::add, ec);
  return !ec;
}

}  // namespace

bool replaceFile(const fs::path& target, std::string_view bytes, bool runnable) {
  const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                           bytes.size());
  if (replaceFile(target, data)) return false;
  // The permission step works on the file already in place, so a false from makeRunnable() comes
  // after the new bytes have replaced the old ones.
  return !runnable || makeRunnable(target);
}

}  // namespace kinvela
