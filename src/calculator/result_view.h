// TResultView: the calculator's one-row result line. It shows Text from its
// first column on a line of blanks and never takes the focus.
// Palette: 1 text (dialog entry 26, the list viewers' normal text).
#pragma once

#include <string>

#include "ui/view.h"

namespace curvana {

class TResultView : public TView {
 public:
  // The longest text the line holds.
  static constexpr std::size_t kMaxText = 100;

  explicit TResultView(const TRect& bounds);

  void Draw() override;
  const TPalette& GetPalette() const override;

  // Takes text (CP437, cut to kMaxText characters) and redraws.
  void SetText(std::string_view text);
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace curvana
