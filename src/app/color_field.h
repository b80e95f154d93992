// TColorField: the colour grid of the framework that exchanges its colour
// with a data record of one byte (0..15).
#pragma once

#include "ui/color_selector.h"

namespace curvana {

class TColorField : public TColorSelector {
 public:
  // Always the foreground kind: all 16 colours.
  explicit TColorField(const TRect& bounds);

  std::size_t DataSize() const override;
  void GetData(void* record) override;
  // Takes the colour; the owner redraws.
  void SetData(const void* record) override;
};

}  // namespace curvana
