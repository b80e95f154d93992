// The real terminal: Display and EventSource over a terminal's file
// descriptors (normally stdin and stdout), in raw mode on the alternate
// screen with mouse reporting. The 80 x 25 screen is drawn centred; in a
// terminal too small for it a notice is shown until it is large enough.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ui/driver/display.h"
#include "ui/driver/event_source.h"
#include "ui/driver/input_decoder.h"
#include "ui/driver/terminal_screen.h"

namespace curvana {

struct TerminalSize {
  int columns = Display::kWidth;
  int rows = Display::kHeight;
  int pixelWidth = 0;  // 0 when the terminal does not tell
  int pixelHeight = 0;
};

class TerminalDriver final : public Display, public EventSource {
 public:
  // Takes the terminal over; nullptr, with the reason in *error, when inFd is
  // not a terminal or a driver is already open (there is one terminal).
  static std::unique_ptr<TerminalDriver> Open(int inFd, int outFd, std::string* error);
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
  ScreenKind Kind() const override { return kind_; }

  // EventSource. A negative timeoutMs waits for as long as it takes. Mouse
  // cells are cells of the 80 x 25 screen: a press outside it is dropped,
  // moves and releases outside it are held at its edge. While suspended,
  // every mouse event is held at the edge, presses included.
  bool Wait(TEvent& event, int timeoutMs) override;
  std::uint64_t NowMs() override;
  void Pause(int timeoutMs) override;

  // For the graphics presenters: bytes straight to the terminal (meant for
  // while the text screen is suspended), its size in cells and pixels, and
  // the terminal cell of the screen's top left corner.
  void WriteRaw(std::string_view bytes);
  TerminalSize Size() const { return size_; }
  TPoint Offset() const { return output_.Offset(); }
  // Waits at most timeoutMs for the next reply of the terminal to a query
  // (device attributes, graphics protocol answers); keys and mouse events
  // that come meanwhile stay queued for Wait.
  bool WaitReply(std::string& reply, int timeoutMs);
  // Called when the terminal's size changes while the text screen is
  // suspended, so that whatever shows instead (a picture) can be redrawn.
  void OnSuspendedResize(std::function<void()> redraw) { suspendedResize_ = std::move(redraw); }

 private:
  TerminalDriver(int inFd, int outFd, int wakeRead, int wakeWrite, ScreenKind kind);
  // Reads what arrives within waitMs (-1: until something does) and decodes it.
  void Pump(int waitMs);
  void FollowSignals();
  void ReadSize();
  bool TakeEvent(TEvent& event);

  int inFd_, outFd_;
  int wakeRead_, wakeWrite_;
  ScreenKind kind_;
  TerminalScreen output_;
  InputDecoder decoder_;
  TerminalSize size_;
  std::function<void()> suspendedResize_;
  bool suspended_ = false;
  bool inputEnded_ = false;
};

}  // namespace curvana
