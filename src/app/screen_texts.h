// The messages of the working screen's dialogs and fields, in one table.
#pragma once

#include <string_view>

namespace curvana {

enum ScreenTextId {
  kNotANumber,          // a number field's text breaks its rule
  kVerticalLineSyntax,  // the constant of X = ... is not a number
  kNewFunction,         // formula dialog titles
  kEditFunction,
  kBackgroundTitle,
};

// The text as CP437 bytes.
std::string_view ScreenText(ScreenTextId id);

}  // namespace curvana
