/*
 * Numbers a new family after appending it: the third gets number 3.
 */
#include "core/database/FamilyList.h"

namespace kinvela {

Family* FamilyList::addFamily() {
  Family* family = appendNew();
  if (family) *family = Family(static_cast<std::int16_t>(count()));
  return family;
}

}  // namespace kinvela
