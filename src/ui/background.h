// TBackground: the desktop's pattern.
// Palette: 1 the pattern (application entry 1).
#pragma once

#include "ui/view.h"

namespace curvana {

class TBackground : public TView {
 public:
  TBackground(const TRect& bounds, char pattern);
  void Draw() override;
  const TPalette& GetPalette() const override;

  char pattern;
};

}  // namespace curvana
