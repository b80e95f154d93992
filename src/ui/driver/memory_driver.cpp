/*
 * Drawing calls fill a cell grid that the text readers convert to UTF-8, while the Push calls fill
 * one queue of timed events that Wait empties from the front. PushEvent is the single way into
 * that queue and keeps its times from going down, so Wait and Pause need to look at the front
 * entry alone. Both move the same simulated clock, never backwards. Scripted steps run inside
 * these two calls and may push events or schedule further steps from there.
 */
#include "ui/driver/memory_driver.h"

#include <algorithm>

#include "base/cp437.h"

namespace curvana {

void MemoryDriver::WriteCells(int x, int y, const TScreenCell* cells, int count) {
  // Cells off the grid are skipped but still counted: with x = -2, cells[2] lands in column 0.
  if (y < 0 || y >= kHeight) return;
  for (int i = 0; i < count; ++i)
    if (x + i >= 0 && x + i < kWidth) cells_[y][x + i] = cells[i];
}

void MemoryDriver::SetCaret(TPoint where, bool visible, bool block) {
  caret_ = where;
  caretVisible_ = visible;
  caretBlock_ = block;
}

std::string MemoryDriver::Text(int x, int y, int length) const {
  std::string bytes;
  for (int i = x; i < x + length && i < kWidth; ++i)
    bytes.push_back(static_cast<char>(cells_[y][i].ch));
  return Cp437ToUtf8(bytes);
}

std::string MemoryDriver::Row(int y) const {
  return Text(0, y, kWidth);
}

std::string MemoryDriver::Screen() const {
  std::string all;
  for (int y = 0; y < kHeight; ++y) all += Row(y) + "\n";
  return all;
}

bool MemoryDriver::Wait(TEvent& event, int timeoutMs) {
  const std::uint64_t timeout = static_cast<std::uint64_t>(std::max(timeoutMs, 0));
  if (queue_.empty() && timeout > 0) {
    if (steps_.empty()) throw InputExhausted();
    // The step leaves the deque before it runs, so it can call WhenIdle or Wait itself without
    // being run twice.
    auto step = std::move(steps_.front());
    steps_.pop_front();
    step();
  }
  // With the clock at 100 and a timeout of 50, an event at 150 is delivered; one at 151 stays
  // queued and the clock stops at 150.
  if (!queue_.empty() && queue_.front().at <= now_ + timeout) {
    event = queue_.front().event;
    // Advance may have carried the clock past the event's time already.
    now_ = std::max(now_, queue_.front().at);
    queue_.pop_front();
    return true;
  }
  now_ += timeout;
  return false;
}

void MemoryDriver::Pause(int timeoutMs) {
  const std::uint64_t until = now_ + static_cast<std::uint64_t>(std::max(timeoutMs, 0));
  const std::uint64_t end =
      queue_.empty() ? until : std::max(now_, std::min(until, queue_.front().at));
  // One step runs per call, even if several are due; the others wait for the next Pause.
  if (!pausedSteps_.empty() && pausedSteps_.begin()->first <= end) {
    auto step = pausedSteps_.extract(pausedSteps_.begin());
    now_ = std::max(now_, step.key());
    step.mapped()();
    return;
  }
  now_ = end;
}

std::uint64_t MemoryDriver::TimeFor(std::int64_t at) const {
  if (at >= 0) return static_cast<std::uint64_t>(at);
  return queue_.empty() ? now_ : queue_.back().at;
}

void MemoryDriver::PushEvent(const TEvent& event, std::int64_t at) {
  // Events are delivered in order: a time earlier than the last one queued
  // is taken as that time.
  std::uint64_t t = TimeFor(at);
  if (!queue_.empty()) t = std::max(t, queue_.back().at);
  // Nothing is queued in the past: with the last event at 200 and the clock at 250, a request for
  // 100 is stored as 250.
  queue_.push_back({event, std::max(t, now_)});
}

void MemoryDriver::PushKey(std::uint16_t keyCode, std::int64_t at) {
  TEvent e;
  e.what = evKeyDown;
  e.keyDown.keyCode = keyCode;
  PushEvent(e, at);
}

void MemoryDriver::PushKeys(std::initializer_list<std::uint16_t> keyCodes) {
  for (auto k : keyCodes) PushKey(k);
}

void MemoryDriver::PushText(std::string_view cp437) {
  // Without the cast a signed char of 0x81 would widen to key code 0xFF81.
  for (char c : cp437) PushKey(static_cast<std::uint8_t>(c));
}

void MemoryDriver::PushPaste(std::string_view cp437) {
  for (char c : cp437) {
    TEvent e;
    e.what = evPaste;
    e.keyDown.keyCode = static_cast<std::uint8_t>(c);
    PushEvent(e);
  }
}

void MemoryDriver::PushMouse(std::uint16_t what, int x, int y, std::uint8_t buttons,
                             std::int64_t at) {
  TEvent e;
  e.what = what;
  e.mouse.buttons = buttons;
  e.mouse.where = {x, y};
  PushEvent(e, at);
}

void MemoryDriver::PushMouseDown(int x, int y, std::uint8_t buttons, std::int64_t at) {
  PushMouse(evMouseDown, x, y, buttons, at);
}

void MemoryDriver::PushMouseUp(int x, int y, std::int64_t at) {
  PushMouse(evMouseUp, x, y, 0, at);
}

void MemoryDriver::PushMouseMove(int x, int y, std::uint8_t buttons, std::int64_t at) {
  PushMouse(evMouseMove, x, y, buttons, at);
}

void MemoryDriver::PushWheel(int x, int y, std::uint8_t direction, std::int64_t at) {
  TEvent e;
  e.what = evMouseWheel;
  e.mouse.wheel = direction;
  e.mouse.where = {x, y};
  PushEvent(e, at);
}

void MemoryDriver::PushClick(int x, int y, std::int64_t at) {
  const std::uint64_t t = TimeFor(at);
  PushMouseDown(x, y, mbLeftButton, static_cast<std::int64_t>(t));
  PushMouseUp(x, y, static_cast<std::int64_t>(t + 20));
}

void MemoryDriver::PushDoubleClick(int x, int y, std::int64_t at) {
  // The start is settled once, before the queue grows: from 300 the presses come at 300 and 400,
  // the releases at 320 and 420.
  const std::uint64_t t = TimeFor(at);
  PushClick(x, y, static_cast<std::int64_t>(t));
  PushClick(x, y, static_cast<std::int64_t>(t + 100));
}

}  // namespace curvana
