/*
 * Draws a window's border and turns presses on it into commands or drags. Draw and HandleEvent
 * each work out the icon columns from size.x, so a change to the layout in one has to be made in
 * the other too. The window is looked up through the owner on each call, and SetState repaints
 * when the active or dragging look changes. Closing and zooming are only posted as commands, while
 * moving and resizing run inside the window's DragView.
 */
#include "ui/frame.h"

#include <algorithm>

#include "ui/window.h"

namespace curvana {

namespace {

struct Lines {
  char topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};
constexpr Lines kDouble{'\xC9', '\xBB', '\xC8', '\xBC', '\xCD', '\xBA'};
constexpr Lines kSingle{'\xDA', '\xBF', '\xC0', '\xD9', '\xC4', '\xB3'};
constexpr char kCloseIcon = '\xFE';
constexpr char kZoomIcon = '\x18';
constexpr char kUnzoomIcon = '\x12';

}  // namespace

TFrame::TFrame(const TRect& bounds) : TView(bounds) {
  growMode = gfGrowHiX | gfGrowHiY;
  eventMask |= evBroadcast;
}

TWindow* TFrame::Window() const {
  // The cast gives nullptr without an owner or when it is not a TWindow; Draw then paints a bare
  // border and HandleEvent stops early.
  return dynamic_cast<TWindow*>(owner);
}

const TPalette& TFrame::GetPalette() const {
  static const TPalette kPalette("\x01\x02\x03");
  return kPalette;
}

void TFrame::SetState(std::uint16_t aState, bool enable) {
  const std::uint16_t old = state;
  TView::SetState(aState, enable);
  if ((aState & (sfActive | sfDragging)) && old != state) DrawView();
}

void TFrame::Draw() {
  TWindow* w = Window();
  // A window being dragged takes the passive look, with single lines and no icons, even while it
  // is active.
  const bool active = GetState(sfActive) && !GetState(sfDragging);
  const Lines& l = active ? kDouble : kSingle;
  const std::uint8_t frame = MapColor(active ? 2 : 1);
  const std::uint8_t icons = MapColor(3);
  const std::uint8_t flags = w ? w->flags : 0;
  TDrawBuffer b;

  // Top line: close icon, title, number, zoom icon.
  b.MoveChar(0, l.horizontal, frame, size.x);
  b.PutChar(0, l.topLeft);
  b.PutChar(size.x - 1, l.topRight);
  int right = size.x - 2;
  if (active && (flags & wfZoom) && size.x >= 8) {
    const bool zoomed = w && w->owner && w->size == w->owner->size;
    b.MoveStr(size.x - 5, "[ ]", frame);
    b.MoveChar(size.x - 4, zoomed ? kUnzoomIcon : kZoomIcon, icons, 1);
    right = size.x - 6;
  }
  if (w && w->number > 0 && w->number < 10 && right >= 4) {
    b.MoveChar(right - 1, static_cast<char>('0' + w->number), frame, 1);
    right -= 3;
  }
  int left = 2;
  if (active && (flags & wfClose) && size.x >= 8) {
    b.MoveStr(2, "[ ]", frame);
    b.MoveChar(3, kCloseIcon, icons, 1);
    left = 6;
  }
  if (w) {
    // At width 40 with both icons and a number, right is 31 and left is 6, so room is 24. Two of
    // those columns are the blanks around the title, which leaves 22 for its text.
    const int room = right - left - 1;
    std::string title = room > 2 ? w->GetTitle(room - 2) : std::string();
    if (!title.empty()) {
      const int width = static_cast<int>(title.size()) + 2;
      const int x = std::max(left, (size.x - width) / 2);
      b.MoveChar(x, ' ', frame, 1);
      b.MoveStr(x + 1, title, frame);
      b.MoveChar(x + 1 + static_cast<int>(title.size()), ' ', frame, 1);
    }
  }
  WriteLine(0, 0, size.x, 1, b);

  // Sides and the interior.
  b.MoveChar(0, ' ', frame, size.x);
  b.PutChar(0, l.vertical);
  b.PutChar(size.x - 1, l.vertical);
  // A frame one row high would give -1 rows here, hence the max.
  WriteLine(0, 1, size.x, std::max(size.y - 2, 0), b);

  // Bottom line with the resize corner.
  b.MoveChar(0, l.horizontal, frame, size.x);
  b.PutChar(0, l.bottomLeft);
  b.PutChar(size.x - 1, l.bottomRight);
  if (active && (flags & wfGrow) && size.x >= 4) {
    b.MoveChar(size.x - 2, kSingle.horizontal, icons, 1);
    b.MoveChar(size.x - 1, kSingle.bottomRight, icons, 1);
  }
  if (size.y > 1) WriteLine(0, size.y - 1, size.x, 1, b);
}

void TFrame::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  TWindow* w = Window();
  if (!w || event.what != evMouseDown) return;
  const TPoint m = MakeLocal(event.mouse.where);
  auto trackIcon = [&](int from, int to) {
    // The icon acts when the button is released over it.
    TEvent track = event;
    while (MouseEvent(track, evMouseMove)) {
    }
    const TPoint up = MakeLocal(track.mouse.where);
    // The range excludes its end, so trackIcon(2, 5) accepts columns 2 to 4, the same ones as the
    // press test.
    return up.y == 0 && up.x >= from && up.x < to;
  };
  auto post = [&](std::uint16_t command) { PutEvent(CommandEvent(command, w)); };
  const bool active = GetState(sfActive);
  if (m.y == 0) {
    if (active && (w->flags & wfClose) && m.x >= 2 && m.x <= 4) {
      if (trackIcon(2, 5)) post(cmClose);
    } else if (active && (w->flags & wfZoom) && m.x >= size.x - 5 && m.x <= size.x - 3) {
      if (trackIcon(size.x - 5, size.x - 2)) post(cmZoom);
    } else if ((w->flags & wfZoom) && event.mouse.doubleClick) {
      // Reached only by a press that missed the active icons. Unlike them it also works on an
      // inactive window, as does dragging.
      post(cmZoom);
    } else if (w->flags & wfMove) {
      TPoint min, max;
      w->SizeLimits(min, max);
      const TRect limits = w->owner ? w->owner->GetExtent() : TRect();
      w->DragView(event, static_cast<std::uint8_t>(dmDragMove | w->dragMode), limits, min, max);
    }
    // A press on the top line is used up here even when no branch acted on it.
    ClearEvent(event);
  } else if (active && (w->flags & wfGrow) && m.y == size.y - 1 && m.x >= size.x - 2) {
    TPoint min, max;
    w->SizeLimits(min, max);
    const TRect limits = w->owner ? w->owner->GetExtent() : TRect();
    w->DragView(event, static_cast<std::uint8_t>(dmDragGrow | w->dragMode), limits, min, max);
    ClearEvent(event);
  }
}

}  // namespace curvana
