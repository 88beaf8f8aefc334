#pragma once

#include <optional>
#include <string_view>

#include "core/draw/Surface.h"

namespace kinvela {

// One line taken from the front of a multi-line text (CR LF line ends) and the text after
// it. Both are views into the text that was split.
struct LineSplit {
  std::string_view line;
  std::string_view rest;

  bool operator==(const LineSplit&) const = default;
};

// nullopt for an empty text. Otherwise the line runs to the first CR (or lone LF) or to
// the end; rest starts after that CR and a following LF.
std::optional<LineSplit> nextLine(std::string_view text);

// As nextLine, and besides a line ends where its width on the surface (in its current
// font) would reach maxWidth: at the last blank up to the character that reached it (the
// blank is dropped), or, in a word with no such blank, before that character, so that no
// character is lost. A line always takes at least one character.
std::optional<LineSplit> nextLineFitting(std::string_view text, const Surface& surface,
                                         int maxWidth);

}  // namespace kinvela
