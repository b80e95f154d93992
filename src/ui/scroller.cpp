/*
 * Keeps a view's offset into a larger area in step with two optional scroll bars. SetLimit and
 * ScrollTo write to the bars, whose change broadcasts come back through HandleEvent to ScrollDraw,
 * which copies the bars' values into ScrollOffset. drawLock_ counts nested updates, so that a
 * change in both directions ends in one redraw.
 */
#include "ui/scroller.h"

#include <algorithm>

namespace curvana {

TScroller::TScroller(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar)
    : TView(bounds), hScrollBar(aHScrollBar), vScrollBar(aVScrollBar) {
  options |= ofSelectable;
  eventMask |= evBroadcast | evMouseWheel;
}

const TPalette& TScroller::GetPalette() const {
  static const TPalette kPalette("\x06\x07");
  return kPalette;
}

void TScroller::ChangeBounds(const TRect& bounds) {
  SetBounds(bounds);
  // The outer lock stops SetLimit from drawing by itself; the full redraw below covers whatever
  // became pending, so the flag is dropped.
  ++drawLock_;
  SetLimit(ScrollLimit.x, ScrollLimit.y);
  --drawLock_;
  drawPending_ = false;
  DrawView();
}

void TScroller::ScrollDraw() {
  const TPoint d{hScrollBar != nullptr ? hScrollBar->value : ScrollOffset.x,
                 vScrollBar != nullptr ? vScrollBar->value : ScrollOffset.y};
  if (d == ScrollOffset) return;
  // The cursor stays on the same cell of the area: at column 10, a move of the offset from 0 to 3
  // puts it at 7.
  SetCursor(cursor.x + ScrollOffset.x - d.x, cursor.y + ScrollOffset.y - d.y);
  ScrollOffset = d;
  if (drawLock_ > 0) {
    drawPending_ = true;
  } else {
    DrawView();
  }
}

void TScroller::ScrollTo(int x, int y) {
  ++drawLock_;
  if (hScrollBar != nullptr) hScrollBar->SetValue(x);
  if (vScrollBar != nullptr) vScrollBar->SetValue(y);
  ScrollDraw();  // also when the bars' broadcasts do not reach this view
  EndDrawLock();
}

void TScroller::EndDrawLock() {
  // The outermost lock draws, and just when ScrollDraw saw a new offset meanwhile.
  if (--drawLock_ == 0 && drawPending_) {
    drawPending_ = false;
    DrawView();
  }
}

void TScroller::SetLimit(int x, int y) {
  ScrollLimit = {x, y};
  ++drawLock_;
  if (hScrollBar != nullptr) {
    // For x = 100 and a view 80 wide the range is 0..20 and a page is 79, which leaves one column
    // of overlap.
    hScrollBar->SetParams(hScrollBar->value, 0, std::max(x - size.x, 0), size.x - 1,
                          hScrollBar->arStep);
  }
  if (vScrollBar != nullptr) {
    vScrollBar->SetParams(vScrollBar->value, 0, std::max(y - size.y, 0), size.y - 1,
                          vScrollBar->arStep);
  }
  ScrollDraw();  // a smaller range may have moved the bars' values
  EndDrawLock();
}

void TScroller::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.what == evMouseWheel && vScrollBar != nullptr &&
      vScrollBar->maxVal > vScrollBar->minVal) {
    ScrollTo(ScrollOffset.x, ScrollOffset.y + WheelStep(event.mouse, kWheelLines));
    ClearEvent(event);
    return;
  }
  if (event.what == evBroadcast && event.message.command == cmScrollBarChanged &&
      (event.message.infoPtr == hScrollBar || event.message.infoPtr == vScrollBar) &&
      event.message.infoPtr != nullptr) {
    ScrollDraw();
  }
}

void TScroller::ShowBar(TScrollBar* bar) {
  if (bar == nullptr) return;
  if (GetState(sfActive | sfSelected)) {
    bar->Show();
  } else {
    bar->Hide();
  }
}

void TScroller::SetState(std::uint16_t aState, bool enable) {
  TView::SetState(aState, enable);
  if (aState & (sfActive | sfSelected)) {
    ShowBar(hScrollBar);
    ShowBar(vScrollBar);
  }
}

}  // namespace curvana
