#pragma once

#include <string>

namespace kinvela {

// String-table text n in Windows-1252, or "" when the table has no text n.
// The table is compiled in from resources/strings.txt and never changes at run time.
const std::string& text(int n);

}  // namespace kinvela
