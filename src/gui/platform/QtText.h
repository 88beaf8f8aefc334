#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace kinvela {

// The core's Windows-1252 texts meet Qt's Unicode only here.
QString toQString(std::string_view windows1252);
// Characters Windows-1252 cannot hold become '?'.
std::string toWindows1252(const QString& text);

// String-table text n for the user interface ("" when the table has none).
QString uiText(int n);

}  // namespace kinvela
