#include "terminal/restore.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "terminal/clock.h"
#include "terminal/emergency_hooks.h"

namespace curvana {
namespace {

// The signals whose default action ends the process (the real-time signals
// are added at arming: their numbers are known only at run time).
constexpr std::array<int, 22> kFatalSignals = {
    SIGHUP,  SIGINT,    SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,
    SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU,
    SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS};
// Faults raised by an instruction: returning runs it again, now with the
// earlier action, so they are not sent again.
constexpr std::array<int, 5> kFaults = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGSYS};
// Signals the terminal follows while armed.
constexpr std::array<int, 3> kFollowSignals = {SIGWINCH, SIGTSTP, SIGCONT};

struct Bytes {
  char data[256];
  std::size_t size = 0;
};

// State the handlers read; written only while the handlers are not armed,
// except the byte strings, which are swapped whole.
int gInFd = -1;
int gOutFd = -1;
int gWakeFd = -1;
termios gOriginal;
termios gRaw;
std::array<Bytes, 2> gResetBytes;
std::array<Bytes, 2> gEnterBytes;
std::atomic<int> gCurrent{0};
std::atomic<bool> gArmed{false};
std::atomic<int> gRepliesOwed{0};
volatile sig_atomic_t gResized = 0;
volatile sig_atomic_t gContinued = 0;
volatile sig_atomic_t gContinues = 0;
struct sigaction gPrevious[NSIG];
bool gInstalled[NSIG];
bool gAtExitRegistered = false;

void WriteAll(int fd, const char* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = write(fd, data + done, size - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno != EINTR) {
      return;  // the terminal is gone, or would block: nothing more can be done here
    }
  }
}

void Wake() {
  if (gWakeFd < 0) return;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = write(gWakeFd, &byte, 1);
}

// Reads the input (still in raw mode) until `count` DA1 replies (ESC [ ?
// parameters c) have ended in it or waitMs have passed; what is read is
// dropped. Async-signal-safe.
void AwaitReplies(int count, int waitMs) {
  const std::uint64_t end = MonotonicMs() + static_cast<std::uint64_t>(waitMs);
  enum { kOutside, kEsc, kCsi, kParameters } state = kOutside;
  while (count > 0) {
    const std::uint64_t now = MonotonicMs();
    if (now >= end) return;
    pollfd fd = {gInFd, POLLIN, 0};
    const int ready = poll(&fd, 1, static_cast<int>(end - now));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0 || !(fd.revents & POLLIN)) return;  // the time is up, or the terminal is gone
    char buffer[256];
    const ssize_t n = read(gInFd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    for (ssize_t i = 0; i < n; ++i) {
      const char c = buffer[i];
      if (c == '\x1b') {
        state = kEsc;
      } else if (state == kEsc) {
        state = c == '[' ? kCsi : kOutside;
      } else if (state == kCsi) {
        state = c == '?' ? kParameters : kOutside;
      } else if (state == kParameters && !((c >= '0' && c <= '9') || c == ';')) {
        if (c == 'c') --count;
        state = kOutside;
      }
    }
  }
}

// Reset bytes, the replies owed taken and dropped with the input, and the
// original termios; async-signal-safe.
void PutBack() {
  const Bytes& reset = gResetBytes[gCurrent.load()];
  WriteAll(gOutFd, reset.data, reset.size);
  if (const int owed = gRepliesOwed.exchange(0); owed > 0) {
    AwaitReplies(owed, kReplyWaitMs);
    tcflush(gInFd, TCIFLUSH);
  }
  tcsetattr(gInFd, TCSADRAIN, &gOriginal);
}

bool IsFault(int sig) {
  return std::find(kFaults.begin(), kFaults.end(), sig) != kFaults.end();
}

void OnFatal(int sig, siginfo_t* info, void*) {
  const int saved = errno;
  RunEmergencyHooks();
  if (gArmed.exchange(false)) PutBack();
  sigaction(sig, &gPrevious[sig], nullptr);
  if (!IsFault(sig) || info == nullptr || info->si_code <= 0) raise(sig);
  errno = saved;
}

void OnFollow(int sig) {
  const int saved = errno;
  if (sig == SIGWINCH) {
    gResized = 1;
    Wake();
  } else if (sig == SIGCONT) {
    gContinued = 1;
    gContinues = gContinues + 1;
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
    const Bytes& enter = gEnterBytes[gCurrent.load()];
    WriteAll(gOutFd, enter.data, enter.size);
    gContinued = 1;
    Wake();
  }
  errno = saved;
}

bool Ignored(const struct sigaction& action) {
  return !(action.sa_flags & SA_SIGINFO) && action.sa_handler == SIG_IGN;
}

// Puts the handler in place, keeping the earlier action. A signal ignored
// when the program started stays ignored unless `evenIgnored`: a fatal one
// ends nothing, an ignored SIGTSTP stops nothing to hand over. Called with
// every signal held, so none arrives between a change and its undoing.
void Install(int sig, void (*handler)(int), void (*action)(int, siginfo_t*, void*),
             bool evenIgnored) {
  struct sigaction ours = {};
  if (action) {
    ours.sa_sigaction = action;
    ours.sa_flags = SA_SIGINFO | SA_NODEFER;
  } else {
    ours.sa_handler = handler;
    ours.sa_flags = SA_RESTART;
  }
  sigemptyset(&ours.sa_mask);
  sigaction(sig, &ours, &gPrevious[sig]);
  if (!evenIgnored && Ignored(gPrevious[sig])) {
    sigaction(sig, &gPrevious[sig], nullptr);
    return;
  }
  gInstalled[sig] = true;
}

void AtExit() {
  RestoreTerminal();
}

void Copy(Bytes& target, std::string_view bytes) {
  target.size = std::min(bytes.size(), sizeof target.data);
  std::memcpy(target.data, bytes.data(), target.size);
}

}  // namespace

void ArmRestore(int inFd, int outFd, const termios& original, const termios& raw, int wakeFd) {
  gInFd = inFd;
  gOutFd = outFd;
  gWakeFd = wakeFd;
  gOriginal = original;
  gRaw = raw;
  gResized = 0;
  gContinued = 0;
  gContinues = 0;
  if (!gAtExitRegistered) {
    std::atexit(AtExit);
    gAtExitRegistered = true;
  }
  std::fill(std::begin(gInstalled), std::end(gInstalled), false);
  sigset_t all, before;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &before);
  for (const int sig : kFatalSignals) Install(sig, nullptr, OnFatal, false);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) Install(sig, nullptr, OnFatal, false);
  for (const int sig : kFollowSignals) Install(sig, OnFollow, nullptr, sig != SIGTSTP);
  gArmed.store(true);
  sigprocmask(SIG_SETMASK, &before, nullptr);
}

void SetRestoreBytes(std::string_view reset, std::string_view enter) {
  const int next = 1 - gCurrent.load();
  Copy(gResetBytes[next], reset);
  Copy(gEnterBytes[next], enter);
  gCurrent.store(next);
}

void RestoreTerminal() {
  if (!gArmed.exchange(false)) return;
  PutBack();
  for (int sig = 1; sig < NSIG; ++sig) {
    if (gInstalled[sig]) sigaction(sig, &gPrevious[sig], nullptr);
    gInstalled[sig] = false;
  }
  gWakeFd = -1;
}

void OweReplies(int change) {
  int owed = gRepliesOwed.load();
  while (!gRepliesOwed.compare_exchange_weak(owed, std::max(0, owed + change))) {
  }
}

int RepliesOwed() {
  return gRepliesOwed.load();
}

void EndAsHangup() {
  RunEmergencyHooks();
  if (gArmed.exchange(false)) PutBack();
  struct sigaction hangup = {};
  hangup.sa_handler = SIG_DFL;
  sigemptyset(&hangup.sa_mask);
  sigaction(SIGHUP, &hangup, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGHUP);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(SIGHUP);
  _exit(128 + SIGHUP);  // only if SIGHUP could not end it
}

bool TakeResized() {
  if (!gResized) return false;
  gResized = 0;
  return true;
}

bool TakeContinued() {
  if (!gContinued) return false;
  gContinued = 0;
  return true;
}

int ContinueCount() {
  return gContinues;
}

}  // namespace curvana
