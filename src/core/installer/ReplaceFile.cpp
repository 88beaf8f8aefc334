#include "core/installer/ReplaceFile.h"

#include <fstream>
#include <system_error>

namespace kinvela {

namespace fs = std::filesystem;

namespace {

bool writeWhole(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return !out.fail();
}

// The run bit wherever the file may be read, as `chmod +x` gives it.
bool makeRunnable(const fs::path& path) {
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
  const fs::path temporary = target.parent_path() / ("." + target.filename().string() + ".part");
  std::error_code ec;
  const bool written = writeWhole(temporary, bytes) && (!runnable || makeRunnable(temporary));
  if (written) fs::rename(temporary, target, ec);
  if (!written || ec) {
    fs::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace kinvela
