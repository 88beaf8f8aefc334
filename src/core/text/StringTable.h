#pragma once

#include <cstdio>
#include <string>

namespace kinvela {

// String-table text n in Windows-1252, or "" when the table has no text n.
// The table is compiled in from resources/strings.txt and never changes at run time.
const std::string& text(int n);

// String-table text n used as a printf format ("Size : %li bytes") and filled in.
template <class... Values>
std::string filledText(int n, Values... values) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
  const std::string& format = text(n);
  const int size = std::snprintf(nullptr, 0, format.c_str(), values...);
  if (size <= 0) return {};
  std::string out(static_cast<std::size_t>(size) + 1, '\0');
  std::snprintf(out.data(), out.size(), format.c_str(), values...);
#pragma GCC diagnostic pop
  out.pop_back();
  return out;
}

}  // namespace kinvela
