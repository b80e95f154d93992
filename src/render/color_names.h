// The colour numbers of the 16-colour palette by name, in Spanish and in
// English, for the command line.
#pragma once

#include <string_view>

namespace curvana {

// The colour for a number 0..15 or a name ("rojo claro", "light-red",
// "lightred", "marrón", "brown", ...: case, blanks, hyphens and underscores
// do not count, nor the accent of "marrón"); -1 for anything else.
int ParseColor(std::string_view text);

}  // namespace curvana
