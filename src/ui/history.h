// THistory: the little button beside an input line that opens the line's
// history list. A click on it, or Down while the line has the focus, opens a
// THistoryWindow under the line; the entry chosen there replaces the line's
// text. The line's text is recorded into the list when the line loses the
// focus, when the window opens, and on a cmRecordHistory broadcast.
//
// Palette: 1 arrow, 2 sides.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "ui/history_window.h"
#include "ui/input_line.h"
#include "ui/view.h"

namespace curvana {

class THistory : public TView {
 public:
  // The line belongs to the owner; the button only uses it.
  THistory(const TRect& bounds, TInputLine* aLink, std::uint16_t aHistoryId);

  void Draw() override;
  const TPalette& GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  // The window to run for bounds (owner coordinates).
  virtual std::unique_ptr<THistoryWindow> InitHistoryWindow(const TRect& bounds);
  virtual void RecordHistory(std::string_view text);

  TInputLine* link;
  std::uint16_t historyId;

 private:
  void OpenList();
};

}  // namespace curvana
