/*
 * Keeps up to 32 check boxes as bits of value: Press flips one, Mark reads it.
 */
#include "ui/check_boxes.h"

namespace curvana {

void TCheckBoxes::Draw() {
  DrawMultiBox(" [ ] ", " X");
}

bool TCheckBoxes::Mark(int item) const {
  return item >= 0 && item < 32 && (value >> item & 1u) != 0;
}

void TCheckBoxes::Press(int item) {
  if (item >= 0 && item < 32) value ^= 1u << item;
}

}  // namespace curvana
