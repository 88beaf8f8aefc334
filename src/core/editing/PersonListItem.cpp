/*
 * Makes a row's text once, at construction, so later changes to the person show only in a newly
 * made row.
 */
#include "core/editing/PersonListItem.h"

#include "core/editing/ListText.h"

namespace kinvela {

PersonListItem::PersonListItem(ListMode mode, const Person& person, const Profile& profile,
                               const Today& today)
    : person(&person), text(listText(mode, person, profile, today)) {}

}  // namespace kinvela
