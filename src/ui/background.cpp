/*
 * Fills its whole area with one pattern character in palette entry 1; the grow mode makes it
 * follow its owner's size.
 */
#include "ui/background.h"

namespace curvana {

TBackground::TBackground(const TRect& bounds, char aPattern) : TView(bounds), pattern(aPattern) {
  growMode = gfGrowHiX | gfGrowHiY;
}

void TBackground::Draw() {
  TDrawBuffer b;
  b.MoveChar(0, pattern, MapColor(1), size.x);
  WriteLine(0, 0, size.x, size.y, b);
}

const TPalette& TBackground::GetPalette() const {
  static const TPalette kPalette("\x01");
  return kPalette;
}

}  // namespace curvana
