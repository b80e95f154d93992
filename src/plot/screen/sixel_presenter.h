// SixelPresenter: shows the picture as a DEC sixel image (terminals whose
// device attributes report sixel, parameter 4), encoded by SixelEncoder from
// the colour numbers with the fixed 16-colour palette. When the cell size is
// known the picture is fitted to the area (within the terminal's
// XTSMGRAPHICS limit, asked again at each showing, since it follows the
// window): enlarged to fill it (a whole factor while encoding, the rest by
// nearest pixels; at most kMaxPictureScale), or, where the area is smaller
// than 640 x 480, reduced by priority pooling; it is centred in the area.
#pragma once

#include <string>

#include "plot/screen/presenter.h"
#include "plot/screen/priority_pool.h"
#include "plot/screen/sixel_encoder.h"

namespace curvana {

// What the sixel presenter sends for an area: the picture (the frame as it
// is when image is empty, else image), its enlargement, and the cell of its
// top left corner.
struct SixelPlacement {
  IndexedImage image;
  int factor = 1;
  int row = 0, col = 0;
};
SixelPlacement PlaceSixel(const Framebuffer& frame, const PictureArea& area,
                          const std::vector<int>& preferred = {});

class SixelPresenter : public Presenter {
 public:
  void Show(const Framebuffer& frame, const PictureArea& area, PictureOutput& out) override;

 private:
  SixelEncoder encoder_;
  std::string sixel_;  // kept between pictures
};

}  // namespace curvana
