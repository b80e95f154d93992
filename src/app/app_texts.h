// The messages and titles of the application's shell and its screens (CP437).
#pragma once

#include <string_view>

namespace curvana {

enum class AppTextId {
  kGraphicsUnavailable,  // on the plain terminal when no graphics mode is found
  kHelpNotOpened,
  kNotANumber,          // a number field's text breaks its rule
  kVerticalLineSyntax,  // the constant of X = ... is not a number
  kNewFunction,         // formula dialog titles
  kEditFunction,
  kBackgroundTitle,
  kCount,  // the number of texts
};

// The text as CP437 bytes.
std::string_view AppText(AppTextId id);

}  // namespace curvana
