#pragma once

#include <QString>

#include "core/dates/DateParser.h"

class QListWidget;

namespace kinvela {

// The list entry of a date format ("    Free format", "    22 Mar 1955", ...), as the
// format lists of the conversion dialog and the general setup show them; "" outside 0..7.
QString dateFormatRowText(DateFormat format);

// Fills list with the rows of the formats first..7.
void fillDateFormatList(QListWidget& list, DateFormat first);

}  // namespace kinvela
