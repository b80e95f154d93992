#include "ui/driver/terminal_caps.h"

#include <term.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace curvana {
namespace {

bool IsSet(const char* text) {
  return text != nullptr && *text != '\0';
}

}  // namespace

int TerminfoColours(const char* term) {
  if (!IsSet(term)) return -1;
  // Load the entry on its own, leaving whatever terminal was current alone.
  TERMINAL* previous = cur_term;
  int error = 0;
  if (setupterm(term, STDOUT_FILENO, &error) != 0) {  // 0 is terminfo's OK
    set_curterm(previous);
    return -1;
  }
  const int colours = tigetnum("colors");
  del_curterm(set_curterm(previous));
  return colours < 0 ? 0 : colours;
}

bool CanShowColours(const char* term, const char* colorterm) {
  const int colours = TerminfoColours(term);
  if (colours < 0) return IsSet(colorterm);
  return colours >= 8;
}

bool CanShowColours() {
  return CanShowColours(std::getenv("TERM"), std::getenv("COLORTERM"));
}

ScreenKind DetectScreenKind(const char* term, const char* colorterm) {
  return CanShowColours(term, colorterm) ? ScreenKind::Color : ScreenKind::Monochrome;
}

ScreenKind DetectScreenKind() {
  return DetectScreenKind(std::getenv("TERM"), std::getenv("COLORTERM"));
}

ColourMode ChooseColourMode(ScreenKind kind, const char* colorterm) {
  if (kind == ScreenKind::Monochrome) return ColourMode::kMonochrome;
  if (IsSet(colorterm) &&
      (std::strcmp(colorterm, "truecolor") == 0 || std::strcmp(colorterm, "24bit") == 0)) {
    return ColourMode::kTrueColour;
  }
  return ColourMode::kAnsi16;
}

}  // namespace curvana
