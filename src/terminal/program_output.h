// Runs a helper program for what it prints (tmux, asked where the program's
// pane is): the arguments as they are, no shell, standard input and error on
// /dev/null, within a time limit.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace curvana {

// Runs args (args[0] a path, or a name looked up on PATH) and gives its
// standard output once it has ended with status 0; nothing when it could not
// run, failed, or took longer than timeoutMs (it is then killed).
std::optional<std::string> ProgramOutput(const std::vector<std::string>& args, int timeoutMs);

}  // namespace curvana
