/*
 * Picks a title's colour by its background, measures its centred box and draws it there.
 */
#include "plot/title.h"

#include "base/vga_palette.h"

namespace curvana {

int TitleColor(int backgroundColor) {
  return IsLightColor(backgroundColor) ? 0 : kMaxColor;
}

PixelBox TitleBox(GraphDevice& device, std::string_view text, int maxX, int top) {
  const int width = device.TextWidth(text), height = device.TextHeight(text);
  // With maxX 639 and width 100, left is 270 and the exclusive right edge 370.
  const int left = (maxX + 1 - width) / 2;
  return {left, top, left + width, top + height};
}

void DrawTitle(GraphDevice& device, std::string_view text, const PixelBox& box, int color) {
  device.SetColor(color);
  device.OutTextXY(box.left, box.top, text);
}

}  // namespace curvana
