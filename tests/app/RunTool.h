#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace kinvela::test {

struct ToolRun {
  int exitCode = -1;  // -1 when it could not be started or did not exit normally
  std::string out;
  std::string err;
};

// Runs the built kinvtool with these arguments (no shell in between) and collects what
// it writes to standard output and standard error.
ToolRun runKinvtool(const std::vector<std::string>& arguments);

// runKinvtool in a child process whose files may grow to at most limit bytes; what the
// tool wrote to standard error comes back through errFile, which is left behind.
ToolRun runUnderFileSizeLimit(const std::vector<std::string>& arguments, std::uint64_t limit,
                              const std::string& errFile);

// A call of a command that must fail: its arguments and the exit code it must give.
struct WrongCall {
  std::string name;
  std::vector<std::string> words;
  int exitCode;
};

inline void PrintTo(const WrongCall& c, std::ostream* os) { *os << c.name; }

// Whether text is one line that ends in its line end, as every failure message is.
inline bool isOneLine(const std::string& text) {
  return !text.empty() && text.find('\n') == text.size() - 1;
}

// What a file the tool wrote holds, byte for byte; "" when there is none.
inline std::string fileText(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace kinvela::test
