/*
 * Paints a check or radio button from top to bottom of its look: background, text, focus
 * rectangle, then the box image. Sizes follow the height of the current font, so the font must be
 * selected in the surface beforehand.
 */
#include "gui/look/CheckPainting.h"

#include <string>

namespace kinvela {

namespace {

constexpr int kCellSize = 13;

// The text as it shows: "&x" is x underlined, "&&" one "&".
std::string withoutMnemonic(std::string_view text) {
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Skips the marker and keeps what follows it; a lone "&" at the end stays. "A&B && C&" gives
    // "AB & C&".
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

}  // namespace

void paintCheckBox(Surface& surface, const Rect& area, int height, const CheckBoxPicture& picture) {
  const int textHeight = surface.textExtent("ABC").height;
  const int half = textHeight / 2;
  // Rounded down to an even size: a text height of 17 gives a box of 16. In a control 20 high the
  // text then starts at 10 - 8 = 2 and the box at 3. If the font reports no height, the cell's own
  // size is used.
  const int box = textHeight > 0 ? textHeight & ~1 : kCellSize;
  const int centreY = height / 2;
  const int textTop = centreY - half;

  surface.fillRect(area, Brush::solid(kLightGrey));
  surface.setBackgroundMode(BackgroundMode::transparent);
  surface.setTextColour(kBlack);
  // The maximum keeps the rectangle from turning inside out when the control is narrower than its
  // box.
  surface.drawText(Rect{box + 4, textTop, std::max(area.right, box + 4), textTop + textHeight},
                   picture.text, kTextSingleLine | kTextNoClip | kTextShowMnemonic);
  if (picture.focused) {
    // Measured without the "&" markers, which are not drawn and would make the rectangle too wide.
    const int textRight = box + 4 + surface.textWidth(withoutMnemonic(picture.text));
    surface.focusRect({box + 2, textTop - 1, textRight + 2, textTop + textHeight + 1});
  }
  const int top = textTop + 1;
  surface.drawBitmap("custcbit1", {picture.cellLeft, 0, picture.cellLeft + kCellSize, kCellSize},
                     {0, top, box, top + box});
}

}  // namespace kinvela
