// TLabel: the caption of a control. Its hot letter (with Alt, or alone when
// the focused view has not taken the key) and a click focus the linked view;
// the label shows highlighted while that view has the focus.
// Palette: 1 text, 2 highlighted text, 3 hot letter, 4 highlighted hot letter
// (dialog entries 7, 8, 9, 9).
#pragma once

#include "ui/static_text.h"

namespace curvana {

class TLabel : public TStaticText {
 public:
  TLabel(const TRect& bounds, std::string_view text, TView* link);

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  const TPalette& GetPalette() const override;

  TView* link;
  bool light = false;

 private:
  void FocusLink(TEvent& event);
};

}  // namespace curvana
