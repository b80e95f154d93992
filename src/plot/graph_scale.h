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

  // The sizes factor times the screen's, in whole pixels of the device and
  // at least least of them; a thick line is three thin ones.
  static GraphScale Times(Real factor, int least = 1) {
    const int thin = std::max(least, Round(factor));
    return {std::max(least, Round(3 * factor)), thin, 3 * thin};
  }
};

}  // namespace curvana
