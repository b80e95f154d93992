// The drawing of one showing of graphs: the background, then each formula's
// graph with its caption.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/function_data.h"
#include "plot/graph_device.h"
#include "plot/pixel_box.h"
#include "plot/plot_function.h"

namespace curvana {

// Draws a showing on a device that has just entered graphics mode:
// paints the whole screen (0, 0)-(maxX, maxY) in backgroundColor, then plots
// the formulas in the order given, each followed by its caption, the formula
// text in its GraphColor at (18, 18 k) for the k-th formula, in the default
// font at size 2. Later graphs draw over earlier ones; nothing is erased.
// The caller (the show commands) picks the formulas, one or all, and does the
// mode switches, the mouse pointer and the wait for a key around it.
//
// The curves share budget samples (ShareSamples). When cancel stops a curve,
// its caption is still written and the showing ends there; false then.
// Without captions (pictures made from the command line) only the graphs
// are drawn.
bool DrawGraphs(GraphDevice& device, int backgroundColor, int maxX, int maxY,
                const std::vector<const TFunctionRec*>& formulas,
                CancelCheck* cancel = nullptr, std::int64_t budget = kSampleBudget,
                bool captions = true);

// The colours a reduced picture of the showing keeps visible: the curves'
// in the order drawn, leaving out those in backgroundColor. A curve in the
// background colour is invisible anyway; preferring it would let the
// background win every pooled cell of a reduced picture.
std::vector<int> PreferredColors(const std::vector<const TFunctionRec*>& formulas,
                                 int backgroundColor);

// The samples each of the formulas gets out of budget: a formula that wants
// less than an even share keeps what it wants, and what it leaves is shared
// evenly among the others. The shares add up to at most budget.
std::vector<std::int64_t> ShareSamples(const std::vector<const TFunctionRec*>& formulas,
                                       std::int64_t budget);

// Plots one formula with a budget of samples and writes its caption one line
// below captionY, which it advances by the caption's height plus 2. False
// when cancel stopped the curve. Without caption only the graph is drawn.
bool PlotItem(GraphDevice& device, const TFunctionRec& rec, int& captionY,
              std::int64_t budget = kSampleBudget, CancelCheck* cancel = nullptr,
              bool caption = true);

// Where and how captions are written: the program's are in the default font
// at size 2, at x = 18, one below the other with 2 pixels between them.
struct CaptionStyle {
  int font = kDefaultFont;
  int size = 2;
  int x = 18;
  int gap = 2;
};

// Writes the formula text in its GraphColor one caption below captionY,
// which it advances by the caption's height and the gap.
void WriteCaption(GraphDevice& device, const TFunctionRec& rec, int& captionY,
                  const CaptionStyle& style = {});

// The boxes the captions of the texts will cover, in order, as WriteCaption
// writes them from captionY on (it sets the caption's text style).
std::vector<PixelBox> CaptionBoxes(GraphDevice& device, const std::vector<std::string_view>& texts,
                                   const CaptionStyle& style, int captionY = 0);

}  // namespace curvana
