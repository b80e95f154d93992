/*
 * Pulls one event at a time from the source and adds what depends on time. Cook judges presses
 * against the last one and records the buttons, the cell and when the first repeat is due. Next
 * waits no longer than that moment, and makes up evMouseAuto from the recorded state only when no
 * real event came.
 */
#include "ui/event_queue.h"

#include <algorithm>

namespace curvana {

void TEventQueue::Cook(TEvent& event) {
  const std::uint64_t now = source_.NowMs();
  switch (event.what) {
    case evMouseDown: {
      const bool sameAsLast = havePress_ && event.mouse.buttons == lastButtons_ &&
                              event.mouse.where == lastWhere_ &&
                              now - lastPressAt_ <= kDoubleDelayMs;
      // Presses on one cell at 0, 200, 300 and 350 ms give plain, double, plain, double.
      event.mouse.doubleClick = sameAsLast;
      // A third press starts afresh rather than making another double click.
      havePress_ = !sameAsLast;
      lastButtons_ = event.mouse.buttons;
      lastWhere_ = event.mouse.where;
      lastPressAt_ = now;
      buttons_ = event.mouse.buttons;
      where_ = event.mouse.where;
      autoDue_ = now + kRepeatDelayMs;
      break;
    }
    case evMouseUp:
    case evMouseMove:
      buttons_ = event.mouse.buttons;
      where_ = event.mouse.where;
      event.mouse.doubleClick = false;
      break;
    default:
      break;
  }
}

bool TEventQueue::Next(TEvent& event, int waitMs) {
  int timeout = std::max(waitMs, 0);
  if (buttons_ != 0) {
    const std::uint64_t now = source_.NowMs();
    timeout =
        autoDue_ > now ? static_cast<int>(std::min<std::uint64_t>(timeout, autoDue_ - now)) : 0;
  }
  if (source_.Wait(event, timeout)) {
    Cook(event);
    return true;
  }
  if (buttons_ != 0 && source_.NowMs() >= autoDue_) {
    event = TEvent{};
    event.what = evMouseAuto;
    event.mouse.buttons = buttons_;
    event.mouse.where = where_;
    // Counted from now, so a late call yields one repeat, not a burst.
    autoDue_ = source_.NowMs() + kRepeatRateMs;
    return true;
  }
  return false;
}

void TEventQueue::Reset() {
  buttons_ = 0;
  havePress_ = false;
}

}  // namespace curvana
