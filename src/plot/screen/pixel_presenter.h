// PixelPresenter: hands the picture's colour numbers to a terminal that
// shows pictures itself (TerminalFacts::showsPixels; the browser page's
// terminal), with the exact VGA colours, over its cells. The picture fills
// the area at 4:3 as the other presenters' do, centred to the pixel: where
// the area is larger than 640 x 480 the framebuffer goes as it is and the
// terminal enlarges it by nearest pixels; where it is smaller it is reduced
// by priority pooling to the size it is shown at. Remove takes it off, which
// clearing the text would not do.
#pragma once

#include "plot/screen/presenter.h"
#include "plot/screen/priority_pool.h"

namespace curvana {

// What the pixel presenter shows for an area: the picture (the frame as it
// is when image is empty, else image) and the pixel rectangle it fills, from
// the area's top left.
struct PixelPlacement {
  IndexedImage image;
  int left = 0, top = 0;
  int shownWidth = 0, shownHeight = 0;
};
PixelPlacement PlacePixels(const Framebuffer& frame, const PictureArea& area,
                           const std::vector<int>& preferred = {});

class PixelPresenter : public Presenter {
 public:
  void Show(const Framebuffer& frame, const PictureArea& area, PictureOutput& out) override;
  void Remove(PictureOutput& out) override;

 private:
  PixelPlacement placement_;  // the reduced picture stays here while it is shown
};

}  // namespace curvana
