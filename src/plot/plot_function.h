// The graph of one formula: frame box, axes, and the curve traced by
// sampling the formula, or the vertical line X = constant.
#pragma once

#include <cstdint>
#include <string_view>

#include "data/function_data.h"
#include "formula/formula.h"
#include "plot/graph_device.h"
#include "plot/plot_area.h"

namespace curvana {

// The most samples one curve takes. The sampling runs X = A, A + P, ... while
// X <= B; a step of 0 or less never ends, a step too small to change X
// stalls, and a very small step runs for minutes. The curve therefore stops
// after this many samples, twice the 1,000,000 of a fine plot (well under a
// second for a short formula, about two for one of 100 characters), and the
// rest of the interval is not drawn.
inline constexpr std::int64_t kMaxSamples = 2'000'000;

PlotArea PlotAreaOf(const TFunctionData& data);

// Draws the graph of the formula text with data, in graphics mode over what
// is already on the screen: the frame box on foFrame, the axes on
// foShowAxes, then in GraphColor (3 pixels wide on foTriple) either the
// vertical line of a text "X = c" over the full height of the plot area, or
// the curve. The curve joins consecutive samples whose value lies within
// WinY1..WinY2; a math error or a value outside lifts the pen, and each run
// starts with a single pixel. On foDiscontinuous a vertical jump of more
// than 5 pixels starts a new run as well. Sets DegreesMode from foDegrees.
// Leaves GraphColor and the curve's line style set.
void PlotFunction(GraphDevice& device, std::string_view text, const TFunctionData& data);

// The same, evaluating through formula, which is Init'ed with the text.
void PlotFunction(GraphDevice& device, TFormula& formula, std::string_view text,
                  const TFunctionData& data);

}  // namespace curvana
