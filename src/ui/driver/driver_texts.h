// The terminal driver's own texts (CP437): the notice shown while the
// terminal is too small for the screen.
#pragma once

#include <string_view>

namespace curvana {

enum class DriverTextId {
  kEnlarge,  // names the smallest terminal that shows the screen
  kQuit,     // the key that still works behind the notice
  kCount,    // the number of texts
};

std::string_view DriverText(DriverTextId id);

}  // namespace curvana
