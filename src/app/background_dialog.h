// The dialog "Color de fondo": the colour that clears the graphics screen
// before the graphs are drawn.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/dialog.h"

namespace curvana {

class TColorField;

// The dialog, 40 x 10 and centred; its record is one colour byte.
std::unique_ptr<TDialog> MakeBackgroundDialog();

// Runs the dialog on color: the chosen colour is stored unless the dialog is
// cancelled. Returns the command that ended it.
std::uint16_t RunBackgroundDialog(std::uint8_t& color);

}  // namespace curvana
