// TScrollBar: a vertical (one column wide) or horizontal bar with an arrow at
// each end, a page area and a thumb showing the value within its range.
// Every change of the value is broadcast to the owner as cmScrollBarChanged
// (infoPtr: the bar); a mouse press on it first sends cmScrollBarClicked.
//
// Palette: 1 page area, 2 arrows, 3 thumb.
#pragma once

#include <cstdint>

#include "ui/view.h"

namespace curvana {

// The lines one notch of the mouse wheel scrolls a view.
inline constexpr int kWheelLines = 3;

// What one notch of the wheel moves by: -lines up, lines down.
int WheelStep(const MouseEventType& mouse, int lines);

// How a window asks for a standard scroll bar.
enum : std::uint16_t {
  sbHorizontal = 0x0000,
  sbVertical = 0x0001,
  sbHandleKeyboard = 0x0002,  // the bar takes its keys in the post-process phase
};

// The parts of a bar, as hit by the mouse or stepped by keys.
enum : int {
  sbLeftArrow = 0,
  sbRightArrow = 1,
  sbPageLeft = 2,
  sbPageRight = 3,
  sbUpArrow = 4,
  sbDownArrow = 5,
  sbPageUp = 6,
  sbPageDown = 7,
  sbIndicator = 8,
};

class TScrollBar : public TView {
 public:
  explicit TScrollBar(const TRect& bounds);

  void Draw() override;
  const TPalette& GetPalette() const override;
  // Mouse: arrows and page areas step (repeating while the button is held),
  // the thumb is dragged; a notch of the wheel over the bar is kWheelLines
  // clicks on an arrow (a bar without a range leaves it to its owner).
  // Keys, when the bar is visible and gets them (with ofPostProcess):
  // vertical Up, Down, PgUp, PgDn, Ctrl-PgUp (minimum), Ctrl-PgDn (maximum);
  // horizontal Left, Right, Ctrl-Left, Ctrl-Right (a page), Home (minimum),
  // End (maximum).
  void HandleEvent(TEvent& event) override;
  // Tells the owner that the value changed.
  virtual void ScrollDraw();
  // The change of value for one step of part.
  virtual int ScrollStep(int part) const;

  // Sets everything at once; the value is kept within min..max (max below
  // min counts as min). Redraws on any change and calls ScrollDraw when the
  // value changed.
  void SetParams(int aValue, int aMin, int aMax, int aPgStep, int aArStep);
  void SetRange(int aMin, int aMax) { SetParams(value, aMin, aMax, pgStep, arStep); }
  void SetStep(int aPgStep, int aArStep) { SetParams(value, minVal, maxVal, aPgStep, aArStep); }
  void SetValue(int aValue) { SetParams(aValue, minVal, maxVal, pgStep, arStep); }

  bool IsVertical() const { return size.x == 1; }
  // The cell of the thumb, counted from the first arrow.
  int GetPos() const;
  // The length of the bar in cells.
  int GetSize() const;

  int value = 0;
  int minVal = 0;
  int maxVal = 0;
  int pgStep = 1;
  int arStep = 1;

 private:
  // The part under a point in view coordinates; -1 outside the bar.
  int PartAt(TPoint local) const;
  // The value that puts the thumb on cell pos.
  int ValueAtPos(int pos) const;
  void TrackThumb(TEvent& event);
  void RepeatPart(TEvent& event, int part);
  bool HandleKey(std::uint16_t keyCode);
};

// Inserts a scroll bar on the right edge (sbVertical) or the bottom edge of
// a framed window, over its frame, taking the keyboard with
// sbHandleKeyboard. The window owns it.
TScrollBar* StandardScrollBar(TGroup& window, std::uint16_t aOptions);

}  // namespace curvana
