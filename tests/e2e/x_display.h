// A virtual X server of its own (Xvfb) for end-to-end tests in real terminal
// windows: xterm, kitty or mlterm started on it at the top left, keys and
// the mouse through xdotool, and the whole screen read back as pixels
// (xwd, turned into a PPM by ImageMagick). No window manager runs, so the
// keyboard goes to the window under the pointer: Focus() moves it there.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "process.h"

namespace curvana::e2e {

// An RGB picture, rows from the top.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // width * height * 3 bytes
  std::uint32_t At(int x, int y) const {
    const std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
  }
  // Whether the two pictures have the same pixels inside the box.
  bool SameIn(const Picture& other, int x0, int y0, int x1, int y1) const;
  // How many pixels inside the box have the colour 0xRRGGBB.
  int CountIn(std::uint32_t color, int x0, int y0, int x1, int y1) const;
  bool WritePng(const std::string& path) const;
};

class XDisplay {
 public:
  explicit XDisplay(int width = 1280, int height = 1024);
  ~XDisplay();
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;

  // Whether Xvfb runs; Error() says why not.
  bool Started() const { return started_; }
  const std::string& Error() const { return error_; }
  // The display's name, ":N".
  const std::string& Name() const { return name_; }

  // Starts a program (a terminal with its arguments) on this display with
  // extra environment variables; it is ended with the display. The pid.
  pid_t Start(const std::vector<std::string>& args, Environment environment = {});
  // Ends a program started here before the display ends.
  void Stop(pid_t pid);
  // Waits until a window of at least minWidth x minHeight pixels is mapped;
  // false after timeoutMs.
  bool WaitForWindow(int minWidth, int minHeight, int timeoutMs = 10000);

  // xdotool on this display: key names ("F2", "alt+x", "shift+Insert"),
  // text typed, the pointer moved, a button clicked (repeat times, delayMs
  // apart).
  void Key(std::string_view keys);
  void Type(std::string_view text);
  void MoveTo(int x, int y);
  void Click(int x, int y, int button = 1, int repeat = 1, int delayMs = 120);
  // Moves the pointer into the window at (x, y) so that keys go to it.
  void Focus(int x = 40, int y = 40) { MoveTo(x, y); }

  // The whole screen as it is now.
  Picture Screenshot();
  // Polls the screen until pred holds, at most timeoutMs; the last picture.
  template <typename Pred>
  bool WaitFor(Pred pred, Picture* last = nullptr, int timeoutMs = 10000);

 private:
  std::string Xdotool(std::vector<std::string> args);

  std::string name_;
  pid_t server_ = -1;
  std::vector<pid_t> programs_;
  bool started_ = false;
  std::string error_;
};

// The arguments that start a terminal of columns x rows cells at the top
// left running command, in DejaVu Sans Mono at 12 points.
std::vector<std::string> XtermCommand(int columns, int rows, const std::vector<std::string>& command,
                                      const std::vector<std::string>& options = {});
std::vector<std::string> KittyCommand(int columns, int rows, const std::vector<std::string>& command);

// Whether every program these tests need is installed (the tests skip
// with a message otherwise).
bool HaveXPrograms(const std::vector<std::string>& programs);

template <typename Pred>
bool XDisplay::WaitFor(Pred pred, Picture* last, int timeoutMs) {
  for (int waited = 0;; waited += 100) {
    Picture picture = Screenshot();
    const bool ok = pred(picture);
    if (last) *last = std::move(picture);
    if (ok) return true;
    if (waited >= timeoutMs) return false;
    RunProgram({"sleep", "0.1"});
  }
}

}  // namespace curvana::e2e
