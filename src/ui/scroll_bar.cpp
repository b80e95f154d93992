/*
 * Draws a scroll bar and turns mouse, wheel and key input into a new value. The bar is a line of
 * cells with an arrow at each end and a thumb on the track between them; GetPos maps the value to
 * the thumb's cell and ValueAtPos maps a cell back. HandleEvent asks PartAt what was pressed, then
 * either drags the thumb or repeats a step while the button is held. SetParams keeps the value
 * within its limits and, through ScrollDraw, broadcasts a changed value to the owner.
 */
#include "ui/scroll_bar.h"

#include <algorithm>
#include <memory>

#include "ui/driver/keys.h"
#include "ui/group.h"

namespace curvana {

namespace {

// Arrows, page area and thumb of each direction (CP437).
constexpr char kVerticalChars[] = {'\x1E', '\x1F', '\xB1', '\xFE'};
constexpr char kHorizontalChars[] = {'\x11', '\x10', '\xB1', '\xFE'};

}  // namespace

int WheelStep(const MouseEventType& mouse, int lines) {
  return mouse.wheel == mwUp ? -lines : lines;
}

TScrollBar::TScrollBar(const TRect& bounds) : TView(bounds) {
  // A vertical bar keeps to the owner's right edge and stretches downwards; a horizontal one keeps
  // to the bottom edge and stretches to the right.
  growMode =
      IsVertical() ? (gfGrowLoX | gfGrowHiX | gfGrowHiY) : (gfGrowLoY | gfGrowHiX | gfGrowHiY);
  eventMask |= evMouseWheel;
}

const TPalette& TScrollBar::GetPalette() const {
  static const TPalette kPalette("\x04\x05\x05");
  return kPalette;
}

int TScrollBar::GetSize() const {
  // At least 3 cells, two arrows and a thumb, so that the track length computed from it is never
  // negative.
  return std::max(IsVertical() ? size.y : size.x, 3);
}

int TScrollBar::GetPos() const {
  const int range = maxVal - minVal;
  // With nothing to scroll the thumb rests beside the first arrow, and the division below is
  // avoided.
  if (range <= 0) return 1;
  const int track = GetSize() - 3;  // thumb cells beyond the first
  // Adding half the range rounds to the nearest cell, and the 1 skips the arrow. With 13 cells,
  // limits 0..100 and value 25: (25 * 10 + 50) / 100 = 3, so the thumb is at cell 4. The product
  // is taken in long long so that large values do not overflow.
  return 1 + static_cast<int>((static_cast<long long>(value - minVal) * track + range / 2) / range);
}

int TScrollBar::ValueAtPos(int pos) const {
  const int track = GetSize() - 3;
  if (track <= 0) return minVal;
  // A pointer beyond either end counts as the nearest track cell, so dragging too far gives minVal
  // or maxVal.
  const int cell = std::clamp(pos, 1, track + 1) - 1;
  const long long range = maxVal - minVal;
  // Rounded like GetPos, but one cell stands for many values: on 13 cells with limits 0..100, cell
  // 4 gives (3 * 100 + 5) / 10 = 30, though value 25 is shown there too.
  return minVal + static_cast<int>((cell * range + track / 2) / track);
}

void TScrollBar::Draw() {
  const char* chars = IsVertical() ? kVerticalChars : kHorizontalChars;
  const int length = GetSize();
  const int thumb = GetPos();
  TDrawBuffer b;
  b.MoveChar(0, chars[0], MapColor(2), 1);
  b.MoveChar(1, chars[2], MapColor(1), length - 2);
  // Drawn after the page area, as it overwrites one of its cells.
  b.MoveChar(thumb, chars[3], MapColor(3), 1);
  b.MoveChar(length - 1, chars[1], MapColor(2), 1);
  if (IsVertical()) {
    // The buffer is laid out as a row, so a vertical bar writes it one cell at a time, cell y on
    // row y.
    for (int y = 0; y < size.y; ++y) WriteBuf(0, y, 1, 1, b.Data() + y);
  } else {
    WriteLine(0, 0, size.x, size.y, b);
  }
}

void TScrollBar::ScrollDraw() {
  Message(owner, evBroadcast, cmScrollBarChanged, this);
}

int TScrollBar::ScrollStep(int part) const {
  switch (part) {
    case sbLeftArrow:
    case sbUpArrow:
      return -arStep;
    case sbRightArrow:
    case sbDownArrow:
      return arStep;
    case sbPageLeft:
    case sbPageUp:
      return -pgStep;
    case sbPageRight:
    case sbPageDown:
      return pgStep;
    default:
      return 0;
  }
}

void TScrollBar::SetParams(int aValue, int aMin, int aMax, int aPgStep, int aArStep) {
  // The upper limit is raised first because std::clamp needs ordered limits. Value 5 with limits 0
  // and -1 becomes value 0 with limits 0 and 0.
  aMax = std::max(aMax, aMin);
  aValue = std::clamp(aValue, aMin, aMax);
  const bool valueChanged = aValue != value;
  const bool changed = valueChanged || aMin != minVal || aMax != maxVal;
  value = aValue;
  minVal = aMin;
  maxVal = aMax;
  pgStep = aPgStep;
  arStep = aArStep;
  if (changed) DrawView();
  // Sent last, when all fields are stored and drawn, so a receiver that reads the bar finds the
  // new state. New limits alone redraw without a broadcast; new steps alone do neither.
  if (valueChanged) ScrollDraw();
}

int TScrollBar::PartAt(TPoint local) const {
  if (!GetExtent().Contains(local)) return -1;
  const int at = IsVertical() ? local.y : local.x;
  const int last = GetSize() - 1;
  const int thumb = GetPos();
  const int base = IsVertical() ? sbUpArrow : sbLeftArrow;
  // The thumb is tested before the arrows and page areas. The sums below rely on the part codes of
  // a direction running in order: first arrow, second arrow, page before, page after.
  if (at == thumb) return sbIndicator;
  if (at <= 0) return base;                 // first arrow
  if (at >= last) return base + 1;          // second arrow
  return at < thumb ? base + 2 : base + 3;  // page before or after the thumb
}

void TScrollBar::TrackThumb(TEvent& event) {
  do {
    const TPoint local = MakeLocal(event.mouse.where);
    SetValue(ValueAtPos(IsVertical() ? local.y : local.x));
  } while (MouseEvent(event, evMouseMove));
}

void TScrollBar::RepeatPart(TEvent& event, int part) {
  do {
    // The part is looked up anew each round, so stepping pauses while the pointer is elsewhere,
    // and paging stops once the thumb arrives under it.
    if (PartAt(MakeLocal(event.mouse.where)) == part) SetValue(value + ScrollStep(part));
  } while (MouseEvent(event, evMouseAuto));
}

bool TScrollBar::HandleKey(std::uint16_t keyCode) {
  int target = value;
  if (IsVertical()) {
    switch (keyCode) {
      case kbUp:
        target = value + ScrollStep(sbUpArrow);
        break;
      case kbDown:
        target = value + ScrollStep(sbDownArrow);
        break;
      case kbPgUp:
        target = value + ScrollStep(sbPageUp);
        break;
      case kbPgDn:
        target = value + ScrollStep(sbPageDown);
        break;
      case kbCtrlPgUp:
        target = minVal;
        break;
      case kbCtrlPgDn:
        target = maxVal;
        break;
      default:
        // Keys of the other direction are left in the event, so a vertical and a horizontal bar
        // can share the keyboard.
        return false;
    }
  } else {
    switch (keyCode) {
      case kbLeft:
        target = value + ScrollStep(sbLeftArrow);
        break;
      case kbRight:
        target = value + ScrollStep(sbRightArrow);
        break;
      case kbCtrlLeft:
        target = value + ScrollStep(sbPageLeft);
        break;
      case kbCtrlRight:
        target = value + ScrollStep(sbPageRight);
        break;
      case kbHome:
        target = minVal;
        break;
      case kbEnd:
        target = maxVal;
        break;
      default:
        return false;
    }
  }
  SetValue(target);
  // The key counts as handled even when the value was already at its limit.
  return true;
}

void TScrollBar::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.what == evMouseDown) {
    // Sent before tracking starts, so the owner hears of the click before the value changes.
    Message(owner, evBroadcast, cmScrollBarClicked, this);
    const int part = PartAt(MakeLocal(event.mouse.where));
    if (part == sbIndicator) {
      TrackThumb(event);
    } else if (part >= 0) {
      RepeatPart(event, part);
    }
    ClearEvent(event);
  } else if (event.what == evMouseWheel && maxVal > minVal) {
    Message(owner, evBroadcast, cmScrollBarClicked, this);
    SetValue(value + WheelStep(event.mouse, kWheelLines * arStep));
    ClearEvent(event);
  } else if (event.what == evKeyDown && GetState(sfVisible)) {
    if (HandleKey(event.keyDown.keyCode)) ClearEvent(event);
  }
}

TScrollBar* StandardScrollBar(TGroup& window, std::uint16_t aOptions) {
  const TRect r = window.GetExtent();
  // Both bars lie on the window's edge and leave its corners free. In a 40 x 10 window the
  // vertical one covers column 39, rows 1 to 8, the horizontal one row 9, columns 2 to 37.
  const TRect bounds = (aOptions & sbVertical) ? TRect(r.b.x - 1, r.a.y + 1, r.b.x, r.b.y - 1)
                                               : TRect(r.a.x + 2, r.b.y - 1, r.b.x - 2, r.b.y);
  TScrollBar* bar = window.Insert(std::make_unique<TScrollBar>(bounds));
  // Post-processing offers the bar keys that the focused view has left unhandled.
  if (aOptions & sbHandleKeyboard) bar->options |= ofPostProcess;
  return bar;
}

}  // namespace curvana
