// TRecorderPanel: one row, 21 columns, at the right end of the screen's last
// row (over the status line), saying "Grabando" or "Reproduciendo", or a
// single blank once a playback has been stopped.
// Palette: 1 the blank background (application entry 2, the status line's
// normal colour), 2 the caption (application entry 5, the menu's selected
// colour).
#pragma once

#include <string>
#include <string_view>

#include "ui/view.h"

namespace curvana {

class TRecorderPanel : public TView {
 public:
  static constexpr int kWidth = 21;

  // The panel's place on a screen of the given extent.
  static TRect Bounds(const TRect& screen);

  TRecorderPanel(const TRect& bounds, std::string_view caption);
  void Draw() override;
  const TPalette& GetPalette() const override;
  // Shows the single blank of a recording or playback that has ended.
  void Blank();

  std::string Caption;  // CP437
};

}  // namespace curvana
