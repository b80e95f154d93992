/*
 * Builds a framed window around a history viewer and turns its focused index into text on request.
 */
#include "ui/history_window.h"

#include <memory>

#include "ui/history_list.h"

namespace curvana {

THistoryWindow::THistoryWindow(const TRect& bounds, std::uint16_t historyId)
    : TWindow(bounds, "", wnNoNumber) {
  flags = wfClose;
  TRect r = GetExtent();
  // Leaves one cell on each side for the frame.
  r.Grow(-1, -1);
  TScrollBar* hBar = StandardScrollBar(*this, sbHorizontal | sbHandleKeyboard);
  TScrollBar* vBar = StandardScrollBar(*this, sbVertical | sbHandleKeyboard);
  viewer = Insert(std::make_unique<THistoryViewer>(r, hBar, vBar, historyId));
}

const TPalette& THistoryWindow::GetPalette() const {
  static const TPalette kPalette("\x13\x13\x15\x18\x19\x13\x14");
  return kPalette;
}

std::string THistoryWindow::GetSelection() const {
  // Looked up at call time, so changing the history first changes the result.
  return HistoryStr(viewer->historyId, viewer->Focused);
}

}  // namespace curvana
