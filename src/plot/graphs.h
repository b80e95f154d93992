// The drawing of one showing of graphs: the background, then each formula's
// graph with its caption.
#pragma once

#include <vector>

#include "data/function_data.h"
#include "plot/graph_device.h"

namespace curvana {

// Draws a showing on a device that has just entered graphics mode:
// paints the whole screen (0, 0)-(maxX, maxY) in backgroundColor, then plots
// the formulas in the order given, each followed by its caption, the formula
// text in its GraphColor at (18, 18 k) for the k-th formula, in the default
// font at size 2. Later graphs draw over earlier ones; nothing is erased.
// The caller (the show commands) picks the formulas, one or all, and does the
// mode switches, the mouse pointer and the wait for a key around it.
// Without captions (for pictures made from the command line) only the
// graphs are drawn.
void DrawGraphs(GraphDevice& device, int backgroundColor, int maxX, int maxY,
                const std::vector<const TFunctionRec*>& formulas, bool captions = true);

// Plots one formula and writes its caption one line below captionY, which it
// advances by the caption's height plus 2.
void PlotItem(GraphDevice& device, const TFunctionRec& rec, int& captionY);

}  // namespace curvana
