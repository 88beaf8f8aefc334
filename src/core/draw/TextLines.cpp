/*
 * Cuts a text into lines one at a time, either at its line ends or also at a width, giving back
 * views so that no text is copied. A caller can pass each rest in again until it is empty.
 */
#include "core/draw/TextLines.h"

namespace kinvela {

namespace {

// The line up to `end` (a CR, an LF or the text's end), and the rest after its line end.
LineSplit splitAtLineEnd(std::string_view text, std::size_t end) {
  if (end >= text.size()) return {text, text.substr(text.size())};
  std::size_t restStart = end + 1;
  if (text[end] == '\r' && restStart < text.size() && text[restStart] == '\n') ++restStart;
  return {text.substr(0, end), text.substr(restStart)};
}

}  // namespace

std::optional<LineSplit> nextLine(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return splitAtLineEnd(text, text.find_first_of("\r\n"));
}

std::optional<LineSplit> nextLineFitting(std::string_view text, const Surface& surface,
                                         int maxWidth) {
  if (text.empty()) return std::nullopt;
  const std::size_t lineEnd = std::min(text.find_first_of("\r\n"), text.size());
  std::size_t lastBlank = std::string_view::npos;
  for (std::size_t count = 1; count <= lineEnd; ++count) {
    // Noted before the width is measured, so a blank that itself reaches maxWidth is the break: if
    // "ab " reaches it, "ab cd" gives "ab" and "cd".
    if (text[count - 1] == ' ') lastBlank = count - 1;
    if (surface.textWidth(text.substr(0, count)) < maxWidth) continue;
    if (lastBlank != std::string_view::npos) {
      return LineSplit{text.substr(0, lastBlank), text.substr(lastBlank + 1)};
    }
    // When even the first character is too wide, count - 1 is 0; taking 1 keeps a loop over rest
    // moving forward.
    const std::size_t cut = std::max<std::size_t>(count - 1, 1);
    return LineSplit{text.substr(0, cut), text.substr(cut)};
  }
  return splitAtLineEnd(text, lineEnd);
}

}  // namespace kinvela
