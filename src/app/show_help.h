// Opens the help at a help context (BackContext: the previous topic).
#pragma once

#include <cstdint>

namespace curvana {

// The help travels inside the program; while it cannot be opened, an error
// box says so.
void ShowHelp(std::uint16_t context);

}  // namespace curvana
