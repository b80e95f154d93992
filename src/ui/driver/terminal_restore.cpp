#include "ui/driver/terminal_restore.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace curvana {
namespace {

// Signals that end the program: the terminal is restored before they act.
constexpr std::array<int, 8> kEndSignals = {SIGINT,  SIGTERM, SIGHUP, SIGQUIT,
                                            SIGSEGV, SIGABRT, SIGBUS, SIGFPE};
// Signals the driver follows while it runs.
constexpr std::array<int, 3> kFollowSignals = {SIGWINCH, SIGTSTP, SIGCONT};

// State the handlers read; written only while the handlers are not armed.
int gInFd = -1;
int gOutFd = -1;
int gWakeFd = -1;
termios gOriginal;
termios gRaw;
std::atomic<bool> gArmed{false};
volatile sig_atomic_t gResized = 0;
volatile sig_atomic_t gContinued = 0;
struct sigaction gPrevious[NSIG];
bool gAtExitRegistered = false;
// Lock-free, so that the handler may read it at any moment.
std::array<std::atomic<EmergencyHook>, kEmergencyHooksMax> gHooks{};

void WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
      return;
    }
  }
}

void Wake() {
  if (gWakeFd < 0) return;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = write(gWakeFd, &byte, 1);
}

// Reset string and original termios; async-signal-safe.
void PutBack() {
  WriteAll(gOutFd, kTerminalReset);
  tcsetattr(gInFd, TCSADRAIN, &gOriginal);
}

void OnEnd(int sig, siginfo_t* info, void*) {
  const int saved = errno;
  RunEmergencyHooks();
  if (gArmed.exchange(false)) PutBack();
  sigaction(sig, &gPrevious[sig], nullptr);
  // A fault from an instruction comes again on return, now to the earlier
  // action; a sent signal is sent again.
  if (info == nullptr || info->si_code <= 0 || sig == SIGINT || sig == SIGTERM || sig == SIGHUP ||
      sig == SIGQUIT) {
    raise(sig);
  }
  errno = saved;
}

void OnFollow(int sig) {
  const int saved = errno;
  if (sig == SIGWINCH) {
    gResized = 1;
    Wake();
  } else if (sig == SIGCONT) {
    gContinued = 1;
    Wake();
  } else if (sig == SIGTSTP && gArmed.load()) {
    PutBack();
    // Stop with the default action, then take the terminal again.
    struct sigaction stop = {};
    stop.sa_handler = SIG_DFL;
    struct sigaction ours;
    sigaction(SIGTSTP, &stop, &ours);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(SIGTSTP);
    sigprocmask(SIG_BLOCK, &set, nullptr);
    sigaction(SIGTSTP, &ours, nullptr);
    tcsetattr(gInFd, TCSADRAIN, &gRaw);
    WriteAll(gOutFd, kTerminalEnter);
    gContinued = 1;
    Wake();
  }
  errno = saved;
}

bool Ignored(const struct sigaction& action) {
  return !(action.sa_flags & SA_SIGINFO) && action.sa_handler == SIG_IGN;
}

void AtExit() {
  RestoreTerminal();
}

}  // namespace

void ArmTerminalRestore(int inFd, int outFd, const termios& original, const termios& raw,
                        int wakeFd) {
  gInFd = inFd;
  gOutFd = outFd;
  gWakeFd = wakeFd;
  gOriginal = original;
  gRaw = raw;
  gResized = 0;
  gContinued = 0;
  if (!gAtExitRegistered) {
    std::atexit(AtExit);
    gAtExitRegistered = true;
  }
  for (const int sig : kEndSignals) {
    sigaction(sig, nullptr, &gPrevious[sig]);
    if (Ignored(gPrevious[sig])) continue;  // it ends nothing, so nothing is given back
    struct sigaction action = {};
    action.sa_sigaction = OnEnd;
    action.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    sigaction(sig, &action, nullptr);
  }
  for (const int sig : kFollowSignals) {
    sigaction(sig, nullptr, &gPrevious[sig]);
    if (sig == SIGTSTP && Ignored(gPrevious[sig])) continue;  // no stop, so no hand-over
    struct sigaction action = {};
    action.sa_handler = OnFollow;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(sig, &action, nullptr);
  }
  gArmed.store(true);
}

void RestoreTerminal() {
  if (!gArmed.exchange(false)) return;
  PutBack();
  for (const int sig : kEndSignals) sigaction(sig, &gPrevious[sig], nullptr);
  for (const int sig : kFollowSignals) sigaction(sig, &gPrevious[sig], nullptr);
  gWakeFd = -1;
}

bool AddEmergencyHook(EmergencyHook hook) {
  if (hook == nullptr) return false;
  for (auto& slot : gHooks) {
    EmergencyHook empty = nullptr;
    if (slot.compare_exchange_strong(empty, hook)) return true;
  }
  return false;
}

void RemoveEmergencyHook(EmergencyHook hook) {
  for (auto& slot : gHooks) {
    EmergencyHook expected = hook;
    slot.compare_exchange_strong(expected, nullptr);
  }
}

void RunEmergencyHooks() {
  for (auto& slot : gHooks)
    if (const EmergencyHook hook = slot.load()) hook();
}

bool TakeTerminalResized() {
  if (!gResized) return false;
  gResized = 0;
  return true;
}

bool TakeTerminalContinued() {
  if (!gContinued) return false;
  gContinued = 0;
  return true;
}

}  // namespace curvana
