/*
 * Reads a terminal's colour count from terminfo and derives from it, with COLORTERM as the
 * fallback for unknown types, whether colours are shown.
 */
#include "base/terminal_colors.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstring>

namespace curvana {
namespace {

bool IsSet(const char* text) {
  return text != nullptr && *text != '\0';
}

}  // namespace

int TerminfoColors(const char* term) {
  if (!IsSet(term)) return -1;
  // Load the entry on its own, leaving whatever terminal was current alone.
  TERMINAL* previous = cur_term;
  // With a null pointer here, setupterm would print a message and end the program on failure.
  int error = 0;
  if (setupterm(term, STDOUT_FILENO, &error) != OK) {
    set_curterm(previous);
    return -1;
  }
  const int colors = tigetnum(const_cast<char*>("colors"));
  // set_curterm returns the entry just loaded, so this restores the previous one and frees the
  // other.
  del_curterm(set_curterm(previous));
  return colors < 0 ? 0 : colors;
}

bool ShowsColors(const char* term, const char* colorterm) {
  return ShowsColors(TerminfoColors(term), colorterm);
}

bool ShowsColors(int terminfoColors, const char* colorterm) {
  return terminfoColors < 0 ? IsSet(colorterm) : terminfoColors >= 8;
}

bool AsksTrueColor(const char* colorterm) {
  return IsSet(colorterm) &&
         (std::strcmp(colorterm, "truecolor") == 0 || std::strcmp(colorterm, "24bit") == 0);
}

}  // namespace curvana
