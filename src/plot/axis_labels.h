// The numbers of the graduation marks: where each goes, chosen so that no
// two overlap and none covers a caption, the frame or an axis, and their
// drawing in the axes' colour.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/function_data.h"
#include "plot/graph_device.h"
#include "plot/graph_scale.h"
#include "plot/pixel_box.h"
#include "plot/plot_area.h"

namespace curvana {

struct TextSize {
  int width = 0, height = 0;
};
// The size of a text as the device will write it.
using TextMeasure = std::function<TextSize(std::string_view)>;

// What the placement needs of one graph.
struct LabelLayout {
  PlotArea area;
  Real unitX = 0, unitY = 0;  // the marks' units; 0 for an axis without marks
  int reach = 3;              // how far the marks reach from their axis
  int gap = 2;                // between a label and its mark, and between labels
  PixelBox bounds;            // every label lies wholly inside
  std::vector<PixelBox> obstacles;  // and overlaps none of these
};

// The layout of the graph of data on a screen of the given box: the marks
// DrawAxes draws (foShowAxes with foGradX, foGradY), inside the frame box
// when there is one, else inside the screen.
LabelLayout LabelLayoutOf(const TFunctionData& data, const GraphScale& scale, int gap,
                          const PixelBox& screen);

struct AxisLabel {
  std::string text;  // CP437
  PixelBox box;
  bool operator==(const AxisLabel&) const = default;
};

// The labels of the marks, in RealToText's text: under each X mark, centred
// (the top `gap` below the mark's end), and left of each Y mark, centred on
// it. The mark at the origin gets one "0", at the lower left of the origin.
// When labels would come closer than gap to each other, or a label would not
// read as its mark's value (RealToText's six decimals cannot tell apart marks
// 1E-7 apart), only every 2nd, 5th, 10th, 20th, ... mark is labelled, each
// axis by itself. A label outside the bounds, on an obstacle, on an axis and
// its marks, or on a label placed before it is left out.
std::vector<AxisLabel> PlaceAxisLabels(const LabelLayout& layout, const TextMeasure& measure);

// Writes the labels in color with the text style already set; with a
// clearColor of 0 or more, each on its box painted in it first (so that a
// grid does not cross the numbers).
void DrawAxisLabels(GraphDevice& device, const std::vector<AxisLabel>& labels, int color,
                    int clearColor = -1);

}  // namespace curvana
