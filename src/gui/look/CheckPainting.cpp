#include "gui/look/CheckPainting.h"

namespace kinvela {

namespace {
constexpr int kCellSize = 13;
}  // namespace

void paintCheckBox(Surface& surface, const Rect& area, int height, const CheckBoxPicture& picture) {
  const int textHeight = surface.textExtent("ABC").height;
  const int half = textHeight / 2;
  const int box = textHeight > 0 ? textHeight & ~1 : kCellSize;
  const int centreY = height / 2;

  surface.fillRect(area, Brush::solid(kLightGrey));
  if (picture.drawText) {
    surface.setBackgroundMode(BackgroundMode::transparent);
    surface.setTextColour(kBlack);
    surface.drawText(
        Rect{box + 4, centreY - half, std::max(area.right, box + 4), centreY - half + textHeight},
        picture.text, kTextSingleLine | kTextNoClip | kTextShowMnemonic);
  }
  if (picture.focused) surface.focusRect({box + 2, area.top, area.right, area.bottom});
  const int top = centreY - half + 1;
  surface.drawBitmap("custcbit1", {picture.cellLeft, 0, picture.cellLeft + kCellSize, kCellSize},
                     {0, top, box, top + box});
}

}  // namespace kinvela
