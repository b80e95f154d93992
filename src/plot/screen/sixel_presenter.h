// SixelPresenter: shows the picture as a DEC sixel image (terminals whose
// device attributes report sixel, parameter 4), encoded by SixelEncoder from
// the colour numbers with the fixed 16-colour palette. When the cell size is
// known the picture is fitted to the area: enlarged by the largest whole
// factor, or, where the area is smaller than 640 x 480, reduced by priority
// pooling; it is centred in the area.
#pragma once

#include <string>

#include "plot/screen/presenter.h"
#include "plot/screen/priority_pool.h"
#include "plot/screen/sixel_encoder.h"

namespace curvana {

// libsixel's sixel bytes (DCS ... ST) of an indexed image in the EGA
// palette; empty if libsixel fails. The presenter no longer uses it: it is the
// reference SixelEncoder is tested and measured against.
std::string EncodeSixel(const IndexedImage& image);

class SixelPresenter : public Presenter {
 public:
  void Show(const Framebuffer& frame, const PictureArea& area, TerminalOutput& out) override;

 private:
  SixelEncoder encoder_;
  std::string sixel_;  // kept between pictures
};

}  // namespace curvana
