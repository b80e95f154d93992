// What the terminal can show, from its type (TERM, looked up in terminfo)
// and COLORTERM.
#pragma once

#include "ui/driver/display.h"

namespace curvana {

// How attributes are turned into terminal colours.
enum class ColorMode {
  kTrueColor,  // the exact VGA colours (SGR 38;2 / 48;2)
  kAnsi16,      // the 16 ANSI colours (SGR 30-37, 90-97, 40-47, 100-107)
  kMonochrome,  // bold, underline and reverse only
};

// Color for a terminal that shows colours (see base/terminal_colors.h),
// Monochrome otherwise.
ScreenKind DetectScreenKind(const char* term, const char* colorterm);
ScreenKind DetectScreenKind();

// True colour when COLORTERM says truecolor or 24bit, the ANSI colours on
// other colour terminals, monochrome when the screen is Monochrome.
ColorMode ChooseColorMode(ScreenKind kind, const char* colorterm);

}  // namespace curvana
