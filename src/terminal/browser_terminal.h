// The terminal of the browser page: an xterm.js terminal that the page's
// script hands to the program. Bytes out go to the terminal's write, bytes
// in come from its data events through a queue the page keeps, and the size
// is its columns and rows with the pixel size of its cells. xterm.js is of
// the xterm family: UTF-8, 24-bit colour, SGR mouse with the wheel,
// bracketed paste and the alternate screen; no question is asked of it, since
// the page shows the program's pictures itself.
//
// Every wait (Read, WaitKey) yields to the browser until input, a change of
// size or the time-out comes, so the page keeps running; the program is
// built with Asyncify for that.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "terminal/text_terminal.h"

namespace curvana {

class BrowserTerminal final : public TextTerminal {
 public:
  // How long the plain console waits for a key.
  static constexpr int kKeyWaitMs = 60000;
  // How often a read that may not wait (a long drawing's look for the key
  // that stops it) still lets the page run: else the page would freeze
  // meanwhile and the key never come.
  static constexpr std::uint64_t kPollYieldMs = 50;

  BrowserTerminal();
  ~BrowserTerminal() override;
  BrowserTerminal(const BrowserTerminal&) = delete;
  BrowserTerminal& operator=(const BrowserTerminal&) = delete;

  // --- TerminalPort ---
  void Write(std::string_view bytes) override;
  TerminalSize Size() const override;
  TerminalAnswers Ask(std::string_view queries) override;
  const TerminalFacts& Facts() const override { return facts_; }
  // The page shows pictures itself, on a canvas over the terminal.
  void ShowPixels(const PixelPicture& picture) override;
  void RemovePixels() override;

  // --- TextTerminal ---
  void EnterScreen() override;
  void LeaveScreen() override;
  // Waits at most timeoutMs for input from the page and appends it; false
  // when nothing came within timeoutMs or a change of size ended the wait.
  bool Read(std::string& bytes, int timeoutMs) override;
  bool TakeResized() override;
  // A page is never stopped and continued (Continues stays 0), and has no
  // tmux pane (Pane gives nothing).
  bool TakeContinued() override { return false; }
  void WriteLine(std::string_view cp437) override;
  void WaitKey() override;

 private:
  TerminalFacts facts_;
  std::uint64_t lastYieldMs_ = 0;  // when the page last ran
  bool screenEntered_ = false;
};

}  // namespace curvana
