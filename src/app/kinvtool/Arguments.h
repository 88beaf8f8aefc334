#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kinvela::tool {

// The words after the subcommand: positionals, "--name value" options and "--flag" switches.
struct Arguments {
  std::vector<std::string> positional;
  std::map<std::string, std::string> options;
  std::set<std::string> flags;

  std::optional<std::string> option(const std::string& name) const;
  bool flag(const std::string& name) const { return flags.count(name) != 0; }
};

// Fails (nullopt) on an unknown "--" word or an option without its value. Every command
// takes "--profile FILE" (the profile file to use); a "--" ends the options.
std::optional<Arguments> parseArguments(int argc, char** argv, int first,
                                        const std::set<std::string>& valueOptions,
                                        const std::set<std::string>& flagOptions);

// A whole decimal number in [low, high], or nullopt.
std::optional<int> parseNumber(const std::string& text, int low, int high);

}  // namespace kinvela::tool
