// The 16 colours of the PC screen, text and graphics alike: the standard
// EGA/VGA palette, indexed by the colour numbers 0 (black) to 15 (white).
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

namespace curvana {

struct Rgb {
  std::uint8_t r, g, b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr int kColorCount = 16;
inline constexpr int kMaxColor = kColorCount - 1;

inline constexpr std::array<Rgb, kColorCount> kEgaPalette = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

// The relative luminance of colour (0 black to 1 white, as the WCAG measure
// it), for telling light colours from dark ones.
inline double Luminance(int color) {
  const Rgb rgb = kEgaPalette[static_cast<std::size_t>(color & kMaxColor)];
  auto linear = [](std::uint8_t c) {
    const double v = c / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(rgb.r) + 0.7152 * linear(rgb.g) + 0.0722 * linear(rgb.b);
}

// Whether black shows better on colour than white does (its luminance is
// above the point where both contrast with it alike).
inline bool IsLightColor(int color) {
  return Luminance(color) > 0.179;
}

}  // namespace curvana
