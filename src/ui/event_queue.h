// Turns the driver's raw input into the framework's events: marks the second
// press of a button on the same cell within the double-click delay, and
// repeats evMouseAuto while a button is held. All times come from the
// driver's clock.
#pragma once

#include <cstdint>

#include "ui/driver/event_source.h"

namespace curvana {

class TEventQueue {
 public:
  static constexpr std::uint64_t kDoubleDelayMs = 400;
  static constexpr std::uint64_t kRepeatDelayMs = 400;  // first evMouseAuto after a press
  static constexpr std::uint64_t kRepeatRateMs = 100;   // then one every so often

  explicit TEventQueue(EventSource& source) : source_(source) {}

  // The next input event within waitMs; false when none came.
  bool Next(TEvent& event, int waitMs);
  // Forgets the buttons held and the last press (after the input was handed
  // to another picture, for example).
  void Reset();
  EventSource& Source() { return source_; }

 private:
  void Cook(TEvent& event);

  EventSource& source_;
  std::uint8_t buttons_ = 0;
  TPoint where_;
  std::uint64_t autoDue_ = 0;
  bool havePress_ = false;
  std::uint8_t lastButtons_ = 0;
  TPoint lastWhere_;
  std::uint64_t lastPressAt_ = 0;
};

}  // namespace curvana
