// The input side of a driver: raw keyboard and mouse events with their time.
#pragma once

#include <cstdint>

#include "ui/driver/event.h"

namespace curvana {

class EventSource {
 public:
  virtual ~EventSource() = default;

  // Waits at most timeoutMs (0: do not wait) for the next input event and
  // returns false when none came. Events are evKeyDown (PC key code),
  // evPaste (a pasted character), evMouseDown, evMouseUp, evMouseMove
  // (buttons held, screen cell) and evMouseWheel (its direction too);
  // doubleClick is never set here and there is no evMouseAuto: the
  // framework derives both from the times.
  virtual bool Wait(TEvent& event, int timeoutMs) = 0;
  // Monotonic milliseconds: the time base of the events.
  virtual std::uint64_t NowMs() = 0;
  // Lets time pass without taking input: returns when timeoutMs have passed
  // on NowMs's clock, or earlier as soon as input waits for Wait or the
  // terminal has changed (resized, continued after a stop), so that the
  // caller can follow it. The paced replay of a recording waits this way, so
  // a driver with a simulated clock runs it in simulated time; a driver
  // keeps following its terminal meanwhile (a resize is shown).
  virtual void Pause(int timeoutMs) = 0;
  // True once after the user asked to end the program where the screen
  // cannot be seen (a terminal too small for it): the program is to end at
  // once, whatever it shows. Wait and Pause return early when one comes.
  virtual bool TakeQuitRequest() { return false; }
  // Around graphics mode: input keeps flowing in between, these only let a
  // driver drop half-read input and reset its state.
  virtual void Suspend() {}
  virtual void Resume() {}
};

}  // namespace curvana
