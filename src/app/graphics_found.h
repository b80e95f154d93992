// The graphics test at start-up, on the plain terminal before the text
// screen is built.
#pragma once

#include "app/graph_app.h"

namespace curvana {

class Terminal;

// The graphics mode the terminal can show. When there is none, writes the
// message on the plain terminal, waits for one key (or the key wait's end),
// and returns all zeros.
GraphicsFound RunGraphicsTest(Terminal& terminal);

}  // namespace curvana
