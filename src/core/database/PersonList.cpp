#include "core/database/PersonList.h"

namespace kinvela {

Person* PersonList::addPerson() {
  if (!append(std::make_unique<Person>(static_cast<std::int16_t>(count() + 1)))) return nullptr;
  return at(count() - 1);
}

}  // namespace kinvela
