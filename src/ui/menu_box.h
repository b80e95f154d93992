// TMenuBox: a framed drop-down list of menu items with their key texts.
#pragma once

#include "ui/menu_view.h"

namespace curvana {

class TMenuBox : public TMenuView {
 public:
  // The box is placed with its top-left corner at `where` (owner
  // coordinates), moved left or up when it would leave `limits`.
  TMenuBox(TPoint where, const TRect& limits, TMenu* menu, TMenuView* parentMenu);

  void Draw() override;
  TRect GetItemRect(int index) const override;
  bool Horizontal() const override { return false; }

  // The size a box for menu needs.
  static TPoint SizeFor(const TMenu& menu);
};

}  // namespace curvana
