/*
 * Presents one history list by asking the shared store for each text by index, so it holds no copy
 * of its own. The range is set once, at construction. Choosing only ends the modal run; the owner
 * reads the focused entry afterwards.
 */
#include "ui/history_viewer.h"

#include <algorithm>

#include "ui/driver/keys.h"
#include "ui/history_list.h"

namespace curvana {

THistoryViewer::THistoryViewer(const TRect& bounds, TScrollBar* aHScrollBar,
                               TScrollBar* aVScrollBar, std::uint16_t aHistoryId)
    : TListViewer(bounds, 1, aHScrollBar, aVScrollBar), historyId(aHistoryId) {
  SetRange(HistoryCount(historyId));
  if (Range > 1) FocusItem(1);
  // With a widest entry of 30 and a view 20 wide, the bar's upper limit is 30 - 20 + 3 = 13.
  if (hScrollBar != nullptr) hScrollBar->SetRange(0, HistoryWidth() - size.x + 3);
}

const TPalette& THistoryViewer::GetPalette() const {
  static const TPalette kPalette("\x06\x06\x07\x06\x06");
  return kPalette;
}

std::string THistoryViewer::GetText(int item, int maxLen) {
  // A negative maxLen would turn into a huge unsigned count and return the whole text.
  return HistoryStr(historyId, item).substr(0, static_cast<std::size_t>(std::max(maxLen, 0)));
}

int THistoryViewer::HistoryWidth() const {
  int width = 0;
  for (int i = 0; i < HistoryCount(historyId); ++i) {
    width = std::max(width, static_cast<int>(HistoryStr(historyId, i).size()));
  }
  return width;
}

void THistoryViewer::HandleEvent(TEvent& event) {
  const bool choose = (event.what == evMouseDown && event.mouse.doubleClick) ||
                      (event.what == evKeyDown && event.keyDown.keyCode == kbEnter);
  const bool cancel = (event.what == evKeyDown && event.keyDown.keyCode == kbEsc) ||
                      (event.what == evCommand && event.message.command == cmCancel);
  if (choose) {
    EndModal(cmOK);
    ClearEvent(event);
  } else if (cancel) {
    EndModal(cmCancel);
    ClearEvent(event);
  } else {
    TListViewer::HandleEvent(event);
  }
}

}  // namespace curvana
