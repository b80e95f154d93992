// TColorSelector: a grid of colour swatches, four to a row, each three cells
// of the full-block character in its colour on black. The foreground kind
// offers the 16 colours in four rows, the background kind the first 8 in two.
// The current colour's middle cell shows a mark (colour 0's mark is black on
// light grey, so that it can be seen). After every change the owner gets
// cmColorForegroundChanged or cmColorBackgroundChanged with the colour as the
// event's information word.
//
// The swatches are drawn in their own colours: no palette.
#pragma once

#include <cstdint>

#include "ui/view.h"

namespace curvana {

class TColorSelector : public TView {
 public:
  enum class ColorSel { kBackground, kForeground };

  TColorSelector(const TRect& bounds, ColorSel aSelType);

  void Draw() override;
  // Keys: Left and Right (and Ctrl-S, Ctrl-D) step to the previous and next
  // colour around the ends; Up and Down (Ctrl-E, Ctrl-X) a row up or down,
  // going on from the other end of the grid one column over. Mouse: a press
  // and dragging select the swatch under the pointer; outside the view the
  // colour it had at the press comes back. A cmColorSet broadcast (an
  // attribute as its information word) takes the colour from the attribute.
  void HandleEvent(TEvent& event) override;

  // The highest colour of the kind: 15 or 7.
  std::uint8_t MaxColor() const { return selType == ColorSel::kForeground ? 15 : 7; }

  std::uint8_t color = 0;
  ColorSel selType;

 protected:
  // Tells the owner the new colour.
  void ColorChanged();

 private:
  void SetColor(int aColor);
  // The colour under a point in view coordinates, or -1.
  int ColorAt(TPoint local) const;
  void TrackMouse(TEvent& event);
};

}  // namespace curvana
