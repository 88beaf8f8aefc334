#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace kinvela {

class Family;
struct Database;

// What the marriage dialogs show of a family's members.
// The person's name, or "????" for none (and for a slot not in use).
QString personNameOr(const Database& database, std::int16_t number);
// The children's names in the family's order.
QStringList childNames(const Database& database, const Family& family);

}  // namespace kinvela
