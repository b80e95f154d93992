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
    if (n <= 0) {
      good_ = false;
      break;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

std::string ReadWithTimeout(int fd, int wait_ms) {
  pollfd p{fd, POLLIN, 0};
  int ready = 0;
  do {
    ready = ::poll(&p, 1, wait_ms);
  } while (ready < 0 && errno == EINTR);
  if (ready <= 0 || !(p.revents & POLLIN)) return {};
  char buffer[512];
  const ssize_t n = ::read(fd, buffer, sizeof buffer);
  return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

RawMode::RawMode(int fd) : fd_(fd) {
  if (::tcgetattr(fd_, &saved_) != 0) return;
  termios raw = saved_;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
  raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL);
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
      area.cell_width = size.ws_xpixel / size.ws_col;
      area.cell_height = size.ws_ypixel / size.ws_row;
    }
  }
  area.max_width = caps.graphics_width;
  area.max_height = caps.graphics_height;
  return area;
}

TerminalCaps ProbeTerminal(int in_fd, int out_fd, int timeout_ms) {
  auto env = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value ? value : "");
  };
  TerminalCaps caps;
  caps.in_tmux = !env("TMUX").empty();
  caps.colours = ColourDepthFor(env("TERM").c_str(), env("COLORTERM").c_str());
  if (!::isatty(in_fd) || !::isatty(out_fd)) return caps;
  ProbeReplies replies;
  {
    RawMode raw(in_fd);
    if (!raw.Active()) return caps;
    FdOutput out(out_fd);
    replies = RunProbe(
        out, [in_fd](int wait_ms) { return ReadWithTimeout(in_fd, wait_ms); }, caps.in_tmux,
        timeout_ms);
  }
  caps.protocol = ChooseProtocol(replies, caps.in_tmux);
  caps.graphics_width = replies.graphics_width;
  caps.graphics_height = replies.graphics_height;
  return caps;
}

}  // namespace curvana
