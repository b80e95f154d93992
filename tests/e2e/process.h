// Running helper programs for the end-to-end tests (tmux, Xvfb, xdotool,
// xwd): argv as it is, no shell, the environment without TMUX so that a
// test run inside a tmux never talks to the user's server.
#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace curvana::e2e {

// More environment variables for a started program, NAME and value.
using Environment = std::vector<std::pair<std::string, std::string>>;

// Runs args to their end; returns standard output and error together, and
// the exit status in *status (-1 when it could not run or a signal ended it).
std::string RunProgram(const std::vector<std::string>& args, int* status = nullptr);

// Runs args and returns its standard output as bytes (standard error is
// dropped); *status as above.
std::string RunForOutput(const std::vector<std::string>& args, int* status = nullptr);

// Starts args in the background with extra environment variables and its
// standard streams on /dev/null; the pid, or -1.
pid_t StartProgram(const std::vector<std::string>& args, const Environment& environment = {});

// Ends a program started by StartProgram (SIGTERM, then SIGKILL after
// graceMs) and reaps it.
void StopProgram(pid_t pid, int graceMs = 2000);

}  // namespace curvana::e2e
