#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/draw/Surface.h"
#include "core/refmaterial/ObjectFile.h"

namespace kinvela {

// An object shown as its type's icon above its file name takes this many pixels.
inline constexpr Size kIconPresentationSize{160, 90};

// The rectangle of size scaled to fit area as far as it can while keeping its
// proportions, with area's top-left corner.
Rect fitKeepingAspect(Size size, const Rect& area);

// The file name shown under an object's icon: the name without its folder.
std::string shownFileName(const RefObject& object);

// The bytes a picture is drawn from: the embedded content, or the linked file as it is
// now; nullopt when the linked file cannot be read.
std::optional<std::vector<std::uint8_t>> objectBytes(const RefObject& object);

// Draws object over rect: a picture from its bytes (picture), stretched; an icon object
// as its type's icon above its file name, both scaled with rect.
void drawRefObject(Surface& surface, const RefObject& object, std::span<const std::uint8_t> picture,
                   const Rect& rect);

}  // namespace kinvela
