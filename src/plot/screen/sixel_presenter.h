// SixelPresenter: shows the picture as a DEC sixel image (terminals whose
// device attributes report sixel, parameter 4), encoded by libsixel from the
// colour numbers with the fixed 16-colour palette. When the cell size is
// known the picture is fitted to the area: enlarged by the largest whole
// factor, or, where the area is smaller than 640 x 480, reduced by priority
// pooling; it is centred in the area.
#pragma once

#include <string>

#include "plot/screen/presenter.h"
#include "plot/screen/priority_pool.h"

namespace curvana {

// The sixel bytes (DCS ... ST) of an indexed image in the EGA palette; empty
// if libsixel fails.
std::string EncodeSixel(const IndexedImage& image);

class SixelPresenter : public Presenter {
 public:
  void Show(const Framebuffer& frame, const PictureArea& area, TerminalOutput& out) override;
};

}  // namespace curvana
