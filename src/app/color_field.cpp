/*
 * Copies exactly one byte each way, matching DataSize, so the field takes a single byte in the
 * record of its group.
 */
#include "app/color_field.h"

#include <cstring>

namespace curvana {

TColorField::TColorField(const TRect& bounds) : TColorSelector(bounds, ColorSel::kForeground) {}

std::size_t TColorField::DataSize() const {
  return 1;
}

void TColorField::GetData(void* record) {
  std::memcpy(record, &color, 1);
}

void TColorField::SetData(const void* record) {
  std::memcpy(&color, record, 1);
}

}  // namespace curvana
