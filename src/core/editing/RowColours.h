#pragma once

#include <optional>

#include "core/draw/Palette.h"

namespace kinvela {

class Person;

// The colours a pick-list row is drawn in. No background means the platform's
// button-face colour.
struct RowColours {
  Rgb text;
  std::optional<Rgb> background;

  bool operator==(const RowColours&) const = default;
};

// Yellow on black when selected; otherwise dark blue for a man, dark red for a woman.
RowColours rowColours(const Person& person, bool selected);

}  // namespace kinvela
