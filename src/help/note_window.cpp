/*
 * Shows a note topic in a small modal window that a mouse press outside it ends. The viewer is
 * inserted at full size first, because its wrapped line count decides whether the window shrinks
 * and loses its scroll bar.
 */
#include "help/note_window.h"

#include "help/help_commands.h"
#include "ui/scroll_bar.h"

namespace curvana {

TNoteViewer::TNoteViewer(const TRect& bounds, TScrollBar* aVScrollBar, TTopicFile& file,
                         THelpHistory& history, std::uint16_t target)
    : TTopicViewer(bounds, nullptr, aVScrollBar, file, history) {
  // ShowTopic would not do here: a target with its top bit set makes it open yet another note
  // window.
  FetchAndSelect(target);
  SetLimit(size.x, CurrentTopic->LineCount());
}

void TNoteViewer::Draw() {
  DrawRows(false);
}

TNoteWindow::TNoteWindow(TPoint mouse, TTopicFile& file, THelpHistory& history,
                         std::uint16_t target)
    : TWindow(TRect(0, 0, kWidth, kMaxHeight), "", wnNoNumber) {
  options |= ofCenterX;
  options &= ~ofSelectable;
  helpCtx = hcHelpWindow;
  flags = wfMove;
  palette = wpGrayWindow;
  TRect r = GetExtent();
  r.Grow(-2, -1);
  TScrollBar* vBar = StandardScrollBar(*this, sbVertical | sbHandleKeyboard);
  viewer = Insert(std::make_unique<TNoteViewer>(r, vBar, file, history, target));
  TRect bounds = GetBounds();
  const int lines = viewer->CurrentTopic->LineCount();
  // Three lines give a window 5 rows high; from 7 lines on, the full 11 rows and the bar stay.
  if (lines + 2 < bounds.b.y - bounds.a.y - 2) {
    bounds.b.y = bounds.a.y + lines + 2;
    // Cleared first, so that the viewer keeps no pointer to the deleted bar.
    viewer->vScrollBar = nullptr;
    Delete(vBar);
  }
  // The lower frame two screen rows above the click: the desktop starts on
  // the second screen row.
  const int down = mouse.y - 2 - bounds.b.y;
  if (down >= 0) bounds.Move(0, down);
  ChangeBounds(bounds);
}

void TNoteWindow::HandleEvent(TEvent& event) {
  if (event.what == evMouseDown && !MouseInView(event.mouse.where)) {
    // Queued before ClearEvent wipes it.
    PutEvent(event);
    EndModal(1);
    ClearEvent(event);
    return;
  }
  TWindow::HandleEvent(event);
}

}  // namespace curvana
