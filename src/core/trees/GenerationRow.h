#pragma once

#include <cstdint>
#include <vector>

namespace kinvela {

class Person;

// One column of a tree: the persons of one generation and where their boxes go.
struct GenerationRow {
  std::int16_t count = 0;
  std::int16_t fillIndex = 1;
  std::int16_t maxMarriages = 0;
  std::int32_t x = 0;
  std::int32_t nextFree = 0;  // lowest free y while placing
  // While measuring the widest box; after assignColumns that width and the column gap.
  std::int32_t step = 0;
  std::int32_t right = 0;
  double sunScale = 0.0;
  std::vector<const Person*> persons;  // in node order
};

}  // namespace kinvela
