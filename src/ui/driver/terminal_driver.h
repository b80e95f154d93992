// The terminal as the framework sees it: Display and EventSource over the
// terminal layer's TextTerminal (the tty or the browser page's), on the
// alternate screen with mouse reporting while the driver exists. The 80 x 25
// screen is drawn centred (on 24 or 23 rows without the lowest desktop
// rows); in a smaller terminal a notice is shown until it is large enough,
// and no input acts meanwhile but the way out (Alt-X, Ctrl-C), which asks
// the program to end at once.
// Output and input are in the terminal's charset: the locale's until the
// terminal's first answers settle it, and the screen is repainted if they
// change it.
#pragma once

#include <cstdint>

#include "terminal/text_terminal.h"
#include "ui/driver/display.h"
#include "ui/driver/event_source.h"
#include "ui/driver/input_decoder.h"
#include "ui/driver/terminal_screen.h"

namespace curvana {

class TerminalDriver final : public Display, public EventSource {
 public:
  // Takes the screen of an open terminal, and gives it back when destroyed.
  explicit TerminalDriver(TextTerminal& terminal);
  ~TerminalDriver() override;
  TerminalDriver(const TerminalDriver&) = delete;
  TerminalDriver& operator=(const TerminalDriver&) = delete;

  // Display
  void WriteCells(int x, int y, const TScreenCell* cells, int count) override;
  void SetCaret(TPoint where, bool visible, bool block) override;
  void Flush() override;
  // Suspend stops all writing of the text screen (input keeps flowing);
  // Resume repaints every cell at the next Flush. The terminal stays on the
  // alternate screen in between.
  void Suspend() override;
  void Resume() override;
  ScreenKind Kind() const override {
    return terminal_.Facts().colors == ColorDepth::kMonochrome ? ScreenKind::kMonochrome
                                                               : ScreenKind::kColor;
  }
  int ShownRows() const override { return output_.ShownRows(); }

  // EventSource. A negative timeoutMs waits for as long as it takes. Mouse
  // cells are cells of the 80 x 25 screen: a press or a wheel outside it is
  // dropped, moves and releases outside it are held at its edge. While
  // suspended, every mouse event is held at the edge, presses included.
  // While the notice shows, every key, paste and mouse event is dropped:
  // none acts on a screen the user cannot see, and none is delivered later;
  // Alt-X and Ctrl-C there become a quit request, and the wait ends at once.
  // Buttons held when the notice takes the screen are released first, where
  // the mouse was last (their own release would be dropped).
  bool Wait(TEvent& event, int timeoutMs) override;
  std::uint64_t NowMs() override;
  void Pause(int timeoutMs) override;
  bool TakeQuitRequest() override;

 private:
  // Reads what arrives within waitMs of nowMs (-1: until something does;
  // sooner when the decoder has a sequence to settle) and decodes it.
  void Pump(int waitMs, std::uint64_t nowMs);
  // Shows a resize or a continue after a stop; true when there was one.
  bool FollowSignals();
  // Takes the charset the terminal's first answers settled.
  void FollowCharset();
  void ReadSize();
  bool TakeEvent(TEvent& event);
  // Whether buttons are held while the notice shows (see Wait).
  bool HeldBehindNotice() const;

  TextTerminal& terminal_;
  TerminalScreen output_;
  InputDecoder decoder_;
  bool suspended_ = false;
  bool quitRequested_ = false;
  std::uint8_t heldButtons_ = 0;  // as the last mouse event delivered left them
  TPoint heldAt_;
};

}  // namespace curvana
