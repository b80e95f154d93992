// A grid at the graduation marks of one graph, drawn under its curves.
#pragma once

#include "data/function_data.h"
#include "plot/graph_device.h"
#include "plot/graph_scale.h"
#include "plot/plot_area.h"

namespace curvana {

// The grid colour that shows on a background without standing out: dark
// grey on a dark one, light grey on a light one (and the other grey on a
// background of either grey).
int GridColor(int backgroundColor);

// Draws in color, scale.thinWidth wide, a line across the plot area at each
// graduation mark that DrawAxes draws for data (so only with foShowAxes and
// foGradX or foGradY, and a unit above 0): vertical lines at the X marks,
// horizontal ones at the Y marks. Marks closer together than minSpacing
// pixels are thinned to every 2nd, 5th, 10th, 20th, ... mark, so that the
// lines stay at least that far apart; marks outside the plot area draw none.
void DrawGrid(GraphDevice& device, const PlotArea& area, const TFunctionData& data, int color,
              int minSpacing, const GraphScale& scale = {});

}  // namespace curvana
