/*
 * Reduces the TERM and COLORTERM strings to two choices, the screen kind and then the color mode,
 * where a monochrome kind settles the mode before COLORTERM is looked at.
 */
#include "ui/driver/terminal_caps.h"

#include <cstdlib>

#include "base/terminal_colors.h"

namespace curvana {

ScreenKind DetectScreenKind(const char* term, const char* colorterm) {
  return ShowsColors(term, colorterm) ? ScreenKind::kColor : ScreenKind::kMonochrome;
}

ScreenKind DetectScreenKind() {
  return DetectScreenKind(std::getenv("TERM"), std::getenv("COLORTERM"));
}

ColorMode ChooseColorMode(ScreenKind kind, const char* colorterm) {
  if (kind == ScreenKind::kMonochrome) return ColorMode::kMonochrome;
  return AsksTrueColor(colorterm) ? ColorMode::kTrueColor : ColorMode::kAnsi16;
}

}  // namespace curvana
