// What terminfo says of a terminal type: the little the program needs of it.
#pragma once

#include "terminal/charset.h"

namespace curvana {

struct TerminfoEntry {
  // The type has no description on this system (kitty's xterm-kitty,
  // alacritty, foot or wezterm reached over ssh on a server without their
  // descriptions): the xterm family's own stands in. The program speaks
  // only what every terminal of that family does (cursor addressing,
  // colours, the alternate screen, SGR mouse).
  bool builtIn = false;
  int colors = 0;                // its number of colours (0 when none)
  bool directColor = false;      // RGB or Tc: it takes 24-bit colour
  bool addressesCursor = false;  // it has cup
  LineDrawing lineDrawing;       // acsc, smacs, rmacs, enacs (empty where it has none)
};

// The entry of terminal type term: its description, else the xterm family's
// built-in one; a null or empty type gives an entry that can do nothing.
TerminfoEntry LookUpTerminfo(const char* term);

}  // namespace curvana
