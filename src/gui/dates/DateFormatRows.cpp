/*
 * Turns a date format's number into the text of its list row, and fills a list widget with these
 * rows.
 */
#include "gui/dates/DateFormatRows.h"

#include <QListWidget>
#include <array>

#include "gui/platform/QtText.h"

namespace kinvela {

namespace {
constexpr int kFreeFormatText = 56;  // "    Free format"
// Indexed by format number, so the order is fixed; the free format's text comes from uiText
// instead.
constexpr std::array<const char*, kDateFormatCount> kExamples = {
    nullptr,           "    22 Mar 1955", "    22-03-1955", "    22/03/1955",
    "    22031955",    "    03-22-1955",  "    03/22/1955", "    03221955",
};
}  // namespace

QString dateFormatRowText(DateFormat format) {
  if (format == kFreeFormat) return uiText(kFreeFormatText);
  if (format < 0 || format >= kDateFormatCount) return {};
  return QLatin1String(kExamples[static_cast<std::size_t>(format)]);
}

void fillDateFormatList(QListWidget& list, DateFormat first) {
  // Row and format numbers differ by first: started at 1, row 0 is format 1.
  for (DateFormat format = first; format < kDateFormatCount; ++format) {
    list.addItem(dateFormatRowText(format));
  }
}

}  // namespace kinvela
