// Waiting for the program to end. tmux sometimes marks the pane dead before
// it has collected the exit status; a SIGCHLD to the server, with a moment
// to act on it, makes it collect the status.
#pragma once

#include <gtest/gtest.h>

#include "tmux_session.h"

namespace curvana::e2e {

::testing::AssertionResult WaitForEnd(TmuxSession& tmux, int timeoutMs = 5000);

}  // namespace curvana::e2e
