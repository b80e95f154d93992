/*
 * Draws a one-row caption strip in the screen's bottom right corner, where a caption of one blank
 * leaves just the background.
 */
#include "recorder/recorder_panel.h"

namespace curvana {

TRect TRecorderPanel::Bounds(const TRect& screen) {
  return TRect(screen.b.x - kWidth, screen.b.y - 1, screen.b.x, screen.b.y);
}

TRecorderPanel::TRecorderPanel(const TRect& bounds, std::string_view caption)
    : TView(bounds), Caption(caption) {}

void TRecorderPanel::Draw() {
  TDrawBuffer b;
  b.MoveChar(0, ' ', MapColor(1), size.x);
  if (Caption != " ") {
    // A blank on each side; the closing blank on the second-to-last cell.
    const int start = size.x - 3 - static_cast<int>(Caption.size());
    // For "Grabando" at width 21, start is 10: the text fills cells 11 to 18, blanks 10 and 19.
    b.MoveStr(start, " " + Caption + " ", MapColor(2));
  }
  WriteLine(0, 0, size.x, 1, b);
}

void TRecorderPanel::Blank() {
  Caption = " ";
  DrawView();
}

const TPalette& TRecorderPanel::GetPalette() const {
  static const TPalette kPalette("\x02\x05");
  return kPalette;
}

}  // namespace curvana
