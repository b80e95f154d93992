// What terminfo says of a terminal type: the little the program needs of it.
#pragma once

namespace curvana {

struct TerminfoEntry {
  bool known = false;              // terminfo has an entry for the type
  int colors = 0;                  // its number of colours (0 when none)
  bool directColor = false;        // RGB or Tc: it takes 24-bit colour
  bool addressesCursor = false;    // it has cup
};

// The entry of terminal type term; an unknown, null or empty type gives
// known == false.
TerminfoEntry LookUpTerminfo(const char* term);

}  // namespace curvana
