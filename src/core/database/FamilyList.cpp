#include "core/database/FamilyList.h"

namespace kinvela {

Family* FamilyList::addFamily() {
  if (!append(std::make_unique<Family>(static_cast<std::int16_t>(count() + 1)))) return nullptr;
  return at(count() - 1);
}

}  // namespace kinvela
