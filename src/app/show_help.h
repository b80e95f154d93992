// Opens the help at a help context (BackContext: the previous topic).
#pragma once

#include <cstdint>

namespace curvana {

// While a help window runs, the request goes to it as cmShowTopic;
// otherwise a help window is opened over the help file inside the running
// executable and run until it is closed. When the help file cannot be
// opened an error box says so.
void ShowHelp(std::uint16_t context);

}  // namespace curvana
