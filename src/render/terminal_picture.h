// The picture shown in the terminal curvana-render runs in, as the program
// shows its graphs (kitty graphics, sixel or text cells, whichever the
// terminal answers to), with the shell's prompt coming back below it.
#pragma once

#include <string>

#include "render/render_options.h"

namespace curvana {

// False, with the reason in error (UTF-8), when there is no terminal to show
// the picture on or it shows no colours.
bool ShowInTerminal(const RenderJob& job, std::string& error);

}  // namespace curvana
