// The messages of the working screen's dialogs and fields, in one table.
#pragma once

#include <string_view>

namespace curvana {

enum ScreenTextId {
  stNotANumber,          // a number field's text breaks its rule
  stVerticalLineSyntax,  // the constant of X = ... is not a number
  stNewFunction,         // formula dialog titles
  stEditFunction,
  stBackgroundTitle,
};

// The text as CP437 bytes.
std::string_view ScreenText(ScreenTextId id);

}  // namespace curvana
