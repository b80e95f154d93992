// The coordinate axes of one graph and their graduation marks.
#pragma once

#include "data/function_data.h"
#include "plot/graph_device.h"
#include "plot/graph_scale.h"
#include "plot/plot_area.h"

namespace curvana {

// Draws, in data.AxesColor and 1 pixel wide, the Y axis when the window
// spans x = 0 and the X axis when it spans y = 0 (edges at exactly 0 draw
// none), then, on foGradX, a 7-pixel vertical mark on the row of y = 0 at
// every multiple i * U for i from Round(WinX1 / U) to Round(WinX2 / U), and
// on foGradY a 7-pixel horizontal mark on the column of x = 0 at every
// multiple of V likewise. The marks stand on that row or column wherever it
// falls, inside the plot area or not. A unit of 0 or less draws no marks on
// its axis.
//
// Marks closer together than a pixel touch one another and cover every
// column (row) from the first to the last; such a run is drawn as the band of
// 7 lines it forms, so a window billions of units wide draws at once.
//
// A larger picture gives scale: the marks reach scale.markHalf instead of 3
// pixels from their axis, and every line is scale.thinWidth wide.
void DrawAxes(GraphDevice& device, const PlotArea& area, const TFunctionData& data,
              const GraphScale& scale = {});

}  // namespace curvana
