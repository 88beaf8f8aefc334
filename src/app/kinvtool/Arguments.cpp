/*
 * Splits a subcommand's words into positionals, valued options and flags in one left-to-right
 * pass, and turns an option's text into a range-checked number.
 */
#include "app/kinvtool/Arguments.h"

#include <charconv>

namespace kinvela::tool {

std::optional<std::string> Arguments::option(const std::string& name) const {
  const auto it = options.find(name);
  if (it == options.end()) return std::nullopt;
  return it->second;
}

std::optional<Arguments> parseArguments(int argc, char** argv, int first,
                                        const std::set<std::string>& valueOptions,
                                        const std::set<std::string>& flagOptions) {
  Arguments args;
  bool onlyPositional = false;
  for (int i = first; i < argc; ++i) {
    const std::string word = argv[i];
    if (!onlyPositional && word == "--") {
      onlyPositional = true;
      continue;
    }
    // Anything too short to name an option is positional, so "-", "-5" and an empty word land
    // here, as does every word after a bare "--".
    if (onlyPositional || word.size() < 3 || word.compare(0, 2, "--") != 0) {
      args.positional.push_back(word);
      continue;
    }
    const std::string name = word.substr(2);
    if (flagOptions.count(name)) {
      args.flags.insert(name);
    } else if ((valueOptions.count(name) || name == "profile") && i + 1 < argc) {
      // The next word is taken as it stands: "--from --to" stores "--to" under "from". A repeated
      // option keeps its last value.
      args.options[name] = argv[++i];
    } else {
      return std::nullopt;
    }
  }
  return args;
}

std::optional<int> parseNumber(const std::string& text, int low, int high) {
  int value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end pointer test refuses "12a"; empty text, "+5" and overflow fail through ec.
  if (ec != std::errc{} || ptr != text.data() + text.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

}  // namespace kinvela::tool
