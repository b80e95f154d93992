// THistoryViewer: the list inside a history window, showing one history
// list newest first. Enter or a double click ends the window's modal run
// with cmOK (the focused entry is the choice); Esc or cmCancel with cmCancel.
//
// Palette: 1 and 2 normal text, 3 focused entry, 4 and 5 normal text (mapped
// onto the history window's viewer colours).
#pragma once

#include <cstdint>
#include <string>

#include "ui/list_viewer.h"

namespace curvana {

class THistoryViewer : public TListViewer {
 public:
  // Focuses the second entry when there is one: the newest is normally the
  // text the line already holds.
  THistoryViewer(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar,
                 std::uint16_t aHistoryId);

  const TPalette& GetPalette() const override;
  std::string GetText(int item, int maxLen) override;
  void HandleEvent(TEvent& event) override;
  // The widest entry of the list.
  int HistoryWidth() const;

  std::uint16_t historyId;
};

}  // namespace curvana
