// THistoryWindow: the small window that a history button opens under its
// input line, holding a THistoryViewer with its two scroll bars. It is run
// modally; GetSelection gives the entry chosen.
//
// Palette: 1 frame passive, 2 frame active, 3 frame icons, 4 scroll bar
// page, 5 scroll bar arrows, 6 viewer text, 7 viewer focused entry (mapped
// onto the dialog's input line and history colours).
#pragma once

#include <cstdint>
#include <string>

#include "ui/history_viewer.h"
#include "ui/window.h"

namespace curvana {

class THistoryWindow : public TWindow {
 public:
  THistoryWindow(const TRect& bounds, std::uint16_t historyId);

  const TPalette& GetPalette() const override;
  // The focused entry of the list.
  virtual std::string GetSelection() const;

  THistoryViewer* viewer = nullptr;
};

}  // namespace curvana
