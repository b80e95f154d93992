// The picture shown in the terminal curvana-render writes to, as the
// program shows its graphs (kitty graphics, sixel or text cells, whichever
// the terminal answers to), with the shell's prompt coming back below it.
#pragma once

#include <string>

#include "render/render_options.h"

namespace curvana {

// Shows the picture on the terminal of standard output; the terminal's
// answers are read from standard input, or from /dev/tty where that is no
// terminal (formulas piped in). False, with the reason in error (UTF-8),
// when there is no terminal to show the picture on or it shows no colours.
bool ShowInTerminal(const RenderJob& job, std::string& error);

}  // namespace curvana
