// The real terminal behind the presenters and the probe: byte output to a
// file descriptor, reads with a time-out, raw mode for the probe, the pixel
// size of the window and terminfo's number of colours.
#pragma once

#include <termios.h>

#include <string>
#include <string_view>

#include "plot/screen/presenter.h"
#include "plot/screen/terminal_output.h"
#include "plot/screen/terminal_probe.h"

namespace curvana {

// Writes everything to a file descriptor, retrying short writes.
class FdOutput : public TerminalOutput {
 public:
  explicit FdOutput(int fd) : fd_(fd) {}
  void Write(std::string_view bytes) override;
  // False once a write has failed.
  bool Good() const { return good_; }

 private:
  int fd_;
  bool good_ = true;
};

// The bytes that arrive on fd within waitMs; empty when none did.
std::string ReadWithTimeout(int fd, int waitMs);

// Puts a terminal in raw mode (no echo, no line editing, no signals) for its
// lifetime and restores the previous settings afterwards.
class RawMode {
 public:
  explicit RawMode(int fd);
  ~RawMode();
  RawMode(const RawMode&) = delete;
  RawMode& operator=(const RawMode&) = delete;
  bool Active() const { return active_; }

 private:
  int fd_;
  bool active_ = false;
  termios saved_{};
};

// The picture area of the terminal on fd: its size in cells but the last row,
// the cell size from the window's pixel size where the terminal tells it.
PictureArea TerminalPictureArea(int fd, const TerminalCaps& caps);

// The start-up probe of the terminal on inFd/outFd, reading $TERM,
// $COLORTERM and $TMUX: the replies are awaited for at most timeoutMs.
TerminalCaps ProbeTerminal(int inFd, int outFd, int timeoutMs = 100);

}  // namespace curvana
