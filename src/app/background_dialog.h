// The dialog "Color de fondo": the colour that clears the graphics screen
// before the graphs are drawn.
#pragma once

#include <cstdint>

namespace curvana {

// Runs the dialog (40 x 10, centred) on color: the chosen colour is stored
// unless the dialog is cancelled. Returns the command that ended it.
std::uint16_t RunBackgroundDialog(std::uint8_t& color);

}  // namespace curvana
