/*
 * Spawns child programs directly from an argument list, either to their end with the output
 * collected through a pipe, or in the background. Both ways build their argument and environment
 * arrays with the same helpers, so the tmux filter applies to both. A pid from StartProgram stays
 * a child of this process until StopProgram reaps it, so the two calls belong together.
 */
#include "process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

extern char** environ;

namespace curvana::e2e {
namespace {

// The process's environment without TMUX and TMUX_PANE, with extra added.
std::vector<std::string> CleanEnvironment(const Environment& extra) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    if (std::strncmp(*e, "TMUX=", 5) == 0 || std::strncmp(*e, "TMUX_PANE=", 10) == 0) continue;
    bool replaced = false;
    // The "=" takes part in the comparison, so an extra HOME replaces "HOME=/root" but leaves
    // "HOMEPAGE=x" alone.
    for (const auto& [name, value] : extra) replaced = replaced || std::strncmp(*e, (name + "=").c_str(), name.size() + 1) == 0;
    if (!replaced) env.emplace_back(*e);
  }
  // These entries skip the filter above: a TMUX given in extra does reach the child.
  for (const auto& [name, value] : extra) env.push_back(name + "=" + value);
  return env;
}

// The pointers lead into strings, which must stay alive and unchanged until the spawn. The null at
// the end is what argv and the environment array need as their terminator.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Runs args with its standard output (and, with both, its standard error)
// into a pipe, reads it all and waits for the end.
std::string Capture(const std::vector<std::string>& args, bool both, int* status) {
  int out[2];
  if (pipe(out) != 0) {
    if (status) *status = -1;
    return "pipe failed";
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  if (both) {
    posix_spawn_file_actions_adddup2(&actions, out[1], 2);
  } else {
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  }
  // The actions run in this order in the child, so the pipe's own descriptors go only after the
  // duplicates exist.
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  std::vector<std::string> argStrings = args;
  std::vector<char*> argv = Pointers(argStrings);
  std::vector<std::string> envStrings = CleanEnvironment({});
  std::vector<char*> env = Pointers(envStrings);
  pid_t pid;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  // While the parent holds a write end itself, the read loop below would never see the end of the
  // file.
  close(out[1]);
  std::string text;
  char buffer[65536];
  ssize_t n;
  // Reading comes before waitpid because a child whose output fills the pipe blocks until somebody
  // reads it.
  while ((n = read(out[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
    if (n > 0) text.append(buffer, static_cast<std::size_t>(n));
  }
  close(out[0]);
  int wstatus = 0;
  // posix_spawnp returns its error number instead of setting errno, and without a child there is
  // nothing to wait for.
  if (spawned != 0) {
    wstatus = -1;
    text = "cannot run " + args[0] + ": " + std::strerror(spawned);
  } else {
    waitpid(pid, &wstatus, 0);
    wstatus = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
  }
  if (status) *status = wstatus;
  return text;
}

}  // namespace

std::string RunProgram(const std::vector<std::string>& args, int* status) {
  return Capture(args, true, status);
}

std::string RunForOutput(const std::vector<std::string>& args, int* status) {
  return Capture(args, false, status);
}

pid_t StartProgram(const std::vector<std::string>& args, const Environment& environment) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> argStrings = args;
  std::vector<char*> argv = Pointers(argStrings);
  std::vector<std::string> envStrings = CleanEnvironment(environment);
  std::vector<char*> env = Pointers(envStrings);
  pid_t pid;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? pid : -1;
}

void StopProgram(pid_t pid, int graceMs) {
  // Covers the -1 of a failed start; kill would take 0 or a negative pid as a whole group of
  // processes.
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  for (int waited = 0; waited < graceMs; waited += 20) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

}  // namespace curvana::e2e
