// kinvtool compress / expand: the compressed form of the distribution files.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/kinvtool/Commands.h"
#include "app/kinvtool/ToolSupport.h"
#include "app/kinvtool/Usage.h"
#include "core/database/FileBytes.h"
#include "core/installer/Szdd.h"

namespace kinvela::tool {

namespace {

namespace fs = std::filesystem;

int fail(const std::string& message) {
  std::fprintf(stderr, "kinvtool: %s\n", message.c_str());
  return 1;
}

// 0 when file now holds bytes; else the failure, with its reason, is printed.
int writeWhole(const std::string& file, const std::vector<std::uint8_t>& bytes) {
  if (const auto error = replaceFile(file, bytes)) return fail(file + ": " + describe(*error));
  return 0;
}

// "kinvelen.hlp" stored as "kinvelen.hl_" keeps its 'p' in the header, as the classic
// tools do; other pairs of names leave it 0.
std::uint8_t replacedCharacter(const fs::path& in, const fs::path& out) {
  const std::string original = in.filename().string();
  const std::string stored = out.filename().string();
  if (original.empty() || original.size() != stored.size() || stored.back() != '_' ||
      original.compare(0, original.size() - 1, stored, 0, stored.size() - 1) != 0) {
    return 0;
  }
  return static_cast<std::uint8_t>(original.back());
}

}  // namespace

int runCompress(int argc, char** argv) {
  if (argc != 4) {
    return usageError(kCompressUsage);
  }
  const auto original = readFileBytes(argv[2]);
  if (!original) return fail(std::string(argv[2]) + ": cannot be read");
  return writeWhole(argv[3], compressSzdd(*original, replacedCharacter(argv[2], argv[3])));
}

int runExpand(int argc, char** argv) {
  if (argc != 4) {
    return usageError(kExpandUsage);
  }
  const auto stored = readFileBytes(argv[2]);
  if (!stored) return fail(std::string(argv[2]) + ": cannot be read");
  const SzddExpansion expansion = expandSzdd(*stored);
  if (!expansion.ok()) {
    return fail(std::string(argv[2]) + ": damaged (" + szddErrorText(expansion.error) +
                " at byte " + std::to_string(expansion.errorOffset) + ")");
  }
  return writeWhole(argv[3], expansion.data);
}

}  // namespace kinvela::tool
