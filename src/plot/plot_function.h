// The graph of one formula: frame box, axes, and the curve traced by
// sampling the formula, or the vertical line X = constant.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "data/function_data.h"
#include "formula/formula.h"
#include "plot/graph_device.h"
#include "plot/graph_scale.h"
#include "plot/plot_area.h"

namespace curvana {

// The most samples one picture takes, over all its curves: about two seconds
// for formulas of 100 characters, a fraction of that for short ones. One
// curve alone may take all of it; several share it (DrawGraphs).
inline constexpr std::int64_t kSampleBudget = 2'000'000;

// Lets the one who shows a picture stop a long drawing: the drawing polls it
// at every sample, and every kCancelPollSamples-th poll over the whole
// picture asks `stop` (the caller's look at its input, say); once that says
// true, the drawing ends where it stands.
inline constexpr std::int64_t kCancelPollSamples = 4096;

class CancelCheck {
 public:
  explicit CancelCheck(std::function<bool()> stop) : stop_(std::move(stop)) {}

  bool Poll() {
    if (++polls_ < kCancelPollSamples) return false;
    polls_ = 0;
    return stop_();
  }

 private:
  std::function<bool()> stop_;
  std::int64_t polls_ = 0;
};

// How a curve is sampled under a budget of samples: X = A, A + step, ...
// while X <= B, at most `samples` times.
//
// The step is P when P reaches past B within the budget. A step that would
// take more samples than the budget from A to B, a step of 0 or less, and a
// step too small to change X are widened to (B - A) / (budget - 1): the
// budget's samples then run from A to B, so the whole curve is drawn. With
// A >= B the curve is the one sample at A.
struct Sampling {
  Real step = 0;
  std::int64_t samples = 0;
};
Sampling SamplingOf(const TFunctionData& data, std::int64_t budget);

// The samples the formula text wants under data, at most kSampleBudget: 0
// for a vertical line, 1 for A >= B, else the samples of step P (one more for
// the rounding of the accumulated X) or the whole budget when P needs more.
std::int64_t SamplesWanted(std::string_view text, const TFunctionData& data);

PlotArea PlotAreaOf(const TFunctionData& data);

// Draws the graph of the formula text with data, in graphics mode over what
// is already on the screen: the frame box on foFrame, the axes on
// foShowAxes, then in GraphColor (3 pixels wide on foTriple) either the
// vertical line of a text "X = c" over the full height of the plot area, or
// the curve sampled as SamplingOf(data, budget) says. The curve joins
// consecutive samples whose value lies within WinY1..WinY2; a math error or
// a value outside lifts the pen, and each run starts with a single pixel. On
// foDiscontinuous a vertical jump of more than 5 pixels starts a new run as
// well. Sets DegreesMode from foDegrees. Leaves GraphColor and the curve's
// line style set. False when cancel (none: nothing stops it) stopped the curve.
// A larger picture gives scale for the marks' reach and the lines' widths.
bool PlotFunction(GraphDevice& device, std::string_view text, const TFunctionData& data,
                  std::int64_t budget = kSampleBudget, CancelCheck* cancel = nullptr,
                  const GraphScale& scale = {});

// The same, evaluating through formula, which is Init'ed with the text.
bool PlotFunction(GraphDevice& device, TFormula& formula, std::string_view text,
                  const TFunctionData& data, std::int64_t budget = kSampleBudget,
                  CancelCheck* cancel = nullptr, const GraphScale& scale = {});

}  // namespace curvana
