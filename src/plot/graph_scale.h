// The fixed sizes of a graph's drawing, in pixels of the device drawn on: the
// interactive program's 640 x 480 screen has the default ones; a larger
// picture of the same graph scales them with its size.
#pragma once

#include <algorithm>

#include "formula/real.h"
#include "plot/graph_device.h"

namespace curvana {

struct GraphScale {
  int markHalf = 3;           // a graduation mark reaches this far from its axis
  int thinWidth = kNormWidth;  // the frame box, the axes, the marks and a plain curve
  int thickWidth = kThickWidth;  // a curve of foTriple

  // The sizes factor times the screen's; lines are a whole number of pixels,
  // at least one, and a thick one is three thin ones.
  static GraphScale Times(Real factor) {
    const int thin = std::max(1, Round(factor));
    return {std::max(1, Round(3 * factor)), thin, 3 * thin};
  }
};

}  // namespace curvana
