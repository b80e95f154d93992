// The graphics test at start-up, before the text screen is built: whether
// the terminal can show the graphics screen at all, and its extent.
#pragma once

#include "app/graph_app.h"

namespace curvana {

// Runs the test on the terminal (stdin/stdout). When no graphics mode can be
// shown, writes the message on the plain terminal, waits for one key, and
// returns all zeros.
GraphicsFound RunGraphicsTest();

}  // namespace curvana
