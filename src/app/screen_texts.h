// The messages of the working screen's dialogs and fields, in one table.
#pragma once

#include <string_view>

namespace curvana {

enum ScreenTextId {
  kStNotANumber,          // a number field's text breaks its rule
  kStVerticalLineSyntax,  // the constant of X = ... is not a number
  kStNewFunction,         // formula dialog titles
  kStEditFunction,
  kStBackgroundTitle,
};

// The text as CP437 bytes.
std::string_view ScreenText(ScreenTextId id);

}  // namespace curvana
