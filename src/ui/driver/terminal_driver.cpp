#include "ui/driver/terminal_driver.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <clocale>
#include <cstdlib>

#include "ui/driver/terminal_caps.h"
#include "ui/driver/terminal_restore.h"

namespace curvana {
namespace {

std::atomic<bool> gOpen{false};

termios RawMode(termios t) {
  t.c_iflag &=
      ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  t.c_cflag |= CS8;
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  return t;
}

void WriteFully(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EAGAIN) {
      pollfd out = {fd, POLLOUT, 0};
      poll(&out, 1, 100);
    } else if (n < 0 && errno != EINTR) {
      return;  // the terminal is gone; nothing more can be shown
    }
  }
}

}  // namespace

std::unique_ptr<TerminalDriver> TerminalDriver::Open(int inFd, int outFd, std::string* error) {
  const auto fail = [&](const char* reason) {
    if (error) *error = reason;
    return nullptr;
  };
  termios original;
  if (!isatty(inFd) || tcgetattr(inFd, &original) != 0) return fail("input is not a terminal");
  if (gOpen.exchange(true)) return fail("the terminal driver is already open");
  int wake[2];
  if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) {
    gOpen = false;
    return fail("no pipe for signals");
  }
  // Glyphs go out as UTF-8; the locale makes the C library agree. Only the
  // character set: numbers keep their point whatever the user's locale.
  std::setlocale(LC_CTYPE, "");
  const termios raw = RawMode(original);
  ArmTerminalRestore(inFd, outFd, original, raw, wake[1]);
  tcsetattr(inFd, TCSANOW, &raw);
  WriteFully(outFd, kTerminalEnter);
  return std::unique_ptr<TerminalDriver>(
      new TerminalDriver(inFd, outFd, wake[0], wake[1], DetectScreenKind()));
}

TerminalDriver::TerminalDriver(int inFd, int outFd, int wakeRead, int wakeWrite, ScreenKind kind)
    : inFd_(inFd),
      outFd_(outFd),
      wakeRead_(wakeRead),
      wakeWrite_(wakeWrite),
      kind_(kind),
      output_(ChooseColourMode(kind, std::getenv("COLORTERM"))) {
  ReadSize();
}

TerminalDriver::~TerminalDriver() {
  RestoreTerminal();
  close(wakeRead_);
  close(wakeWrite_);
  gOpen = false;
}

void TerminalDriver::WriteCells(int x, int y, const TScreenCell* cells, int count) {
  output_.WriteCells(x, y, cells, count);
}

void TerminalDriver::SetCaret(TPoint where, bool visible, bool block) {
  output_.SetCaret(where, visible, block);
}

void TerminalDriver::Flush() {
  if (suspended_) return;
  WriteFully(outFd_, output_.Render());
}

void TerminalDriver::Suspend() {
  suspended_ = true;
}

void TerminalDriver::Resume() {
  suspended_ = false;
  ReadSize();
  output_.Invalidate();
}

void TerminalDriver::WriteRaw(std::string_view bytes) {
  WriteFully(outFd_, bytes);
}

std::uint64_t TerminalDriver::NowMs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<std::uint64_t>(t.tv_sec) * 1000 +
         static_cast<std::uint64_t>(t.tv_nsec) / 1000000;
}

bool TerminalDriver::Wait(TEvent& event, int timeoutMs) {
  const std::uint64_t start = NowMs();
  while (true) {
    FollowSignals();
    decoder_.Expire(NowMs());
    if (TakeEvent(event)) return true;
    const std::uint64_t now = NowMs();
    const bool timedOut = timeoutMs >= 0 && now >= start + static_cast<std::uint64_t>(timeoutMs);
    int waitMs = timeoutMs < 0 ? -1 : timedOut ? 0 : static_cast<int>(start + timeoutMs - now);
    const int expiry = decoder_.MsUntilExpiry(now);
    if (expiry >= 0 && (waitMs < 0 || expiry < waitMs)) waitMs = expiry;
    Pump(waitMs);
    decoder_.Expire(NowMs());
    if (TakeEvent(event)) return true;
    if (timedOut) return false;
  }
}

void TerminalDriver::Pause(int timeoutMs) {
  const std::uint64_t until = NowMs() + static_cast<std::uint64_t>(std::max(timeoutMs, 0));
  while (true) {
    FollowSignals();
    const std::uint64_t now = NowMs();
    decoder_.Expire(now);
    if (decoder_.HasEvent() || now >= until) return;
    int waitMs = static_cast<int>(until - now);
    const int expiry = decoder_.MsUntilExpiry(now);
    if (expiry >= 0 && expiry < waitMs) waitMs = expiry;
    Pump(waitMs);
  }
}

bool TerminalDriver::WaitReply(std::string& reply, int timeoutMs) {
  const std::uint64_t start = NowMs();
  while (!decoder_.NextReply(reply)) {
    const std::uint64_t now = NowMs();
    if (now >= start + static_cast<std::uint64_t>(std::max(timeoutMs, 0))) return false;
    Pump(static_cast<int>(start + timeoutMs - now));
  }
  return true;
}

void TerminalDriver::Pump(int waitMs) {
  pollfd fds[2] = {{wakeRead_, POLLIN, 0}, {inputEnded_ ? -1 : inFd_, POLLIN, 0}};
  if (poll(fds, 2, waitMs) <= 0) return;
  if (fds[0].revents & POLLIN) {
    char drain[64];
    while (read(wakeRead_, drain, sizeof drain) > 0) {
    }
  }
  if (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) {
    char bytes[4096];
    const ssize_t n = read(inFd_, bytes, sizeof bytes);
    if (n > 0) {
      decoder_.Feed(std::string_view(bytes, static_cast<std::size_t>(n)), NowMs());
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
      inputEnded_ = true;  // the terminal went away: wait only for signals
    }
  }
}

void TerminalDriver::FollowSignals() {
  const bool continued = TakeTerminalContinued();
  if (!TakeTerminalResized() && !continued) return;
  ReadSize();
  if (continued) output_.Invalidate();
  if (suspended_ && suspendedResize_) suspendedResize_();
  Flush();  // a resize is shown at once, whether or not the program draws
}

void TerminalDriver::ReadSize() {
  winsize ws = {};
  if (ioctl(outFd_, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0 || ws.ws_row == 0) return;
  size_ = {ws.ws_col, ws.ws_row, ws.ws_xpixel, ws.ws_ypixel};
  output_.Resize(size_.columns, size_.rows);
}

bool TerminalDriver::TakeEvent(TEvent& event) {
  while (decoder_.Next(event)) {
    if (!(event.what & evMouse)) return true;
    // While suspended a picture covers the terminal, whatever its size: a
    // press anywhere on it counts, held at the screen's edge.
    if (!suspended_ && !output_.Fits()) continue;  // nothing to point at
    const TPoint origin = output_.Offset();
    TPoint& at = event.mouse.where;
    at = {at.x - origin.x, at.y - origin.y};
    const bool inside = at.x >= 0 && at.x < kWidth && at.y >= 0 && at.y < kHeight;
    if (event.what == evMouseDown && !inside && !suspended_) continue;
    at = {std::clamp(at.x, 0, kWidth - 1), std::clamp(at.y, 0, kHeight - 1)};
    return true;
  }
  return false;
}

}  // namespace curvana
