// TScroller: a view onto a larger area (ScrollLimit cells) that it shows from
// the offset ScrollOffset. The offset is kept within 0..ScrollLimit - size in
// each direction (0 when the view is larger), and follows the two scroll bars
// when they are given; a direction without a bar does not scroll.
//
// Palette: 1 normal text, 2 highlighted text.
#pragma once

#include "ui/scroll_bar.h"
#include "ui/view.h"

namespace curvana {

class TScroller : public TView {
 public:
  // The bars belong to the owner; the scroller only uses them (a bar taken
  // away must be taken out of hScrollBar or vScrollBar too).
  TScroller(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar);

  void ChangeBounds(const TRect& bounds) override;
  const TPalette& GetPalette() const override;
  // Follows cmScrollBarChanged from its bars. A notch of the wheel scrolls
  // kWheelLines rows through the vertical bar; without a bar, or with
  // nothing to scroll, the wheel is left to the owner.
  void HandleEvent(TEvent& event) override;
  // Shows the bars while the scroller is active and selected.
  void SetState(std::uint16_t aState, bool enable) override;

  // Takes the offset from the bars and redraws when it changed.
  virtual void ScrollDraw();
  // Moves the offset to (x, y), clamped through the bars.
  void ScrollTo(int x, int y);
  // Sets the size of the area and the bars' ranges and steps (a page is the
  // view size - 1, an arrow step 1).
  void SetLimit(int x, int y);

  TPoint ScrollOffset;
  TPoint ScrollLimit;
  TScrollBar* hScrollBar;
  TScrollBar* vScrollBar;

 private:
  void ShowBar(TScrollBar* bar);
  void EndDrawLock();
  // Drawing is held back while the bars are being set up together.
  int drawLock_ = 0;
  bool drawPending_ = false;
};

}  // namespace curvana
