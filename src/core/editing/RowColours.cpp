/*
 * Chooses a row's colours, with selection taking precedence over the person's sex.
 */
#include "core/editing/RowColours.h"

#include "core/database/Person.h"

namespace kinvela {

RowColours rowColours(const Person& person, bool selected) {
  if (selected) return {kYellow, kBlack};
  return {person.isMale() ? kNavy : kMaroon, std::nullopt};
}

}  // namespace kinvela
