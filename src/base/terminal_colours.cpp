/*
 * Answers colour questions from terminfo and COLORTERM, putting the current terminal entry back
 * after each lookup.
 */
#include "base/terminal_colours.h"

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

int TerminfoColours(const char* term) {
  if (!IsSet(term)) return -1;
  // Load the entry on its own, leaving whatever terminal was current alone.
  TERMINAL* previous = cur_term;
  int error = 0;
  if (setupterm(term, STDOUT_FILENO, &error) != OK) {
    set_curterm(previous);
    return -1;
  }
  const int colours = tigetnum(const_cast<char*>("colors"));
  del_curterm(set_curterm(previous));
  // tigetnum gives a negative number when the entry lacks the capability; that becomes 0, because
  // -1 is kept for an unknown terminal. So COLORTERM cannot turn a known terminal without colours
  // into a colour one.
  return colours < 0 ? 0 : colours;
}

bool ShowsColours(const char* term, const char* colorterm) {
  return ShowsColours(TerminfoColours(term), colorterm);
}

bool ShowsColours(int terminfoColours, const char* colorterm) {
  return terminfoColours < 0 ? IsSet(colorterm) : terminfoColours >= 8;
}

bool AsksTrueColour(const char* colorterm) {
  return IsSet(colorterm) &&
         (std::strcmp(colorterm, "truecolor") == 0 || std::strcmp(colorterm, "24bit") == 0);
}

}  // namespace curvana
