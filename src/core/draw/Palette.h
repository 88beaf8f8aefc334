#pragma once

#include <array>
#include <cstdint>

namespace kinvela {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  constexpr bool operator==(const Rgb&) const = default;
};

// The standard 20-colour default palette; layouts and the dialog look name colours by
// their index into it.
inline constexpr std::array<Rgb, 20> kDefaultPalette = {{
    {0, 0, 0},        // 0 black
    {128, 0, 0},      // 1 dark red
    {0, 128, 0},      // 2 dark green
    {128, 128, 0},    // 3 dark yellow
    {0, 0, 128},      // 4 dark blue
    {128, 0, 128},    // 5 dark magenta
    {0, 128, 128},    // 6 dark cyan
    {192, 192, 192},  // 7 light grey
    {192, 220, 192},  // 8 money green
    {166, 202, 240},  // 9 sky blue
    {255, 251, 240},  // 10 cream
    {160, 160, 164},  // 11 light medium grey
    {128, 128, 128},  // 12 medium grey
    {255, 0, 0},      // 13 red
    {0, 255, 0},      // 14 green
    {255, 255, 0},    // 15 yellow
    {0, 0, 255},      // 16 blue
    {255, 0, 255},    // 17 magenta
    {0, 255, 255},    // 18 cyan
    {255, 255, 255},  // 19 white
}};

// An index past the palette gives its first entry, as a palette-index colour does.
constexpr Rgb paletteColour(int index) {
  return index >= 0 && index < static_cast<int>(kDefaultPalette.size()) ? kDefaultPalette[index]
                                                                        : kDefaultPalette[0];
}

// The colours the look and the layouts name directly.
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kLightGrey{192, 192, 192};
inline constexpr Rgb kGrey{128, 128, 128};
inline constexpr Rgb kNavy{0, 0, 128};
inline constexpr Rgb kMaroon{128, 0, 0};
inline constexpr Rgb kGreen{0, 128, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kYellow{255, 255, 0};

}  // namespace kinvela
