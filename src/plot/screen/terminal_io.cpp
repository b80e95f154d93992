/*
 * Ties the presenters and the probe to POSIX descriptors. ProbeTerminal first reads the
 * environment, then, if both ends are terminals, holds raw mode just for the exchange of queries
 * and replies, and chooses the protocol from the result. TerminalPictureArea later joins the
 * window's current size with the picture limits found by that probe.
 */
#include "plot/screen/terminal_io.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace curvana {

void FdOutput::Write(std::string_view bytes) {
  while (good_ && !bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    // The failure is kept: the rest of these bytes and those of later calls are dropped.
    if (n <= 0) {
      good_ = false;
      break;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

std::string ReadWithTimeout(int fd, int waitMs) {
  pollfd p{fd, POLLIN, 0};
  int ready = 0;
  do {
    ready = ::poll(&p, 1, waitMs);
  } while (ready < 0 && errno == EINTR);
  // A time-out, a poll error or a hang-up with no data all give an empty string, which ends
  // RunProbe's loop.
  if (ready <= 0 || !(p.revents & POLLIN)) return {};
  char buffer[512];
  const ssize_t n = ::read(fd, buffer, sizeof buffer);
  return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

RawMode::RawMode(int fd) : fd_(fd) {
  // On a descriptor that is no terminal active_ stays false, and the destructor then changes
  // nothing.
  if (::tcgetattr(fd_, &saved_) != 0) return;
  termios raw = saved_;
  // Replies to queries end without a newline, so line editing would hold them back, and echo would
  // print them on the screen.
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
  raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL);
  // With both at 0 a read returns at once with what is there; the waiting is done by poll.
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  active_ = ::tcsetattr(fd_, TCSANOW, &raw) == 0;
}

RawMode::~RawMode() {
  if (active_) ::tcsetattr(fd_, TCSANOW, &saved_);
}

PictureArea TerminalPictureArea(int fd, const TerminalCaps& caps) {
  PictureArea area;
  winsize size{};
  if (::ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 1) {
    area.cols = size.ws_col;
    area.rows = size.ws_row - 1;
    // The pixel size may include a border: rounding down keeps the cells inside.
    if (size.ws_xpixel > 0 && size.ws_ypixel > 0) {
      area.cellWidth = size.ws_xpixel / size.ws_col;
      area.cellHeight = size.ws_ypixel / size.ws_row;
    }
  }
  area.maxWidth = caps.graphicsWidth;
  area.maxHeight = caps.graphicsHeight;
  return area;
}

TerminalCaps ProbeTerminal(int inFd, int outFd, int timeoutMs) {
  auto env = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value ? value : "");
  };
  TerminalCaps caps;
  caps.inTmux = !env("TMUX").empty();
  caps.colors = ColorDepthFor(env("TERM").c_str(), env("COLORTERM").c_str());
  if (!::isatty(inFd) || !::isatty(outFd)) return caps;
  ProbeReplies replies;
  {
    // Lives to the end of this block, so the saved settings are back before the replies are
    // judged.
    RawMode raw(inFd);
    if (!raw.Active()) return caps;
    FdOutput out(outFd);
    replies = RunProbe(
        out, [inFd](int waitMs) { return ReadWithTimeout(inFd, waitMs); }, caps.inTmux,
        timeoutMs);
  }
  caps.protocol = ChooseProtocol(replies, caps.inTmux);
  caps.graphicsWidth = replies.graphicsWidth;
  caps.graphicsHeight = replies.graphicsHeight;
  return caps;
}

}  // namespace curvana
