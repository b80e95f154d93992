/*
 * Polls the session every 50 ms until it has ended or the time is up, signalling the tmux server
 * each time the pane is dead but the session has not ended.
 */
#include "program_end.h"

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace curvana::e2e {

::testing::AssertionResult WaitForEnd(TmuxSession& tmux, int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (Clock::now() < end) {
    if (tmux.Ended()) return ::testing::AssertionSuccess();
    if (tmux.Format("#{pane_dead}") == "1") {
      const int server = std::atoi(tmux.Format("#{pid}").c_str());
      // atoi gives 0 for a text without a number, and kill with 0 would signal the test's own
      // process group.
      if (server > 0) kill(server, SIGCHLD);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return ::testing::AssertionFailure()
         << "the program was still running after " << timeoutMs << " ms; the screen:\n"
         << tmux.Screen();
}

}  // namespace curvana::e2e
