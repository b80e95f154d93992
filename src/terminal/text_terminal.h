// The terminal as the text screen and its input need it, beside what the
// picture side needs (TerminalPort): taking the screen and giving it back,
// reading input with a time-out, the changes of size and continues it
// reports, and the plain console before the text screen exists. The real
// tty (Terminal) and the terminal of the browser page (BrowserTerminal)
// implement it; OpenTerminal opens the one this program is built for.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "terminal/terminal_port.h"

namespace curvana {

class TextTerminal : public TerminalPort {
 public:
  // The full-screen state of the text screen (alternate screen, mouse
  // reporting, Alt sent as ESC), on and off.
  virtual void EnterScreen() = 0;
  virtual void LeaveScreen() = 0;
  // Waits at most timeoutMs (-1: no limit) for input and appends it to
  // bytes; false when nothing came in time (or the wait was cut short).
  virtual bool Read(std::string& bytes, int timeoutMs) = 0;
  // True once after each change of the terminal's size, and after the
  // program continued from a stop.
  virtual bool TakeResized() = 0;
  virtual bool TakeContinued() = 0;
  // The plain console, before the text screen: a CP437 line, and a wait for
  // one key.
  virtual void WriteLine(std::string_view cp437) = 0;
  virtual void WaitKey() = 0;
};

// The terminal the program runs in (the tty on standard input and output,
// or the page's); nullptr, with the reason in *error, when there is none
// that can show the program.
std::unique_ptr<TextTerminal> OpenTerminal(std::string* error);

}  // namespace curvana
