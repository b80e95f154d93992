// A title over a picture of graphs.
#pragma once

#include <string_view>

#include "plot/graph_device.h"
#include "plot/pixel_box.h"

namespace curvana {

// The title's colour on a background: white on a dark one, black on a light
// one.
int TitleColor(int backgroundColor);

// The box of the title text centred over a screen of maxX + 1 columns, its
// top at top, in the text style already set.
PixelBox TitleBox(GraphDevice& device, std::string_view text, int maxX, int top);

// Writes text in color at the box's top left, in the text style already set.
void DrawTitle(GraphDevice& device, std::string_view text, const PixelBox& box, int color);

}  // namespace curvana
