// TMenuBar: the one-line menu of titles on the top row. Alt and a title's
// hot letter, F10 (cmMenu) and a click open it; shortcut keys of its items
// send their commands while it is closed.
#pragma once

#include "ui/menu_view.h"

namespace curvana {

class TMenuBar : public TMenuView {
 public:
  TMenuBar(const TRect& bounds, TMenu menu);

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  TRect GetItemRect(int index) const override;
  bool Horizontal() const override { return true; }

 private:
  // Runs the menu modally from title `start` and posts the chosen command.
  void Run(int start, bool drop);

  TMenu items_;
};

}  // namespace curvana
