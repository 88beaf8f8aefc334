/*
 * Draws an object either as its picture or as a file icon with the name beneath, and supplies the
 * sizes and bytes for it. drawRefObject does not load anything: the caller passes the picture
 * bytes, which objectBytes can provide. The icon form ignores them.
 */
#include "core/refmaterial/ObjectDrawing.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace kinvela {

namespace {

// Within the icon presentation: the icon's side and where the name begins.
constexpr int kIconSide = 48;
constexpr int kNameTop = 56;

// Scales by height alone, so the icon stays square in a stretched rect. Multiplying first keeps
// the precision of the integer division: 48 at a height of 180 gives 96.
int scaled(int length, const Rect& rect) {
  return length * rect.height() / kIconPresentationSize.height;
}

}  // namespace

Rect fitKeepingAspect(Size size, const Rect& area) {
  // An empty size would divide by zero below, so it gives an empty rectangle at the corner.
  if (size.width <= 0 || size.height <= 0) return {area.left, area.top, area.left, area.top};
  const double scale = std::min(static_cast<double>(area.width()) / size.width,
                                static_cast<double>(area.height()) / size.height);
  // The smaller ratio wins: 400 by 200 in an area of 100 by 100 scales by 0.25 to 100 by 50. Small
  // sizes are enlarged likewise.
  return {area.left, area.top, area.left + static_cast<int>(std::lround(size.width * scale)),
          area.top + static_cast<int>(std::lround(size.height * scale))};
}

std::string shownFileName(const RefObject& object) {
  return std::filesystem::path(object.fileName).filename().string();
}

std::optional<std::vector<std::uint8_t>> objectBytes(const RefObject& object) {
  if (object.kind == RefObject::Kind::embedded) return object.content;
  return readFileBytes(object.fileName);
}

void drawRefObject(Surface& surface, const RefObject& object, std::span<const std::uint8_t> picture,
                   const Rect& rect) {
  if (object.presentation == RefObject::Presentation::picture) {
    surface.drawPicture(picture, rect);
    return;
  }
  const int side = scaled(kIconSide, rect);
  const int left = rect.left + (rect.width() - side) / 2;
  surface.drawFileIcon(object.mimeType, {left, rect.top, left + side, rect.top + side});
  surface.setBackgroundMode(BackgroundMode::transparent);
  surface.drawText({rect.left, rect.top + scaled(kNameTop, rect), rect.right, rect.bottom},
                   shownFileName(object), kTextCentre | kTextWordBreak);
}

}  // namespace kinvela
