// An in-memory driver for tests: a Display that keeps an 80 x 25 grid of
// cells readable as text and attributes, and an EventSource that hands out
// queued events at their times. Time is simulated: it advances to each event
// as it is delivered and by the timeout of a wait that finds nothing, so runs
// are deterministic.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "ui/driver/display.h"
#include "ui/driver/event_source.h"

namespace curvana {

// Thrown by Wait when the input has run out and no scripted step is left:
// a test whose program waits for more input fails instead of hanging.
class InputExhausted : public std::runtime_error {
 public:
  InputExhausted() : std::runtime_error("the test input ran out") {}
};

class MemoryDriver : public Display, public EventSource {
 public:
  explicit MemoryDriver(ScreenKind kind = ScreenKind::kColor) : kind_(kind) {}

  // --- Display ---
  void WriteCells(int x, int y, const TScreenCell* cells, int count) override;
  void SetCaret(TPoint where, bool visible, bool block) override;
  void Flush() override { ++flushes_; }
  void Suspend() override { suspended_ = true; }
  void Resume() override { suspended_ = false; }
  ScreenKind Kind() const override { return kind_; }
  int ShownRows() const override { return shownRows_; }
  // As a short terminal: rows kHeight - 1 - (kHeight - rows) to kHeight - 2
  // are left out.
  void SetShownRows(int rows) { shownRows_ = rows; }

  // Row y as UTF-8 text (all 80 cells), and a part of it.
  std::string Row(int y) const;
  std::string Text(int x, int y, int length) const;
  std::uint8_t Attr(int x, int y) const { return cells_[y][x].attr; }
  TScreenCell Cell(int x, int y) const { return cells_[y][x]; }
  // The whole screen, rows joined by '\n' (for failure messages).
  std::string Screen() const;
  TPoint CaretPos() const { return caret_; }
  bool CaretVisible() const { return caretVisible_; }
  bool CaretBlock() const { return caretBlock_; }
  int Flushes() const { return flushes_; }
  bool DisplaySuspended() const { return suspended_; }

  // --- EventSource ---
  // The next queued event whose time is within timeoutMs. With nothing
  // queued and a timeout above 0, the next scripted step runs first (it may
  // queue events; if it does not, the wait times out); with no step left,
  // InputExhausted is thrown.
  bool Wait(TEvent& event, int timeoutMs) override;
  std::uint64_t NowMs() override { return now_; }
  // Moves the clock on to the next queued event within timeoutMs, or by
  // timeoutMs; never runs a scripted step. A paused step due before then
  // (see WhenPausedAt) runs at its time instead, and the pause ends there.
  void Pause(int timeoutMs) override;
  bool TakeQuitRequest() override { return std::exchange(quitRequested_, false); }

  // --- Queueing input (at = absolute time in ms; -1: the time of the last
  // queued event, or now when none is queued) ---
  void PushEvent(const TEvent& event, std::int64_t at = -1);
  void PushKey(std::uint16_t keyCode, std::int64_t at = -1);
  void PushKeys(std::initializer_list<std::uint16_t> keyCodes);
  // Each CP437 byte of text as a key press.
  void PushText(std::string_view cp437);
  // Each CP437 byte of text as a pasted character.
  void PushPaste(std::string_view cp437);
  void PushMouseDown(int x, int y, std::uint8_t buttons = 0x01, std::int64_t at = -1);
  void PushMouseUp(int x, int y, std::int64_t at = -1);
  void PushMouseMove(int x, int y, std::uint8_t buttons, std::int64_t at = -1);
  // A notch of the wheel (mwUp, mwDown) over (x, y).
  void PushWheel(int x, int y, std::uint8_t direction, std::int64_t at = -1);
  // Press and release at (x, y), starting at `at`.
  void PushClick(int x, int y, std::int64_t at = -1);
  // Two clicks 100 ms apart.
  void PushDoubleClick(int x, int y, std::int64_t at = -1);
  // The user's request to end the program at once, as from behind a
  // terminal's too-small notice (see EventSource::TakeQuitRequest).
  void RequestQuit() { quitRequested_ = true; }
  // A step to run when the queue has run dry (see Wait).
  void WhenIdle(std::function<void()> step) { steps_.push_back(std::move(step)); }
  // A step to run when a pause reaches the time atMs (see Pause): what
  // changes while the program lets time pass without taking input.
  void WhenPausedAt(std::uint64_t atMs, std::function<void()> step) {
    pausedSteps_.emplace(atMs, std::move(step));
  }
  bool InputPending() const { return !queue_.empty(); }
  // Moves the clock on without input.
  void Advance(std::uint64_t ms) { now_ += ms; }

 private:
  void PushMouse(std::uint16_t what, int x, int y, std::uint8_t buttons, std::int64_t at);
  struct Timed {
    TEvent event;
    std::uint64_t at;
  };
  std::uint64_t TimeFor(std::int64_t at) const;

  ScreenKind kind_;
  std::array<std::array<TScreenCell, kWidth>, kHeight> cells_{};
  TPoint caret_;
  bool caretVisible_ = false;
  bool caretBlock_ = false;
  int flushes_ = 0;
  int shownRows_ = kHeight;
  bool suspended_ = false;
  bool quitRequested_ = false;
  std::deque<Timed> queue_;
  std::deque<std::function<void()>> steps_;
  std::multimap<std::uint64_t, std::function<void()>> pausedSteps_;
  std::uint64_t now_ = 0;
};

}  // namespace curvana
