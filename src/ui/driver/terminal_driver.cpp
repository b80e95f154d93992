/*
 * Output and input meet here: drawing is recorded in output_, and Flush sends the bytes that
 * Render makes of it, while Pump feeds what the terminal sends to decoder_ and TakeEvent turns the
 * result into events in screen cells. Wait and Pause drive the input side and look for signals on
 * each pass. The suspended_ flag silences Flush and also changes how TakeEvent treats the mouse.
 */
#include "ui/driver/terminal_driver.h"

#include <algorithm>
#include <string>
#include <utility>

#include "terminal/clock.h"
#include "ui/driver/keys.h"

namespace curvana {

TerminalDriver::TerminalDriver(TextTerminal& terminal)
    : terminal_(terminal), output_(terminal.Facts().colors, terminal.Facts().charset) {
  decoder_.SetCodeset(terminal.Facts().charset.codeset);
  terminal_.EnterScreen();
  ReadSize();
}

TerminalDriver::~TerminalDriver() {
  terminal_.LeaveScreen();
}

void TerminalDriver::WriteCells(int x, int y, const TScreenCell* cells, int count) {
  output_.WriteCells(x, y, cells, count);
}

void TerminalDriver::SetCaret(TPoint where, bool visible, bool block) {
  output_.SetCaret(where, visible, block);
}

void TerminalDriver::Flush() {
  if (suspended_) return;
  const std::string bytes = output_.Render();
  if (!bytes.empty()) terminal_.Write(bytes);
}

void TerminalDriver::Suspend() {
  suspended_ = true;
}

void TerminalDriver::Resume() {
  suspended_ = false;
  ReadSize();
  // ReadSize invalidates only when the size has changed, but the cells must be drawn again in any
  // case.
  output_.Invalidate();
}

std::uint64_t TerminalDriver::NowMs() {
  return MonotonicMs();
}

bool TerminalDriver::Wait(TEvent& event, int timeoutMs) {
  const std::uint64_t start = NowMs();
  while (true) {
    FollowSignals();
    decoder_.Expire(NowMs());
    if (TakeEvent(event)) return true;
    // TakeEvent may just have set this while dropping keys, so the test has to follow it.
    if (quitRequested_) return false;
    const std::uint64_t now = NowMs();
    const bool timedOut = timeoutMs >= 0 && now >= start + static_cast<std::uint64_t>(timeoutMs);
    // Started at 1000 with a timeout of 50, a pass at 1020 waits at most 30 ms. Once time is up
    // Pump still runs with a wait of 0, so a poll sees input that has already arrived.
    Pump(timeoutMs < 0 ? -1 : timedOut ? 0 : static_cast<int>(start + timeoutMs - now), now);
    decoder_.Expire(NowMs());
    if (TakeEvent(event)) return true;
    if (timedOut) return false;
  }
}

void TerminalDriver::Pause(int timeoutMs) {
  const std::uint64_t until = NowMs() + static_cast<std::uint64_t>(std::max(timeoutMs, 0));
  while (true) {
    if (FollowSignals()) return;
    const std::uint64_t now = NowMs();
    decoder_.Expire(now);
    // Nothing is taken here; a decoded event stays for the next Wait. Buttons held behind the
    // notice count as input too, since TakeEvent will make a release of them.
    if (decoder_.HasEvent() || HeldBehindNotice() || quitRequested_ || now >= until) return;
    Pump(static_cast<int>(until - now), now);
  }
}

bool TerminalDriver::TakeQuitRequest() {
  return std::exchange(quitRequested_, false);
}

void TerminalDriver::Pump(int waitMs, std::uint64_t nowMs) {
  const int expiry = decoder_.MsUntilExpiry(nowMs);
  // A pending sequence shortens the wait, even an endless one, so that the caller's Expire can
  // settle it in time.
  if (expiry >= 0 && (waitMs < 0 || expiry < waitMs)) waitMs = expiry;
  std::string bytes;
  const bool read = terminal_.Read(bytes, waitMs);
  // This comes before Feed, so that bytes read along with the answer that settles the charset are
  // decoded in the new codeset.
  FollowCharset();
  if (read) decoder_.Feed(bytes, NowMs());
}

void TerminalDriver::FollowCharset() {
  const Charset& charset = terminal_.Facts().charset;
  if (charset == output_.Characters()) return;
  output_.SetCharset(charset);
  decoder_.SetCodeset(charset.codeset);
  Flush();  // the screen drawn in the locale's form is repainted in the terminal's
}

bool TerminalDriver::FollowSignals() {
  // Both flags are taken on every call, so a resize and a continue that arrive together are
  // handled in one pass.
  const bool continued = terminal_.TakeContinued();
  if (!terminal_.TakeResized() && !continued) return false;
  ReadSize();
  if (continued) output_.Invalidate();
  Flush();  // a resize is shown at once, whether or not the program draws
  return true;
}

void TerminalDriver::ReadSize() {
  const TerminalSize size = terminal_.Size();
  output_.Resize(size.columns, size.rows);
}

bool TerminalDriver::HeldBehindNotice() const {
  return heldButtons_ != 0 && !suspended_ && !output_.Fits();
}

bool TerminalDriver::TakeEvent(TEvent& event) {
  if (HeldBehindNotice()) {
    // Nothing may go on repeating or dragging behind the notice.
    event = TEvent{};
    event.what = evMouseUp;
    event.mouse.where = heldAt_;
    // Cleared so that the release is made once; the next call goes on to the decoder.
    heldButtons_ = 0;
    return true;
  }
  while (decoder_.Next(event)) {
    // While suspended a picture covers the terminal, whatever its size: a
    // press anywhere on it counts, held at the screen's edge.
    if (!suspended_ && !output_.Fits()) {
      // The notice: nothing acts on the hidden screen, but the way out.
      const bool quit = event.what == evKeyDown && (event.keyDown.keyCode == kbAltX ||
                                                    event.keyDown.keyCode == GetCtrlCode('C'));
      if (quit) quitRequested_ = true;
      continue;
    }
    if (!(event.what & evMouse)) return true;
    TPoint& at = event.mouse.where;
    const std::optional<TPoint> cell = output_.ScreenCell(at);
    const bool pointed = event.what == evMouseDown || event.what == evMouseWheel;
    // Moves and releases go on to be clamped, so a drag that leaves the screen still gets its end.
    if (pointed && !cell && !suspended_) continue;
    // In a terminal 100 columns wide the screen starts at column 10, so a release at column 95
    // gives 85 and is held at 79.
    at = cell ? *cell : output_.NearestScreenCell(at);
    // A wheel turn is left out, so the buttons held in a drag stay known.
    if (event.what & (evMouseDown | evMouseUp | evMouseMove)) {
      heldButtons_ = event.mouse.buttons;
      heldAt_ = at;
    }
    return true;
  }
  return false;
}

}  // namespace curvana
