// The application palettes of the program: the framework's 127 entries of
// each screen kind, then ten of its own for the help window (128..137).
#pragma once

#include "ui/driver/display.h"
#include "ui/palette.h"

namespace curvana {

inline constexpr int kGraphPaletteSize = 137;

const TPalette& GraphAppPalette(ScreenKind kind);

}  // namespace curvana
