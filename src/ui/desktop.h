// TDeskTop: the area between the menu bar and the status line that holds the
// windows, over a patterned background.
#pragma once

#include "ui/background.h"
#include "ui/group.h"

namespace curvana {

class TDeskTop : public TGroup {
 public:
  static constexpr char kDefaultPattern = '\xB0';

  explicit TDeskTop(const TRect& bounds);
  // cmNext and cmPrev cycle the windows.
  void HandleEvent(TEvent& event) override;

  TBackground* background = nullptr;
};

}  // namespace curvana
