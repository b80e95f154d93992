#include "terminal/terminfo.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

namespace curvana {
namespace {

// The description of plain xterm, the family's common ground: 8 colours
// (SGR 90-97 give the other 8 in every member), cursor addressing, the
// VT100's line-drawing set.
TerminfoEntry XtermFamily() {
  return {true, 8, false, true, Vt100LineDrawing()};
}

// A string capability; empty where the entry has none.
std::string StringCapability(const char* name) {
  const char* value = tigetstr(const_cast<char*>(name));
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
  return value;
}

}  // namespace

TerminfoEntry LookUpTerminfo(const char* term) {
  TerminfoEntry entry;
  if (term == nullptr || *term == '\0') return entry;
  // Load the entry on its own, leaving whatever terminal was current alone.
  TERMINAL* previous = cur_term;
  int error = 0;
  if (setupterm(term, STDOUT_FILENO, &error) != OK) {
    // A refused hardcopy entry has been made current all the same.
    if (TERMINAL* refused = set_curterm(previous); refused != previous) del_curterm(refused);
    // 1: a hardcopy terminal, which places no cursor; else no description
    // (or a generic one such as "unknown", which describes nothing).
    return error == 1 ? entry : XtermFamily();
  }
  const int colors = tigetnum(const_cast<char*>("colors"));
  entry.colors = colors < 0 ? 0 : colors;
  // RGB is a flag, a number or a string depending on the entry; Tc is tmux's flag.
  const char* rgbText = tigetstr(const_cast<char*>("RGB"));
  entry.directColor = tigetflag(const_cast<char*>("RGB")) > 0 ||
                      tigetnum(const_cast<char*>("RGB")) > 0 ||
                      (rgbText != nullptr && rgbText != reinterpret_cast<char*>(-1)) ||
                      tigetflag(const_cast<char*>("Tc")) > 0;
  entry.addressesCursor = !StringCapability("cup").empty();
  entry.lineDrawing = {StringCapability("acsc"), StringCapability("smacs"),
                       StringCapability("rmacs"), StringCapability("enacs")};
  del_curterm(set_curterm(previous));
  return entry;
}

}  // namespace curvana
