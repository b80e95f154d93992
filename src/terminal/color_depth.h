// How many colours the terminal shows, one value for the text screen and the
// pictures alike, and the SGR colour parameters of the 16 VGA colours at
// each depth.
#pragma once

#include <array>
#include <string>

#include "base/vga_palette.h"
#include "terminal/terminfo.h"

namespace curvana {

enum class ColorDepth {
  kMonochrome,  // bold, underline and reverse only
  k16,          // the 16 ANSI colours, painted with the terminal's own palette
  k256,         // the nearest colours of the 256-colour cube and grey ramp
  kTrueColor,   // the exact VGA colours
};

// Monochrome where the entry gives fewer than 8 colours; true colour where
// COLORTERM asks for it, terminfo has RGB or Tc, or TERM names a family known
// to take 24-bit colour; else 256 or 16 as terminfo says.
ColorDepth ChooseColorDepth(const TerminfoEntry& entry, const char* term, const char* colorterm);

// The index (16..255) of the 256-colour palette's cube or grey ramp entry
// nearest to rgb in RGB distance.
int Nearest256(const Rgb& rgb);
// The RGB value of a 256-colour palette entry from 16 on.
Rgb Palette256(int index);

// EGA colour number -> ANSI colour number (ANSI swaps blue and red).
inline constexpr std::array<int, 16> kAnsiOrder = {0, 4, 2, 6, 1, 5, 3, 7,
                                                   8, 12, 10, 14, 9, 13, 11, 15};

// Appends the SGR parameters that set VGA colour `color` (0..15) as the
// foreground or background at depth (16 colours for kMonochrome too).
void AppendColorParameter(std::string& out, int color, bool background, ColorDepth depth);

}  // namespace curvana
