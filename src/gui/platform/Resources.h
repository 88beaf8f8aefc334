#pragma once

#include <QImage>
#include <string_view>

namespace kinvela {

// The program's bitmaps (resources/images, compiled in): "custcbit1", "PAT1".."PAT24",
// "TOOL1".."TOOL8", "LOGOBIT1", "aakinvela". Each is loaded the first time it is asked
// for and kept for the rest of the run; an unknown name gives a null image.
const QImage& resourceImage(std::string_view name);

// Makes the compiled-in resources reachable; start-up calls it once before any window.
void initResources();

}  // namespace kinvela
