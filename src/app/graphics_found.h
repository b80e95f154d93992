// The graphics test at start-up, on the plain terminal before the text
// screen is built, and what the application keeps of its result.
#pragma once

#include <cstdint>

#include "plot/screen/graphics_mode.h"

namespace curvana {

class TextTerminal;

// What the graphics test found before the application was built; all zero
// when no graphics mode can be shown.
struct GraphicsFound {
  std::int16_t MaxX = 0;
  std::int16_t MaxY = 0;
  std::int16_t GraphDriver = 0;
  std::int16_t GraphMode = 0;
  PictureCaps Caps;  // how the terminal shows pictures
};

// The probe's findings as the application keeps them.
GraphicsFound FoundFrom(const GraphicsProbe& probe);

// The graphics mode the terminal can show. When there is none, writes the
// message on the plain terminal, waits for one key (or the key wait's end),
// and returns all zeros.
GraphicsFound RunGraphicsTest(TextTerminal& terminal);

}  // namespace curvana
