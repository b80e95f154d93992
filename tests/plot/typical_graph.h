// A typical graph for tests, the demo and the benchmarks: black screen, a
// frame box, axes with marks, a curve of 101 samples and its caption, drawn
// through GraphDevice the way the plotter draws (default window -5..5 over
// the plot area 32..607 x 24..455).
#pragma once

#include "plot/graph_device.h"

namespace curvana::test {

inline constexpr int kCurveColor = 12, kAxesColor = 2, kFrameColor = 3;
inline constexpr int kPlotLeft = 32, kPlotRight = 607, kPlotTop = 24, kPlotBottom = 455;

// Draws the graph of sin(x) * exp(-x / 5) + 0.3 x (thickness 1 or 3) over
// an initialised device.
void DrawTypicalGraph(GraphDevice& device, int thickness = kNormWidth);

}  // namespace curvana::test
