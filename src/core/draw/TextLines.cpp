#include "core/draw/TextLines.h"

#include <algorithm>

namespace kinvela {

namespace {

// The line up to `end` (a CR, an LF or the text's end), and the rest after its line end.
LineSplit splitAtLineEnd(std::string_view text, std::size_t end) {
  if (end >= text.size()) return {text, text.substr(text.size())};
  std::size_t restStart = end + 1;
  if (text[end] == '\r' && restStart < text.size() && text[restStart] == '\n') ++restStart;
  return {text.substr(0, end), text.substr(restStart)};
}

// Where the first line ends: its CR or LF, or the text's end. Two plain searches are
// many times faster than find_first_of, which tests every character against both.
std::size_t lineEndOf(std::string_view text) {
  return std::min({text.find('\r'), text.find('\n'), text.size()});
}

}  // namespace

std::optional<LineSplit> nextLine(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return splitAtLineEnd(text, lineEndOf(text));
}

std::optional<LineSplit> nextLineFitting(std::string_view text, const Surface& surface,
                                         int maxWidth) {
  if (text.empty()) return std::nullopt;
  const std::size_t lineEnd = lineEndOf(text);
  const auto fits = [&](std::size_t count) {
    return surface.textWidth(text.substr(0, count)) < maxWidth;
  };
  if (lineEnd == 0 || fits(lineEnd)) return splitAtLineEnd(text, lineEnd);
  // A prefix is never narrower than a shorter one, so the first count that no longer fits
  // is found by halving instead of measuring every prefix.
  std::size_t low = 1, high = lineEnd;  // the first count that does not fit is in [low, high]
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (fits(middle)) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  const std::size_t lastBlank = text.substr(0, low).rfind(' ');
  if (lastBlank != std::string_view::npos) {
    return LineSplit{text.substr(0, lastBlank), text.substr(lastBlank + 1)};
  }
  const std::size_t cut = std::max<std::size_t>(low - 1, 1);
  return LineSplit{text.substr(0, cut), text.substr(cut)};
}

}  // namespace kinvela
