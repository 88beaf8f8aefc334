// kinvtool compress / expand: the compressed form of the distribution files.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/kinvtool/Arguments.h"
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

// IN and OUT, read as every command reads its words: "--" lets a name start with "--".
std::optional<std::vector<std::string>> inAndOut(int argc, char** argv) {
  const auto args = parseArguments(argc, argv, 2, {}, {});
  if (!args || args->positional.size() != 2) return std::nullopt;
  return args->positional;
}

}  // namespace

int runCompress(int argc, char** argv) {
  const auto files = inAndOut(argc, argv);
  if (!files) return usageError(kCompressUsage);
  const std::string& in = (*files)[0];
  const std::string& out = (*files)[1];
  const auto original = readFileBytes(in);
  if (!original) return fail(in + ": cannot be read");
  return writeWhole(out, compressSzdd(*original, replacedCharacter(in, out)));
}

int runExpand(int argc, char** argv) {
  const auto files = inAndOut(argc, argv);
  if (!files) return usageError(kExpandUsage);
  const std::string& in = (*files)[0];
  const auto stored = readFileBytes(in);
  if (!stored) return fail(in + ": cannot be read");
  const SzddExpansion expansion = expandSzdd(*stored);
  if (!expansion.ok()) {
    return fail(in + ": damaged (" + szddErrorText(expansion.error) + " at byte " +
                std::to_string(expansion.errorOffset) + ")");
  }
  return writeWhole((*files)[1], expansion.data);
}

}  // namespace kinvela::tool
