#include "ui/driver/terminal_caps.h"

#include <cstdlib>

#include "base/terminal_colours.h"

namespace curvana {

ScreenKind DetectScreenKind(const char* term, const char* colorterm) {
  return ShowsColours(term, colorterm) ? ScreenKind::Color : ScreenKind::Monochrome;
}

ScreenKind DetectScreenKind() {
  return DetectScreenKind(std::getenv("TERM"), std::getenv("COLORTERM"));
}

ColourMode ChooseColourMode(ScreenKind kind, const char* colorterm) {
  if (kind == ScreenKind::Monochrome) return ColourMode::kMonochrome;
  return AsksTrueColour(colorterm) ? ColourMode::kTrueColour : ColourMode::kAnsi16;
}

}  // namespace curvana
