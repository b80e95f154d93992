// Opens the help at a help context (BackContext: the previous topic).
#pragma once

#include <cstdint>

namespace curvana {

class TGraphApp;

// While a help window runs on app's desktop, the request goes to it as
// cmShowTopic; otherwise a help window is opened there over the help file
// inside app's ProgramPath and run until it is closed. When the help file
// cannot be opened an error box says so.
void ShowHelp(TGraphApp& app, std::uint16_t context);

}  // namespace curvana
