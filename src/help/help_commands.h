// The commands and numbers through which the application and the help
// window talk to each other.
#pragma once

#include <cstdint>

namespace curvana {

enum : std::uint16_t {
  cmHelpBack = 121,   // the previous topic; enabled while the topic history is not empty
  cmShowTopic = 124,  // to a topic viewer: show the context in the low word of InfoWord
};

// The help context of the help window and of note windows: it chooses the
// status line that offers only "Atrás" and "Cerrar".
inline constexpr std::uint16_t hcHelpWindow = 4;

// The context that asks for the previous topic of the history.
inline constexpr std::uint16_t BackContext = 0x7FFF;

}  // namespace curvana
