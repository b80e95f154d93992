// TStaticText: a text shown in a dialog. A CR (13) or LF breaks the line,
// lines wrap at the view's width (between words where there is a space), and
// a line that starts with byte 3 is centred.
// Palette: 1 text (dialog entry 6).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/view.h"

namespace curvana {

class TStaticText : public TView {
 public:
  // text is CP437.
  TStaticText(const TRect& bounds, std::string_view text);

  void Draw() override;
  const TPalette& GetPalette() const override;
  virtual std::string GetText() const { return text; }

  // The lines that text takes at width, and whether each is centred.
  struct Line {
    std::string text;
    bool centred = false;
  };
  static std::vector<Line> Layout(std::string_view text, int width);

  std::string text;
};

}  // namespace curvana
