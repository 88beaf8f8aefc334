/*
 * Converts in both directions by way of UTF-8, which is what QString's fromStdString and
 * toStdString work in.
 */
#include "gui/platform/QtText.h"

#include "core/text/StringTable.h"
#include "core/text/Windows1252.h"

namespace kinvela {

QString toQString(std::string_view windows1252) {
  return QString::fromStdString(windows1252ToUtf8(windows1252));
}

std::string toWindows1252(const QString& text) { return utf8ToWindows1252(text.toStdString()); }

QString uiText(int n) { return toQString(text(n)); }

}  // namespace kinvela
