/*
 * Works out the pixel rectangle a picture fills and hands the terminal colour numbers instead of
 * escape sequences. PlacePixels leaves the image empty where the frame needs no reduction, and
 * Show takes that as the sign to point at the frame's own pixels.
 */
#include "plot/screen/pixel_presenter.h"

#include <algorithm>

namespace curvana {

PixelPlacement PlacePixels(const Framebuffer& frame, const PictureArea& area,
                           const std::vector<int>& preferred) {
  constexpr int kW = Framebuffer::kWidth, kH = Framebuffer::kHeight;
  PixelPlacement placement;
  if (area.cellWidth <= 0 || area.cellHeight <= 0) {
    // The pixel size unknown: as it is, at the top left.
    placement.shownWidth = kW;
    placement.shownHeight = kH;
    return placement;
  }
  const int fullW = area.cols * area.cellWidth, fullH = area.rows * area.cellHeight;
  const int width = FittedWidth(fullW, fullH);
  // A width of 1 would give a height of 0 by the integer division.
  const int height = std::max(1, width * kH / kW);
  if (width < kW || height < kH) placement.image = Resample(frame, width, height, preferred);
  placement.shownWidth = width;
  placement.shownHeight = height;
  // An area of 1000 x 600 pixels takes an 800 x 600 picture, with left 100 and top 0.
  placement.left = std::max(0, (fullW - width) / 2);
  placement.top = std::max(0, (fullH - height) / 2);
  return placement;
}

void PixelPresenter::Show(const Framebuffer& frame, const PictureArea& area, PictureOutput& out) {
  // Kept in the member because picture.pixels may point into its image, which a local would free
  // on return.
  placement_ = PlacePixels(frame, area, preferred_);
  const bool whole = placement_.image.pixels.empty();
  PixelPicture picture;
  picture.pixels = whole ? frame.Pixels() : placement_.image.pixels.data();
  picture.width = whole ? Framebuffer::kWidth : placement_.image.width;
  picture.height = whole ? Framebuffer::kHeight : placement_.image.height;
  picture.left = placement_.left;
  picture.top = placement_.top;
  picture.shownWidth = placement_.shownWidth;
  picture.shownHeight = placement_.shownHeight;
  out.ClearScreen();
  out.ShowPixels(picture);
}

void PixelPresenter::Remove(PictureOutput& out) {
  out.RemovePixels();
}

}  // namespace curvana
