// TFrame: the border of a window with its title, number, close icon, zoom
// icon and resize corner. Dragging the top line moves the window, dragging
// the corner resizes it, the icons send cmClose and cmZoom.
// Palette: 1 passive frame, 2 active frame, 3 icons (window entries 1..3).
#pragma once

#include "ui/view.h"

namespace curvana {

class TWindow;

class TFrame : public TView {
 public:
  explicit TFrame(const TRect& bounds);

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t aState, bool enable) override;
  const TPalette& GetPalette() const override;

 private:
  TWindow* Window() const;
};

}  // namespace curvana
