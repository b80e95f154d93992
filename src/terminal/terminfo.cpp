#include "terminal/terminfo.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

namespace curvana {

TerminfoEntry LookUpTerminfo(const char* term) {
  TerminfoEntry entry;
  if (term == nullptr || *term == '\0') return entry;
  // Load the entry on its own, leaving whatever terminal was current alone.
  TERMINAL* previous = cur_term;
  int error = 0;
  if (setupterm(term, STDOUT_FILENO, &error) != OK) {
    set_curterm(previous);
    return entry;
  }
  entry.known = true;
  const int colors = tigetnum(const_cast<char*>("colors"));
  entry.colors = colors < 0 ? 0 : colors;
  // RGB is a flag, a number or a string depending on the entry; Tc is tmux's flag.
  const char* rgbText = tigetstr(const_cast<char*>("RGB"));
  entry.directColor = tigetflag(const_cast<char*>("RGB")) > 0 ||
                      tigetnum(const_cast<char*>("RGB")) > 0 ||
                      (rgbText != nullptr && rgbText != reinterpret_cast<char*>(-1)) ||
                      tigetflag(const_cast<char*>("Tc")) > 0;
  const char* cup = tigetstr(const_cast<char*>("cup"));
  entry.addressesCursor = cup != nullptr && cup != reinterpret_cast<char*>(-1);
  del_curterm(set_curterm(previous));
  return entry;
}

}  // namespace curvana
